// TOZTime gives the local date and time as text through a template: ValTime replaces, in this
// order, every "Y" (year), "M" (month), "W" (day of the week, 00 Sunday ... 06 Saturday), "D"
// (day of the month), "h" (hour, 0-23), "m" (minute) and "s" (second) in Format by the field's
// decimal text, at least two digits. Letters match case-sensitively; everything else stays.
// It keeps no state and reads the clock on every read.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZTime : public TObject {
 public:
  SharedString Format;

  void ValTime(TData& data, std::uint16_t index);
};

}  // namespace juv
