// DisplayFormat: the display's text for a value (entry 1). The nested DisplayCut cuts the value's
// text to 17 characters; the display formatter then groups its digits ("1'234'567,5") and the
// result leaves on exit 1. A value whose text is empty gives no display text.
//
// It does not read DisplayCut's exports, and does not check the value: the range check before it
// keeps out what the display cannot hold.
#pragma once

#include <cstdint>

#include "calculator/blocks/DisplayCut.h"
#include "containers/Wiring.h"
#include "elements/logic/ozMemory.h"
#include "elements/strings/ozJUVkordisp.h"

namespace juv {

class TDisplayFormat : public TContainer {
 public:
  static constexpr std::uint16_t EntryValue = 1;
  static constexpr std::uint16_t ExitText = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {.Entries = EntryValue, .Exits = ExitText};

  TDisplayFormat();

  TOZEditMulti* Boundary;
  TOZJUVkordisp* DisplayGrouper;
  TOZMemory* DisplayText;
  TOZMultiElement* DisplayCut;
};

}  // namespace juv
