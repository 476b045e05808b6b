// DigitEntry: what a digit key makes of X. In append mode a digit is joined to X as text ("12"
// and 7 give "127"); when a new number starts (entry mode 0) or X is zero, the digit itself, as
// an integer, is the new X.
//
// X and the entry mode are read through the imports; the block keeps no state and changes
// neither. Switching the mode back to "append" after the digit is EntryModeFlag's job.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/strings/ozStrCat.h"

namespace juv {

// The digit comes as an integer 0-9.
class TDigitEntry : public TContainer {
 public:
  static constexpr std::uint16_t EntryDigit = 1;
  static constexpr std::uint16_t ImportX = 1, ImportEntryMode = 2;
  static constexpr std::uint16_t ExitNewX = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryDigit, .Imports = ImportEntryMode, .Exits = ExitNewX};

  TDigitEntry();

  TOZEditMulti* Boundary;
  TOZStrCat* DigitAppend;
  TOZGetData* DigitText;
  TOZHub* DigitOutHub;
  TOZIf_else* DigitZeroTest;
  TOZIf_else* DigitModeTest;
  TOZHub* DigitReplaceHub;
};

}  // namespace juv
