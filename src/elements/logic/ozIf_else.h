// TOZIf_else routes an event to OutTrue or OutFalse by comparing two operands (see Compare in
// If_arg). ArgOp1 is read before ArgOp2; an unlinked operand takes its Op property, or, when that
// is null, the event value, which the first such operand consumes. Either output receives the
// event value as it arrived, whatever the operands did to it.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"
#include "elements/logic/If_arg.h"

namespace juv {

class TOZIf_else : public TObject {
 public:
  std::uint8_t Type = CompareEqual;  // a TCompareType code
  TData Op1;
  TData Op2;
  TPointLink ArgOp1;  // data inputs
  TPointLink ArgOp2;
  TPointLink OutTrue;  // event outputs
  TPointLink OutFalse;
  void ListPoints(TPointList& list) const override {
    list.Point("ArgOp1", ArgOp1);
    list.Point("ArgOp2", ArgOp2);
    list.Point("OutTrue", OutTrue);
    list.Point("OutFalse", OutFalse);
  }

  void InCompare(TData& data, std::uint16_t index);
};

}  // namespace juv
