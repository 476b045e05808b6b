// PendingOperation (with its nested OperationEval), driven through its standing element as the
// main network's Arithmetic: operator indexes, "=" and clear go in; X and Y are offered on the
// imports; the result, the error code and the request to take X as Y come out.
#include <gtest/gtest.h>

#include <string>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/Operator.h"
#include "calculator/blocks/PendingOperation.h"

namespace juv::testing {
namespace {

using Op = TOperator;

struct PendingOperationBlock : BlockTest<TPendingOperation> {
  Receiver& result = Exit(TPendingOperation::ExitResult, "result");
  Receiver& error = Exit(TPendingOperation::ExitError, "error");
  Receiver& latch = Exit(TPendingOperation::ExitCopyXToY, "latch");
  Receiver& again = Exit(TPendingOperation::ExitResultAgain, "again");
  Source& x = Import(TPendingOperation::ImportX, "x", Str("0"));
  Source& y = Import(TPendingOperation::ImportY, "y", Real(0.0));

  // The two registers as the main network keeps them: a result becomes X, and the request on
  // exit 3 copies X into Y.
  void KeepRegisters() {
    result.react = [this](TData& r) { x.value = r; };
    latch.react = [this](TData&) { y.value = x.value; };
  }
  Journal Operator(Op op) { return Enter(TPendingOperation::EntryOperator, Int(IndexOf(op))); }
  Journal Equals() { return Enter(TPendingOperation::EntryEquals); }
  Journal ClearPending() { return Enter(TPendingOperation::EntryClear); }
  // "C" as the main network sends it: X is zero by then, -1 goes in as an operator, then the
  // pending state is cleared.
  Journal ClearKey() {
    x.value = Int(0);
    Journal seen = Operator(Op::Clear);
    const Journal cleared = ClearPending();
    seen.insert(seen.end(), cleared.begin(), cleared.end());
    return seen;
  }
  void Number(const char* text) { x.value = Str(text); }
};

Journal Result(const char* shown) {
  return {std::string("result r:") + shown, std::string("again r:") + shown};
}

TEST_F(PendingOperationBlock, EachOperatorEvaluatesItsTemplateWithYAndX) {
  struct Case {
    Op op;
    const char* y;
    const char* x;
    Journal expected;
  };
  const Case cases[] = {
      {Op::Plus, "2", "3", Result("5")},
      {Op::Minus, "2", "3", Result("-1")},
      {Op::Multiply, "2.5", "-4", Result("-10")},
      {Op::Divide, "6", "4", Result("1.5")},
      {Op::Divide, "6", "0", {"error i:1"}},
      {Op::D, "10", "3", Result("9")},   // Y - 1 while X + 2 stays below Y
      {Op::D, "5", "3", {"error i:1"}},  // X + 2 reaches Y
      {Op::O, "3", "3", Result("5")},    // equal: Y + 2
      {Op::O, "2", "5", Result("6")},    // the larger plus 1
      {Op::O, "5", "2", Result("6")},
  };
  for (const Case& c : cases) {
    x.value = Str(c.x);
    const std::int32_t index = IndexOf(c.op);
    EXPECT_EQ(Operator(c.op), Journal{"latch i:" + std::to_string(index)}) << index;
    y.value = Str(c.y);
    EXPECT_EQ(Equals(), c.expected) << c.y << " op " << index << " " << c.x;
  }
}

TEST_F(PendingOperationBlock, EqualsRightAfterStartAddsYAndX) {
  x.value = Str("7");
  EXPECT_EQ(Equals(), Result("7"));
  EXPECT_EQ(result.got.back().Kind, KindReal);
  // %1 (Y) is read before %2 (X), and only when the formula is evaluated.
  EXPECT_EQ(reads, (Journal{"y read null", "x read null"}));
}

TEST_F(PendingOperationBlock, EqualsAgainRepeatsTheOperationWithTheNewX) {
  KeepRegisters();
  Number("2");
  EXPECT_EQ(Operator(Op::Plus), Journal{"latch i:0"});
  Number("3");
  EXPECT_EQ(Equals(), Result("5"));
  EXPECT_EQ(Equals(), Result("7"));  // Y is still 2
  EXPECT_EQ(Equals(), Result("9"));
}

TEST_F(PendingOperationBlock, AnOperatorWithAnOperationPendingEvaluatesItFirst) {
  KeepRegisters();
  Number("2");
  Operator(Op::Plus);
  Number("3");
  // The result goes out twice, then Y takes it, then "x" waits for its second operand.
  EXPECT_EQ(Operator(Op::Multiply), (Journal{"result r:5", "again r:5", "latch r:5"}));
  EXPECT_EQ(Show(y.value), "r:5");
  Number("4");
  EXPECT_EQ(Equals(), Result("20"));
  // "=" ended the pending state: the next operator only latches.
  EXPECT_EQ(Operator(Op::Minus), Journal{"latch i:1"});
}

TEST_F(PendingOperationBlock, AFailedEvaluationLeavesTheOldOperatorPending) {
  KeepRegisters();
  Number("6");
  Operator(Op::Divide);
  Number("0");
  EXPECT_EQ(Operator(Op::Plus), Journal{"error i:1"});
  // "/" is still the operator and still pending: the next operator evaluates 6 / 3.
  Number("3");
  EXPECT_EQ(Operator(Op::Multiply), (Journal{"result r:2", "again r:2", "latch r:2"}));
  Number("5");
  EXPECT_EQ(Equals(), Result("10"));
}

TEST_F(PendingOperationBlock, AFailedEqualsStillEndsThePendingState) {
  KeepRegisters();
  Number("6");
  Operator(Op::Divide);
  Number("0");
  EXPECT_EQ(Equals(), Journal{"error i:1"});
  EXPECT_EQ(Operator(Op::Plus), Journal{"latch i:0"});  // nothing pending: no evaluation
}

TEST_F(PendingOperationBlock, ClearEndsThePendingStateAndKeepsTheOperator) {
  KeepRegisters();
  Number("6");
  Operator(Op::Multiply);
  EXPECT_EQ(ClearPending(), Journal{});
  Number("4");
  EXPECT_EQ(Operator(Op::Plus), Journal{"latch i:0"});  // not pending any more
  Number("5");
  EXPECT_EQ(Equals(), Result("9"));
}

// "C" with an operation pending evaluates Y op 0 and stores -1, an index without a template:
// the next "=" evaluates the formula used last.
TEST_F(PendingOperationBlock, ClearKeyEvaluatesThePendingOperationAndKeepsItsFormula) {
  KeepRegisters();
  Number("6");
  Operator(Op::Minus);
  Number("2");
  EXPECT_EQ(ClearKey(), (Journal{"result r:6", "again r:6", "latch r:6"}));
  x.value = Str("4");
  y.value = Str("10");
  EXPECT_EQ(Equals(), Result("6"));  // still "%1-%2"
  EXPECT_EQ(Equals(), Result("4"));
  // Not pending after "C": an operator latches and stores its own index again.
  EXPECT_EQ(Operator(Op::Multiply), Journal{"latch i:2"});
  Number("3");
  EXPECT_EQ(Equals(), Result("12"));
}

TEST_F(PendingOperationBlock, ClearKeyBeforeAnyEvaluationLeavesTheStartFormula) {
  Number("5");
  EXPECT_EQ(ClearKey(), Journal{"latch i:-1"});
  x.value = Str("4");
  y.value = Str("10");
  EXPECT_EQ(Equals(), Result("14"));  // "%1 +  %2"
}

TEST_F(PendingOperationBlock, OperandsAreReadOnlyWhenAnOperationIsEvaluated) {
  Operator(Op::Plus);
  EXPECT_EQ(reads, Journal{});
  Operator(Op::Multiply);  // pending: Y + X
  EXPECT_EQ(reads, (Journal{"y read null", "x read null"}));
}

// The nested block on its own: entry 3 stores and reports the index, entries 1 and 2 evaluate.
struct OperationEvalBlock : BlockTest<TOperationEval> {
  Receiver& result = Exit(TOperationEval::ExitResult, "result");
  Receiver& error = Exit(TOperationEval::ExitError, "error");
  Receiver& stored = Exit(TOperationEval::ExitStoredIndex, "stored");
  Source& x = Import(TOperationEval::ImportX, "x", Int(3));
  Source& y = Import(TOperationEval::ImportY, "y", Int(12));

