#include <gtest/gtest.h>

#include <limits>

#include "elements/logic/If_arg.h"
#include "elements/logic/ozIf_else.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

TEST(CompareTest, KindRules) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    TData a;
    TData b;
    std::uint8_t type;
    bool result;
  } rows[] = {
      // Integer A: B through AsInteger (reals round half to even, text parsed, null is 0).
      {Int(2), Real(2.5), CompareEqual, true},
      {Int(3), Real(2.5), CompareGreater, true},
      {Int(7), Str("7x"), CompareEqual, true},
      {Int(0), Null(), CompareEqual, true},
      {Int(-1), Int(0), CompareLess, true},
      {Int(5), Int(5), CompareLessOrEqual, true},
      {Int(5), Int(6), CompareGreaterOrEqual, false},
      {Int(5), Int(6), CompareNotEqual, true},
      // Real A: B through AsReal.
      {Real(2.5), Int(2), CompareEqual, false},
      {Real(2e15), Real(1e15), CompareGreater, true},
      {Real(-2e15), Real(-1e15), CompareLess, true},
      {Real(1.5), Str("1.5"), CompareEqual, true},
      {Real(nan), Real(nan), CompareEqual, false},
      {Real(nan), Real(1), CompareNotEqual, true},
      // String A: equality on the bytes, order on the LENGTHS.
      {Str("abc"), Str("zz"), CompareGreater, true},
      {Str("abc"), Str("zz"), CompareEqual, false},
      {Str("ab"), Str("zz"), CompareLessOrEqual, true},
      {Str("ab"), Str("zz"), CompareGreaterOrEqual, true},
      {Str("ab"), Str("zz"), CompareLess, false},
      {Str("12"), Int(12), CompareEqual, true},
      {Str("0.5"), Real(0.5), CompareEqual, true},
      {Str(""), Null(), CompareEqual, true},
      {Str("a"), Str("A"), CompareNotEqual, true},
      // Any other A: false for every type.
      {Null(), Null(), CompareEqual, false},
      {Null(), Int(0), CompareNotEqual, false},
      // Types beyond 5: false.
      {Int(1), Int(1), 6, false},
      {Str("a"), Str("a"), 255, false},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Compare(row.a, row.b, row.type), row.result)
        << Show(row.a) << " type " << int(row.type) << " " << Show(row.b);

  for (std::uint8_t type = 0; type <= 5; ++type)
    EXPECT_FALSE(Compare(Null(), Int(1), type)) << int(type);
}

struct ConditionFixture : ::testing::Test {
  Journal journal;
  Source op1{journal, "op1"};
  Source op2{journal, "op2"};
  Receiver yes{journal, "true"};
  Receiver no{journal, "false"};
  TOZIf_else element;

  void SetUp() override {
    element.OutTrue = yes.Link();
    element.OutFalse = no.Link();
  }
};

TEST_F(ConditionFixture, LinkedOperandsAreReadFirstToSecond) {
  element.Type = CompareLess;
  element.Op1 = Int(99);
  element.Op2 = Int(10);
  element.ArgOp1 = op1.Link();
  op1.value = Int(7);
  TData v = Str("event");
  element.InCompare(v, 0);
  op1.value = Int(10);
  element.InCompare(v, 0);
  // The source is handed a copy of Op1 to overwrite; each output gets the event value.
  EXPECT_EQ(journal, (Journal{"op1 read i:99", "true s:event", "op1 read i:99", "false s:event"}));

  journal.clear();
  element.ArgOp2 = op2.Link();
  op2.value = Real(1e15);
  op1.value = Real(2e15);
  element.Type = CompareGreater;
  element.InCompare(v, 0);
  EXPECT_EQ(journal, (Journal{"op1 read i:99", "op2 read i:10", "true s:event"}));
}

TEST_F(ConditionFixture, FirstUnlinkedNullOperandTakesTheEventValue) {
  element.Type = CompareEqual;
  element.Op2 = Int(0);
  TData v = Int(0);
  element.InCompare(v, 0);
  EXPECT_EQ(journal, (Journal{"true i:0"}));  // A = event value 0, B = Op2 0
  EXPECT_EQ(Show(v), "null");                 // consumed for the sender

  // With both operands unlinked and null, only A gets the event value; B sees null.
  journal.clear();
  element.Op2 = Null();
  element.Type = CompareNotEqual;
  v = Int(0);
  element.InCompare(v, 0);  // 0 against AsInteger(null) = 0
  EXPECT_EQ(journal, (Journal{"false i:0"}));

  // A set Op1 leaves the event value to B.
  journal.clear();
  element.Op1 = Str("abc");
  element.Type = CompareGreater;
  v = Str("zz");
  element.InCompare(v, 0);
  EXPECT_EQ(journal, (Journal{"true s:zz"}));
  EXPECT_EQ(Show(v), "null");
}

TEST_F(ConditionFixture, NullFirstOperandAlwaysGoesFalse) {
  element.ArgOp1 = op1.Link();  // gives null
  for (std::uint8_t type = 0; type <= 5; ++type) {
    element.Type = type;
    TData v = Int(1);
    element.InCompare(v, 0);
  }
  EXPECT_TRUE(yes.got.empty());
  EXPECT_EQ(no.got.size(), 6u);
}

}  // namespace
}  // namespace juv
