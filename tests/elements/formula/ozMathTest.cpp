// The arithmetic element: operand reading order, the consuming rule, result forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "elements/formula/ozMath.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

// An operand property of 0 means "not set", and only the first such operand takes the event value.
// In the second row both are 0, and the result is 5 + 0 = 5, not 10. In the fourth row neither is
// 0, so the 99 is ignored and 1 - 2 = -1 goes out.
TEST(OZMath, Operations) {
  const struct {
    std::uint8_t op;
    double op1, op2;
    TData event;
    std::uint8_t resultType;
    TData expected;
  } rows[] = {
      // The first unlinked operand with a zero property consumes the event value.
      {TOZMath::OpSubtract, 0, 18, IntegerValue(20), 0, IntegerValue(2)},
      {TOZMath::OpAdd, 0, 0, IntegerValue(5), 0, IntegerValue(5)},
      {TOZMath::OpMultiply, 3, 0, RealValue(1.5), 1, RealValue(4.5)},
      {TOZMath::OpSubtract, 1, 2, IntegerValue(99), 1, RealValue(-1)},
      {TOZMath::OpAdd, 0, 1, TData(), 1, RealValue(1)},  // a null event value counts as 0
      {TOZMath::OpAdd, 0, 0.25,
       [] {
         TData d;
         MakeString(d, "3.25");
         return d;
       }(),
       1, RealValue(3.5)},
      {TOZMath::OpAdd, 1.5, 1, IntegerValue(0), 0, IntegerValue(2)},  // 2.5 goes to the even 2
      {TOZMath::OpAdd, 2.5, 1, IntegerValue(0), 0, IntegerValue(4)},
  };
  for (const auto& row : rows) {
    TOZMath math;
    Receiver sink;
    math.OpType = row.op;
    math.Op1 = row.op1;
    math.Op2 = row.op2;
    math.ResultType = row.resultType;
    Link<&Receiver::In>(math.OutResult, &sink);
    // The element may null the record it is given, so each row passes a copy of its constant
    // event.
    TData event = row.event;
    math.InDoOperation(event, 0);
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_EQ(sink.got[0].Kind, row.expected.Kind);
    if (row.expected.Kind == KindReal)
      EXPECT_EQ(sink.got[0].RealValue, row.expected.RealValue);
    else
      EXPECT_EQ(sink.got[0].IntValue, row.expected.IntValue);
  }
}

// A link takes precedence over both the property and the event value. Here Op1 is -1 and the
// second operand is linked, so -1 * 7 = -7 and the 100 stays unused.
TEST(OZMath, LinkedOperandsWin) {
  TOZMath math;
  Receiver sink;
  Source seven{IntegerValue(7)};
  math.OpType = TOZMath::OpMultiply;
  math.Op1 = -1;
  math.ResultType = 1;
  Link<&Source::Val>(math.ArgOp2, &seven);
  Link<&Receiver::In>(math.OutResult, &sink);
  TData event = IntegerValue(100);
  math.InDoOperation(event, 0);
  ASSERT_EQ(sink.got.size(), 1u);
  EXPECT_EQ(sink.got[0].Kind, KindReal);
  EXPECT_EQ(sink.got[0].RealValue, -7);
  EXPECT_EQ(event.Kind, KindInteger);  // nothing took the event value

  // A linked first operand leaves the event value to the second one.
  TOZMath sub;
  Source ten{IntegerValue(10)};
  sub.OpType = TOZMath::OpSubtract;
  Link<&Source::Val>(sub.ArgOp1, &ten);
  // The same sink already holds the -7, so the check below looks at the last entry.
  Link<&Receiver::In>(sub.OutResult, &sink);
  event = IntegerValue(4);
  sub.InDoOperation(event, 0);
  EXPECT_EQ(sink.got.back().IntValue, 6);
  // The second operand took the 4, giving 10 - 4 = 6, and taking it nulled the caller's own
  // record. The formula element differs: it consumes a copy.
  EXPECT_EQ(event.Kind, KindNull);
}

TEST(OZMath, ValResultAndDefault) {
  TOZMath math;
  math.SetDefault(2.5);
  TData out;
  math.ValResult(out, 0);
  EXPECT_EQ(out.Kind, KindInteger);
  EXPECT_EQ(out.IntValue, 2);
  math.SetDefault(3.5);
  math.ValResult(out, 0);
  EXPECT_EQ(out.IntValue, 4);
  math.ResultType = 1;
  math.ValResult(out, 0);
  EXPECT_EQ(out.Kind, KindReal);
  EXPECT_EQ(out.RealValue, 3.5);
}

// A result beyond the double range goes out as it is; as an integer it is defined too.
TEST(OZMath, NonFiniteResultsAreFiredAsTheyAre) {
  // Unlike a formula, where overflow is an error, this element has to send something: infinities
  // become the nearest integer limit and NaN becomes 0. 1e300 * 1e300 overflows to infinity and so
  // gives the highest integer.
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    std::uint8_t op;
    double op1, op2;
    std::int32_t asInteger;
  } rows[] = {
      {TOZMath::OpMultiply, 1e300, 1e300, std::numeric_limits<std::int32_t>::max()},
      {TOZMath::OpMultiply, -1e300, 1e300, std::numeric_limits<std::int32_t>::min()},
      {TOZMath::OpSubtract, kInf, kInf, 0},  // NaN
  };
  for (const auto& row : rows) {
    TOZMath math;
    Receiver sink;
    Source a{RealValue(row.op1)}, b{RealValue(row.op2)};
    math.OpType = row.op;
    Link<&Source::Val>(math.ArgOp1, &a);
    Link<&Source::Val>(math.ArgOp2, &b);
    Link<&Receiver::In>(math.OutResult, &sink);
    // Both operands are linked, so this null event is never used and can serve both calls.
    TData event;
    math.ResultType = 1;
    math.InDoOperation(event, 0);
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_FALSE(std::isfinite(sink.got[0].RealValue));
    // The operation runs again with the same operands, so only the form of the output changes.
    math.ResultType = 0;
    math.InDoOperation(event, 0);
    ASSERT_EQ(sink.got.size(), 2u);
    EXPECT_EQ(sink.got[1].Kind, KindInteger);
    EXPECT_EQ(sink.got[1].IntValue, row.asInteger);
    // A later read through ValResult must convert the stored result just as the fired output did.
    TData out;
    math.ValResult(out, 0);
    EXPECT_EQ(out.IntValue, row.asInteger);
  }
}

// An unknown OpType leaves the stored 4 alone but still fires it, so whatever is linked behind the
// element gets its event.
TEST(OZMath, UnknownOperationKeepsTheResult) {
  TOZMath math;
  Receiver sink;
  math.SetDefault(4);
  math.OpType = 9;
  Link<&Receiver::In>(math.OutResult, &sink);
  TData event = IntegerValue(1);
  math.InDoOperation(event, 0);
  ASSERT_EQ(sink.got.size(), 1u);
  EXPECT_EQ(sink.got[0].IntValue, 4);
}

}  // namespace
}  // namespace juv
