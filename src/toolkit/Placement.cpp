#include "toolkit/Placement.h"

#include <algorithm>
#include <array>

namespace juv {

TPlacement PlaceBeside(const TPaintRect& other, TSize wanted, TSize least, const TPaintRect& area) {
  const std::int32_t width = std::clamp(wanted.Width, 0, area.Right - area.Left);
  const std::int32_t height = std::clamp(wanted.Height, 0, area.Bottom - area.Top);
  const auto at = [](std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h) {
    return TPaintRect{left, top, left + w, top + h};
  };
  // Beside it on the right or the left: tops level, unless that would take it off the screen.
  const std::int32_t top = std::clamp(other.Top, area.Top, area.Bottom - height);
  // Below it: left edges level, within the screen.
  const std::int32_t left = std::clamp(other.Left, area.Left, area.Right - width);
  const std::int32_t roomRight = area.Right - std::max(other.Right, area.Left);
  const std::int32_t roomLeft = std::min(other.Left, area.Right) - area.Left;
  const std::int32_t roomBelow = area.Bottom - std::max(other.Bottom, area.Top);

  if (roomRight >= width) return {at(other.Right, top, width, height), TBeside::Right};
  if (roomLeft >= width) return {at(other.Left - width, top, width, height), TBeside::Left};
  if (roomBelow >= height) return {at(left, other.Bottom, width, height), TBeside::Below};

  // Made smaller to fit: the side whose room keeps the most of the window, the first in the
  // order above among equals.
  struct TSide {
    TBeside side;
    TSize size;
  };
  const std::array<TSide, 3> sides{{{TBeside::Right, {roomRight, height}},
                                    {TBeside::Left, {roomLeft, height}},
                                    {TBeside::Below, {width, roomBelow}}}};
  const TSide* best = nullptr;
  for (const TSide& s : sides) {
    if (s.size.Width < least.Width || s.size.Height < least.Height) continue;
    const auto kept = static_cast<std::int64_t>(s.size.Width) * s.size.Height;
    if (!best || kept > static_cast<std::int64_t>(best->size.Width) * best->size.Height) best = &s;
  }
  if (best) {
    const TSize s = best->size;
    switch (best->side) {
      case TBeside::Right:
        return {at(other.Right, top, s.Width, s.Height), TBeside::Right};
      case TBeside::Left:
        return {at(other.Left - s.Width, top, s.Width, s.Height), TBeside::Left};
      default:
        return {at(left, other.Bottom, s.Width, s.Height), TBeside::Below};
    }
  }
  // No room anywhere: over the other window's right part, on the screen.
  return {at(std::clamp(other.Right, area.Left, area.Right - width), top, width, height),
          TBeside::Over};
}

}  // namespace juv
