// UnaryOps: the keys "/-/" (entry 1), "x^2" (entry 2) and "Sqrt" (entry 3), each acting on X
// read through import 1. The result, a real, leaves on exit 1: X times -1, X times X, or the
// square root of X (evaluated by SqrtEval from the template "sqrt(%1)"). After a square or a
// square root exit 2 fires as well, so that the next digit starts a new number; a sign change
// leaves the number open for more digits. A square root that fails (X negative) fires only
// exit 3, with the error code.
//
// Nothing here checks the size of a result: a square beyond the range of reals leaves as it is,
// and the range check further on decides what to show.
#pragma once

#include <cstdint>

#include "calculator/blocks/FunctionTemplateEval.h"
#include "containers/Wiring.h"
#include "elements/formula/ozMath.h"
#include "elements/logic/ozChanelToIndex.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"

namespace juv {

class TUnaryOps : public TContainer {
 public:
  static constexpr std::uint16_t EntrySign = 1, EntrySquare = 2, EntrySqrt = 3;
  static constexpr std::uint16_t ImportX = 1;
  static constexpr std::uint16_t ExitResult = 1, ExitStartNumber = 2, ExitError = 3;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntrySqrt, .Imports = ImportX, .Exits = ExitError};

  TUnaryOps();

  TOZEditMulti* Boundary;
  TOZHub* UnaryResultHub;
  TOZHub* SqrtResultHub;
  TOZChanelToIndex* SqrtIndex;
  TOZHub* UnaryDoneHub;
  TOZGetData* UnaryX;
  TOZMath* NegateMath;
  TOZHub* SquareResultHub;
  TOZMath* SquareMath;
  TOZMultiElement* SqrtEval;
};

}  // namespace juv
