// PointZeros: the keys ",", "00" and "000" (entries 1 to 3), each handled by a nested container
// of its own (AddPoint, AddDoubleZero, AddTripleZero) that reads X through this block's import 1.
// Whatever they make of X leaves on exit 1. None of them touches the entry mode.
#pragma once

#include "calculator/blocks/ozMultiElement_24525.h"
#include "calculator/blocks/ozMultiElement_67246.h"
#include "calculator/blocks/ozMultiElement_7413.h"
#include "containers/Wiring.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"

namespace juv {

class TChildFor_ozMultiElement_99846 : public TContainer {
 public:
  TChildFor_ozMultiElement_99846();

  TOZEditMulti* Edit;
  TOZMultiElement* AddPoint;
  TOZGetData* PointZerosX;
  TOZHub* PointZerosHub;
  TOZMultiElement* AddDoubleZero;
  TOZMultiElement* AddTripleZero;
  TOZEditMulti* Boundary;
};

}  // namespace juv
