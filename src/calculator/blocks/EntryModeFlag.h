// EntryModeFlag: holds the entry mode, 1 while digits append to X and 0 when the next digit
// starts a new number. Operator keys and results (entries 1, 2) set it to 0; "C" and every digit
// (entries 3, 4) set it back to 1, its value at start. Every entry reports the mode it leaves on
// exit 1, changed or not; export 1 gives it at any time.
//
// The mode is always the integer 0 or 1. The block does not look at the values it is sent.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozMemory.h"

namespace juv {

class TEntryModeFlag : public TContainer {
 public:
  static constexpr std::uint16_t EntryOperator = 1, EntryResult = 2, EntryClear = 3, EntryDigit = 4;
  static constexpr std::uint16_t ExitMode = 1;
  static constexpr std::uint16_t ExportMode = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryDigit, .Exits = ExitMode, .Exports = ExportMode};

  TEntryModeFlag();

  TOZEditMulti* Boundary;
  TOZHub* NewNumberHub;
  TOZHub* AppendModeHub;
  TOZDoData* ModeZero;
  TOZMemory* ModeCell;
};

}  // namespace juv
