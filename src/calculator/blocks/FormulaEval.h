// FormulaEval: evaluates a typed formula one moment after it arrives. Entry 1 stores a formula
// text; entry 2 resets it to "0". Either way the text goes to FormulaCalc at once and a one-shot
// 60 ms timer starts; its tick evaluates whatever formula is current then, in degrees when
// import 1 gives the integer 1 at that moment. The rounded result, a real, leaves on exit 1 and
// then on exit 2; a failure's error code leaves on exit 3.
//
// A second text within the 60 ms replaces the formula but does not restart the period: one tick,
// with the latest text. The timer needs the platform to be installed before the block is built.
#pragma once

#include <cstdint>

#include "calculator/blocks/FormulaCalc.h"
#include "containers/Wiring.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozMemory.h"
#include "elements/visual/ozTimer.h"

namespace juv {

class TFormulaEval : public TContainer {
 public:
  static constexpr std::uint16_t EntryFormula = 1, EntryReset = 2;
  static constexpr std::uint16_t ImportDegrees = 1;
  static constexpr std::uint16_t ExitResult = 1, ExitResultAgain = 2, ExitError = 3;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryReset, .Imports = ImportDegrees, .Exits = ExitError};

  TFormulaEval();

  TOZEditMulti* Boundary;
  TOZHub* FormulaResultHub;
  TOZHub* FormulaStartHub;
  TOZTimer* FormulaDelay;
  TOZMemory* FormulaSource;
  TOZMultiElement* FormulaCalc;
};

}  // namespace juv
