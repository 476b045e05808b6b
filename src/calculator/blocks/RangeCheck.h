// RangeCheck: stops an X the display cannot hold. The new X (entry 1) is read as a real; beyond
// 10^15 either way, exit 1 fires with that real and nothing else happens. Otherwise X itself,
// same kind and content, goes to exit 2 (the display) and then to exit 3 (the entry field). Both
// limits are strict: exactly ±10^15 passes.
//
// The real is read from X's text, so an infinite X ("INF", "-INF") and a NaN X ("NAN", which
// reads back as infinity) are out of range too. Text that holds no number reads as 0 and passes.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/logic/ozConvertor.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/logic/ozMemory.h"

namespace juv {

class TRangeCheck : public TContainer {
 public:
  static constexpr std::uint16_t EntryX = 1;
  static constexpr std::uint16_t ExitOutOfRange = 1, ExitDisplay = 2, ExitEntryField = 3;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {.Entries = EntryX, .Exits = ExitEntryField};

  TRangeCheck();

  TOZEditMulti* Boundary;
  TOZMemory* RangeRealCopy;
  TOZMemory* RangeInput;
  TOZConvertor* RangeToReal;
  TOZHub* RangeOverHub;
  TOZIf_else* RangeHighTest;
  TOZDoData* RangePass;
  TOZMemory* RangeReal;
  TOZIf_else* RangeLowTest;
  TOZGetData* RangeInputReader;
  TOZHub* RangeOkHub;
};

}  // namespace juv
