#include "elements/logic/ozFor.h"

#include <algorithm>
#include <limits>

namespace juv {

void TOZFor::InFor(TData& data, std::uint16_t /*index*/) {
  const std::int32_t start = PullInteger(data, ArgStart, Start);
  // 64 bits, because End − Step can leave the 32-bit range.
  std::int64_t end = PullInteger(data, ArgEnd, End);
  if (IncludeEnd == 0) end -= Step;

  counter_ = start;
  if (Step > 0) {
    while (counter_ <= end) {
      FireInteger(OutEvent, counter_);
      if (!Advance()) break;
    }
  } else if (Step < 0) {
    while (counter_ >= end) {
      FireInteger(OutEvent, counter_);
      if (!Advance()) break;
    }
  }
  FireInteger(OutStop, counter_);
}

// The counter (as it stands now: an OutEvent chain may have restarted the loop) plus Step.
// Returns false when the sum had to stop at a 32-bit limit.
bool TOZFor::Advance() {
  const std::int64_t next = std::int64_t{counter_} + Step;
  counter_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      next, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  return counter_ == next;
}

void TOZFor::ValIndex(TData& data, std::uint16_t /*index*/) {
  MakeInteger(data, counter_);
}

}  // namespace juv