  Journal Store(TData index) { return Enter(TOperationEval::EntryStoreIndex, index); }
};

TEST_F(OperationEvalBlock, StoresTheIndexAndEvaluatesItsTemplate) {
  constexpr std::uint16_t kEquals = TOperationEval::EntryEquals;
  constexpr std::uint16_t kChain = TOperationEval::EntryChain;
  EXPECT_EQ(Enter(kEquals, Null()), Journal{"result r:15"});  // index 0 from the start
  EXPECT_EQ(Store(Int(IndexOf(Op::Divide))), Journal{"stored i:3"});
  EXPECT_EQ(Enter(kChain, Int(0)), Journal{"result r:4"});   // the entry's value is not the index
  EXPECT_EQ(Store(Int(6)), Journal{"stored i:6"});           // no template after O's
  EXPECT_EQ(Enter(kEquals, Null()), Journal{"result r:4"});  // "%1/%2" once more
  EXPECT_EQ(Store(Str("4")), Journal{"stored s:4"});
  EXPECT_EQ(Enter(kEquals, Null()), Journal{"result r:11"});  // 12 ~ 3, the D template
  x.value = Null();
  EXPECT_EQ(Enter(kEquals, Null()), Journal{"error i:1"});  // an operand that is not there
}

}  // namespace
}  // namespace juv::testing
