// FormulaEval (with its nested FormulaCalc), driven through its standing element; its 60 ms
// delay runs on the headless platform's virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/FormulaEval.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

// The block's timer needs the platform installed before the block is built, so the platform
// lives in a base initialised ahead of the harness.
struct HeadlessPlatformFirst {
  THeadlessPlatform platform;
};

struct FormulaEvalBlock : HeadlessPlatformFirst, BlockTest<TFormulaEval> {
  Receiver& result = Exit(TFormulaEval::ExitResult, "result");
  Receiver& again = Exit(TFormulaEval::ExitResultAgain, "again");
  Receiver& error = Exit(TFormulaEval::ExitError, "error");
  Source& degrees = Import(TFormulaEval::ImportDegrees, "degrees", Int(0));

  void SetUp() override {
    result.consume = true;  // storing X must not empty what exit 2 gets
  }
  void Type(const char* formula) { Enter(TFormulaEval::EntryFormula, Str(formula)); }
  void Reset() { Enter(TFormulaEval::EntryReset); }
  Journal Wait(std::int64_t ms) {
    exits.clear();
    platform.Advance(ms);
    return exits;
  }
  // Types the formula and lets the delay run out.
  Journal Evaluate(const char* formula, std::int32_t mode = 0) {
    degrees.value = Int(mode);
    Type(formula);
    return Wait(60);
  }
};

Journal Result(const char* shown) {
  return {std::string("result r:") + shown, std::string("again r:") + shown};
}

TEST_F(FormulaEvalBlock, EvaluatesSixtyMillisecondsAfterTheText) {
  Type("2+3");
  EXPECT_EQ(Wait(0), Journal{});
  EXPECT_EQ(Wait(59), Journal{});
  EXPECT_EQ(reads, Journal{});  // the angle mode too is read only at the tick
  EXPECT_EQ(Wait(1), Result("5"));
  EXPECT_EQ(result.got.back().Kind, KindReal);
  EXPECT_EQ(Wait(1000), Journal{});  // one tick per text
}

TEST_F(FormulaEvalBlock, ResultsAndErrors) {
  struct Case {
    const char* formula;
    std::int32_t degrees;
    Journal expected;
  };
  const Case cases[] = {
      {"2+3", 0, Result("5")},
      {"sin(90)", 1, Result("1")},
      {"sin(180)", 1, Result("0")},  // the rest of the sine is rounded away
      {"cos(pi)", 0, Result("-1")},
      {"arctg(1)", 1, Result("45")},
      {"1/3", 0, Result("0.333333333333333")},
      {"2+", 0, {"error i:0"}},
      {"%1", 0, {"error i:1"}},  // no argument is linked
      {"1/0", 1, {"error i:1"}},
      {"sqrt(-1)", 0, {"error i:1"}},
      {"7 div 2", 0, Result("3")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Evaluate(c.formula, c.degrees), c.expected) << c.formula << " mode " << c.degrees;
}

// The step is the literal 0.000000000000001 as the formula reads it, and "round" takes halves away
// from zero.
TEST_F(FormulaEvalBlock, RadiansGiveTheSineRoundedToAMultipleOfTheStep) {
  const double step = ParseReal("0.000000000000001");
  const auto rounded = [step](double x) {
    const double v = x / step;
    const double whole = std::trunc(v);
    return (whole + std::trunc(2 * (v - whole))) * step;
  };
  Evaluate("sin(90)");
  ASSERT_EQ(result.got.size(), 1u);
  EXPECT_NE(result.got.back().RealValue, std::sin(90.0));
  EXPECT_EQ(result.got.back().RealValue, rounded(std::sin(90.0)));
  Evaluate("-2/3");
  EXPECT_EQ(result.got.back().RealValue, rounded(-2.0 / 3.0));
}

// The rounding must not stop a result it cannot make finer: a huge result leaves as it is, for
// the range check to reject, instead of vanishing without a trace.
TEST_F(FormulaEvalBlock, AHugeResultPassesTheRounding) {
  for (const char* formula : {"1e300", "-1e300", "10^300*1.7", "1e20+0.5"}) {
    exits.clear();
    Evaluate(formula);
    ASSERT_EQ(exits.size(), 2u) << formula;
    EXPECT_TRUE(std::isfinite(result.got.back().RealValue)) << formula;
  }
  EXPECT_EQ(result.got[0].RealValue, 1e300);
  EXPECT_EQ(result.got[1].RealValue, -1e300);
  EXPECT_EQ(result.got[3].RealValue, 1e20);
}

TEST_F(FormulaEvalBlock, TheAngleModeIsReadWhenTheDelayRunsOut) {
  degrees.value = Int(0);
  Type("sin(90)");
  Wait(30);
  degrees.value = Int(1);  // "G" clicked meanwhile
  EXPECT_EQ(Wait(30), Result("1"));
  EXPECT_EQ(reads, Journal{"degrees read null"});
}

TEST_F(FormulaEvalBlock, ALaterTextWithinTheDelayIsEvaluatedAtTheFirstTick) {
  Type("1+1");
  Wait(40);
  Type("2+2");  // does not restart the period
  EXPECT_EQ(Wait(20), Result("4"));
  EXPECT_EQ(Wait(100), Journal{});
}

TEST_F(FormulaEvalBlock, ResetEvaluatesZeroSixtyMillisecondsLater) {
  EXPECT_EQ(Evaluate("6*7"), Result("42"));
  Reset();
  EXPECT_EQ(Wait(59), Journal{});
  EXPECT_EQ(Wait(1), Result("0"));
  // A reset right after a failure gives 0 all the same.
  EXPECT_EQ(Evaluate("2+"), Journal{"error i:0"});
  Reset();
  EXPECT_EQ(Wait(60), Result("0"));
}

TEST_F(FormulaEvalBlock, PercentZeroIsThePreviousResultOfTheSameEvaluator) {
  EXPECT_EQ(Evaluate("%0+1"), Result("1"));
  EXPECT_EQ(Evaluate("%0*10"), Result("10"));
  EXPECT_EQ(Evaluate("%0+1", 1), Result("1"));  // the degrees evaluator has its own
  EXPECT_EQ(Evaluate("1/0"), Journal{"error i:1"});
  EXPECT_EQ(Evaluate("%0+1"), Result("1"));  // after a failure %0 starts again from 0
}

}  // namespace
}  // namespace juv::testing
