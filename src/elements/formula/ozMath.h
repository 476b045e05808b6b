// TOZMath applies one fixed operation (addition, subtraction or multiplication) to two operands
// and fires the result. Each operand is read from its data input when linked, else taken from
// its property when that is not 0, else from the value that came with the event, which the
// first such operand consumes (a second one then gets 0).
//
// There is no failure output: a result that is not finite is kept and fired as it is, and the
// receivers decide what to make of it. As an integer such a value follows the core's AsInteger.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZMath : public TObject {
 public:
  enum TOpType : std::uint8_t { OpAdd = 0, OpSubtract = 1, OpMultiply = 2 };

  std::uint8_t OpType = OpAdd;  // any other code leaves Result as it was
  double Op1 = 0.0;             // 0 stands for the event value
  double Op2 = 0.0;             // 0 stands for the event value
  std::uint8_t ResultType = 0;  // 0: results go out as integers; 1: as reals

  // Sets Default and, at once, Result.
  void SetDefault(double value);
  double Default() const { return default_; }
  double Result() const { return result_; }

  TPointLink ArgOp1;     // data input
  TPointLink ArgOp2;     // data input
  TPointLink OutResult;  // event output: the new Result, in the form ValResult gives
  void ListPoints(TPointList& list) const override {
    list.Point("ArgOp1", ArgOp1);
    list.Point("ArgOp2", ArgOp2);
    list.Point("OutResult", OutResult);
  }

  void InDoOperation(TData& data, std::uint16_t index);
  // Result: a real for ResultType 1, otherwise the nearest integer (ties to even, low 32 bits).
  void ValResult(TData& data, std::uint16_t index);

 private:
  // Also defined for infinities and NaN (see AsInteger).
  std::int32_t ResultAsInteger() const;

  double default_ = 0.0;
  double result_ = 0.0;
};

}  // namespace juv
