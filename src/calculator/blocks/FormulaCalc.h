// FormulaCalc: two evaluators of one typed formula, one in radians and one in degrees. Entry 2
// gives both the formula (a string; other values are ignored); entry 1 evaluates it with the
// degrees evaluator when import 1 gives the integer 1 and with the radians one otherwise. The
// result is rounded to a multiple of 10^-15 by "round(%1,0.000000000000001)", which takes off
// the tiny rests of the trigonometric functions (sin(180) in degrees gives 0), and leaves on
// exit 1 as a real; a failure's error code leaves on exit 2.
//
// %1 is not linked to anything, so a formula that uses it fails with error 1; %0 is the previous
// unrounded result of the evaluator that runs. The rounding accepts every finite value and an
// evaluation never gives another, so a huge result such as 1e300 leaves as it is: judging its
// size is the range check's job.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/formula/ozMathParse.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/logic/ozMemory.h"

namespace juv {

class TFormulaCalc : public TContainer {
 public:
  static constexpr std::uint16_t EntryEvaluate = 1, EntryFormula = 2;
  static constexpr std::uint16_t ImportDegrees = 1;
  static constexpr std::uint16_t ExitResult = 1, ExitError = 2;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryFormula, .Imports = ImportDegrees, .Exits = ExitError};

  TFormulaCalc();

  TOZEditMulti* Boundary;
  TOZMathParse* RadianParser;
  TOZHub* FormulaSetHub;
  TOZHub* CalcErrorHub;
  TOZHub* CalcResultHub;
  TOZMathParse* DegreeParser;
  TOZIf_else* AngleModeTest;
  TOZMathParse* RoundParser;
  TOZMemory* CalcValue;
};

}  // namespace juv
