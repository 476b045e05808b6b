// FormulaCheck: tells an empty entry-field text from a formula. The text of entry 1 leaves
// unchanged on exit 1 when it is empty and on exit 2 otherwise; a text of blanks is not empty.
// The block looks at nothing but the length.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozIf_else.h"
#include "elements/logic/ozMemory.h"
#include "elements/strings/ozLength.h"

namespace juv {

class TFormulaCheck : public TContainer {
 public:
  static constexpr std::uint16_t EntryText = 1;
  static constexpr std::uint16_t ExitEmpty = 1, ExitFormula = 2;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {.Entries = EntryText, .Exits = ExitFormula};

  TFormulaCheck();

  TOZEditMulti* Boundary;
  TOZMemory* FormulaText;
  TOZLength* FormulaLength;
  TOZDoData* FormulaPass;
  TOZMemory* FormulaLen;
  TOZIf_else* FormulaEmptyTest;
  TOZGetData* FormulaReader;
  TOZDoData* FormulaEmpty;
};

}  // namespace juv
