// Where a window opens beside another one on the screen, so that it covers none of it: the
// history window beside the calculator.
//
// Right of the other window, tops level, where the work area (the screen less the task bars and
// docks) has room for the whole window; else left of it; else below it, left edges level as far
// as the screen allows. Where no side has room for the whole window, it goes made smaller to the
// side with the most room, as long as it keeps at least the least size given; only where even
// that fails does it overlap the other window, right of it and moved onto the screen. It never
// stands off the work area, and is never larger than it.
//
// All in the screen's pixels; it knows nothing of scales, frames or backends.
#pragma once

#include "toolkit/Control.h"

namespace juv {

enum class TBeside : std::uint8_t { Right, Left, Below, Over };

struct TPlacement {
  TPaintRect Rect;
  TBeside Side = TBeside::Right;
};

TPlacement PlaceBeside(const TPaintRect& other, TSize wanted, TSize least, const TPaintRect& area);

}  // namespace juv
