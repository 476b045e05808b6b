// DigitEntry: what a digit key makes of X. In append mode a digit is joined to X as text ("12"
// and 7 give "127"); when a new number starts (entry mode 0) or X is zero, the digit itself, as
// an integer, is the new X.
//
// X and the entry mode are read through the imports; the block keeps no state and changes
// neither. Switching the mode back to "append" after the digit is EntryModeFlag's job.
#pragma once

#include "containers/Wiring.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/strings/ozStrCat.h"

namespace juv {

// Entry 1: a digit 0-9 (integer). Import 1: X; import 2: the entry mode. Exit 1: the new X.
class TDigitEntry : public TContainer {
 public:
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
