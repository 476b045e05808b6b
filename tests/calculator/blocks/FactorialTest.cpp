// Factorial, driven through its standing element: "x!" reads X on the import and gives n! for
// 0 <= n <= 17, or n itself on the error exit.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/Factorial.h"
#include "core/Share.h"
#include "elements/formula/FormulaNames.h"

namespace juv::testing {
namespace {

struct FactorialBlock : XKeyTest<TFactorial> {
  Receiver& result = Exit(TFactorial::ExitResult, "result");
  Receiver& error = Exit(TFactorial::ExitOutOfRange, "error");
};

// One block for the whole table, in order: every product starts again from 1.
TEST_F(FactorialBlock, GivesNFactorialFromZeroToSeventeen) {
  EXPECT_EQ(Press(Str("0")), Journal{"result i:1"});
  double expected = 1.0;
  for (int n = 1; n <= 17; ++n) {
    expected *= n;
    ASSERT_EQ(Press(Str(std::to_string(n).c_str())).size(), 1u) << n;
    EXPECT_EQ(result.got.back().Kind, KindReal) << n;
    EXPECT_EQ(result.got.back().RealValue, expected) << n;
  }
  EXPECT_EQ(expected, 355687428096000.0);
  EXPECT_EQ(Press(Str("5")), Journal{"result r:120"});
  EXPECT_EQ(Press(Str("5")), Journal{"result r:120"});
  EXPECT_TRUE(error.got.empty());
}

TEST_F(FactorialBlock, ReadsXAsTheIntegerItsTextBegins) {
  const std::pair<TData, const char*> cases[] = {
      {Real(4.0), "result r:24"},                             // its text is "4"
      {Str("2.5"), "result r:2"}, {Real(3.7), "result r:6"},  // digits up to the point, no rounding
      {Int(3), "result r:6"},     {Str("1"), "result r:1"},  {Str("7abc"), "result r:5040"},
      {Str("abc"), "result i:1"},  // no number reads as 0
      {Null(), "result i:1"},
  };
  for (const auto& [xValue, expected] : cases)
    EXPECT_EQ(Press(xValue), Journal{expected}) << Show(xValue);
}

TEST_F(FactorialBlock, AnNOutsideZeroToSeventeenLeavesOnTheErrorExit) {
  const std::pair<TData, const char*> cases[] = {
      {Str("18"), "error i:18"}, {Int(100), "error i:100"},  {Str("-3"), "error i:-3"},
      {Str("-1"), "error i:-1"}, {Real(-0.5), "result i:1"},  // its text "-0.5" begins with -0
  };
  for (const auto& [xValue, expected] : cases)
    EXPECT_EQ(Press(xValue), Journal{expected}) << Show(xValue);
}

// A text beyond the 32-bit range must not wrap to a small number: 4294967301 is 2^32 + 5, and
// 5! would be shown in its place. It saturates at the limit of its sign and is out of range.
TEST_F(FactorialBlock, XBeyondThe32BitRangeIsAnErrorNotASmallNumber) {
  const std::pair<TData, const char*> cases[] = {
      {Str("4294967301"), "error i:2147483647"},
      {Str("4294967296"), "error i:2147483647"},
      {Str("99999999999999999999"), "error i:2147483647"},
      {Str("-4294967301"), "error i:-2147483648"},
      {Real(1e20), "error i:2147483647"},  // written out in full, 21 digits
  };
  for (const auto& [xValue, expected] : cases)
    EXPECT_EQ(Press(xValue), Journal{expected}) << Show(xValue);
}

// The formula language's "!" is the same computation for a real X: the key and Factorial must
// agree on every X, the one limit both read included.
TEST_F(FactorialBlock, AgreesWithTheFormulaLanguagesFactorial) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const double x :
       {-3.0,         -1.0, -0.5,      -0.0,       0.0,
        0.5,          1.0,  2.5,       3.7,        2.9999999999999996,
        16.99,        17.0, 17.5,      18.0,       171.0,
        4294967301.0, 1e20, kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()}) {
    double value = 0.0;
    const bool computed = Factorial(x, value);
    result.got.clear();
    error.got.clear();
    Press(Real(x));
    ASSERT_EQ(result.got.size(), computed ? 1u : 0u) << x;
    EXPECT_EQ(error.got.size(), computed ? 0u : 1u) << x;
    if (computed) {
      EXPECT_EQ(AsReal(result.got.back()), value) << x;
    }
  }
}

TEST_F(FactorialBlock, ReadsXOncePerKey) {
  Press(Str("6"));
  Press(Str("40"));
  Press(Str("0"));
  EXPECT_EQ(reads.size(), 3u);
}

}  // namespace
}  // namespace juv::testing
