/*
 * Reads both operands, compares them and fires one of two outputs.
 */
#include "elements/logic/ozIf_else.h"

namespace juv {

void TOZIf_else::InCompare(TData& data, std::uint16_t /*index*/) {
  // Copied before the pulls, because an unlinked operand may consume data.
  TData arrived = data;
  const TData a = PullValue(data, ArgOp1, Op1);
  const TData b = PullValue(data, ArgOp2, Op2);
  FireValue(Compare(a, b, Type) ? OutTrue : OutFalse, arrived);
}

}  // namespace juv
