// Factorial: the key "x!". X (import 1) is read as text and cut to an integer n by the core's
// ParseInteger: digits up to the first other character, so "2.5" gives 2, and a text beyond the
// 32-bit range saturates at the limit instead of wrapping to a small number. For
// 0 <= n <= kLargestFactorial (17) exit 1 fires n!: the integer 1 for n = 0, otherwise the real
// product 1 * 2 * ... * n. Any other n leaves on exit 2, carried as it is; 18! would be beyond
// what the display holds. The formula language's "!" (FormulaNames.h) computes the same for a
// real X, with the same limit.
//
// The product is held only while the loop runs and is back at the integer 1 after every key.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/formula/FormulaNames.h"
#include "elements/formula/ozMath.h"
#include "elements/logic/ozConvertor.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozFor.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/logic/ozMemory.h"

namespace juv {

class TFactorial : public TContainer {
 public:
  static constexpr std::uint16_t EntryKey = 1;
  static constexpr std::uint16_t ImportX = 1;
  static constexpr std::uint16_t ExitResult = 1, ExitOutOfRange = 2;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryKey, .Imports = ImportX, .Exits = ExitOutOfRange};

  TFactorial();

  TOZEditMulti* Boundary;
  TOZConvertor* FactInput;
  TOZHub* FactDoneHub;
  TOZFor* FactLoop;
  TOZMath* FactMultiply;
  TOZMemory* FactProduct;
  TOZMemory* FactN;
  TOZGetData* FactNReader;
  TOZHub* FactErrorHub;
  TOZDoData* FactOne;
  TOZDoData* FactResult;
  TOZIf_else* FactTooBigTest;
  TOZIf_else* FactZeroTest;
  TOZIf_else* FactNegativeTest;
};

}  // namespace juv
