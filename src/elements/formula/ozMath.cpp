/*
 * Computes when an event arrives and keeps the result, so ValResult can hand out the latest value
 * later without computing again.
 */
#include "elements/formula/ozMath.h"

namespace juv {

void TOZMath::SetDefault(double value) {
  default_ = value;
  result_ = value;
}

void TOZMath::InDoOperation(TData& data, std::uint16_t) {
  // The operands are pulled in this order, so Op1 has first claim on the event value.
  const double a = PullReal(data, ArgOp1, Op1);
  const double b = PullReal(data, ArgOp2, Op2);
  switch (OpType) {
    case OpAdd:
      result_ = a + b;
      break;
    case OpSubtract:
      result_ = a - b;
      break;
    case OpMultiply:
      result_ = a * b;
      break;
    // The kept result is still fired.
    default:
      break;
  }
  if (ResultType == 1)
    FireReal(OutResult, result_);
  else
    FireInteger(OutResult, ResultAsInteger());
}

void TOZMath::ValResult(TData& data, std::uint16_t) {
  if (ResultType == 1)
    MakeReal(data, result_);
  else
    MakeInteger(data, ResultAsInteger());
}

std::int32_t TOZMath::ResultAsInteger() const {
  TData real;
  MakeReal(real, result_);
  return AsInteger(real);
}

}  // namespace juv
