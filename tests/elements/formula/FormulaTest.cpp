// The formula language: tokens, grammar, operators, failures and their codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FormulaRows.h"
#include "elements/formula/Formula.h"

namespace juv {
namespace {

using namespace juv::testing;

// An evaluator's argument services with the rows' values.
class TestArguments final : public TFormulaArguments {
 public:
  std::int32_t Count() override { return 2; }
  double Previous() override { return kPrevious; }
  bool Read(std::int32_t k, double& value) override {
    value = kArguments[k - 1];
    return true;
  }
  bool ReadIndexed(std::int32_t, double index, double& value) override {
    value = 10 * index;
    return true;
  }
  double AngleFactor() override { return 1.0; }
};

TEST(FormulaLanguage, Values) {
  RunValues({
      {"1+2*3", 7},
      {"2^3^2", 64},
      {"-2^2", 4},
      {"2*(-3)", -6},
      {"7 div 2", 3},
      {"-7 mod 2", -1},
      {"7 mod -2", 1},
      {"7.5 div 2", 4},  // 7.5 rounds to 8: ties go to even
      {"7 div -2", -3},  // a sign after a name is no operator
      {"3@3", 5},        // the O key: equal operands give x + 2 ...
      {"2@5", 6},        // ... others the larger plus 1
      {"5@2", 6},
      {"10~3", 9},  // the D key: x - 1 while y + 2 stays below x
      {":4", 0.25},
      {"8:2", 4},
      {"0^0", 1},
      {"0^3", 0},
      {"(-2)^3", -8},
      {"2^(-2)", 0.25},
      {"4^0.5", 2},
      {"2 e3", 2000},
      {"2.5 E - 1", 0.25},
      {".5", 0.5},
      {"5.", 5},
      {"PI", kPi},
      {"pI*2", 2 * kPi},
      {"% 1", 3},
      {"%1+%2*%1", 15},
      {"%2(1+1)", 20},
      {"%1(0.5)^2", 25},
      {"%0", kPrevious},
      {"%0001", 3},
      {"+\t5", 5},
      {"1-2-3", -4},
      {"12/4/3", 1},
      {"1+2\x01garbage", 3},  // the end marker ends every scan
      // Integer literals keep their exact value beyond 32 bits.
      {"3000000000+1", 3000000001.0},
      {"4294967296", 4294967296.0},
      {"2147483648", 2147483648.0},
      {"9007199254740992", 9007199254740992.0},
      // The one 64-bit quotient that does not fit: -2^63 div -1.
      {"(-2^63) div -1", 9223372036854775808.0},
      {"(-2^63) mod -1", 0},
  });
}

TEST(FormulaLanguage, Errors) {
  RunErrors({
      {"2*-3", 0},
      {"2^-1", 0},
      {"5--1", 0},
      {"--5", 0},
      {"7 div 0.4", 1},
      {"7 mod 0", 1},
      {"7 div2", 0},
      {"5~3", 1},
      {"1/0", 1},
      {"1:0", 1},
      {":0", 1},
      {"(-8)^(1/3)", 1},
      {"0^(-1)", 1},
      {"0^-1", 0},
      {"2e", 0},
      {"2 e", 0},
      {".", 0},
      {"..5", 0},
      {"%3", 0},
      {"%", 0},
      {"%x", 0},
      {"%1.5", 0},
      {"%4294967297", 0},  // k must fit in 32 bits
      {"%99999999999999999999", 0},
      {"%1(2", 0},
      {"1 2", 0},
      {"(1/0+2)", 1},
      {"", 0},
      {"   ", 0},
      {"(1+2", 0},
      {"1+2)", 0},
      {"1+", 0},
      {"*2", 0},
      {"1,2", 0},
      {"2 # 3", 0},
      {"unknown(1)", 0},
      {"x", 0},
      // Every value must be finite: overflow and invalid operations fail as values.
      {"1e308*10", 1},
      {"1e308+1e308", 1},
      {"-1e308-1e308", 1},
      {"1e308/1e-308", 1},
      {"1e999", 1},
      {"10^400", 1},
      {":1e-320", 1},
      {"1e300 div 7", 1},
      {"1e20 mod 3", 1},
  });
}

TEST(FormulaLanguage, FiniteChecksLeaveSmallValuesAlone) {
  RunValues({
      {"0.5^2000", 0},
      {"2^0.5^2", 2, 1e-15},
      {"10^(-400)", 0},
      {"1e-320*1e-10", 0},
      {"2^1023*1.5", std::ldexp(1.5, 1023)},
  });
}

// "!" computes what the x! key does: its operand cut to the whole number its text begins with,
// n! for n from 0 to 17, an error for any other n.
TEST(FormulaLanguage, FactorialIsTheKeys) {
  RunValues({
      {"5!", 120},
      {"0!", 1},
      {"17!", 355687428096000.0},
      {"2^3!", 64},  // tighter than "^" ...
      {"3!^2", 36},
      {"-3!", -6},  // ... and than the sign
      {"(2+1)!", 6},
      {"%1!", 6},
      {"sqrt(9)!", 6},
      {"3!-1", 5},  // a sign after "!" is an operator
      {"3 ! * 2", 12},
      {"2.5!", 2},  // the digits before the point, no rounding
      {"3.7!", 6},
      {"(-0.5)!", 1},     // "-0.5" begins with -0
      {"(3-1e-15)!", 6},  // its text, to fifteen digits, is "3"
  });
  RunErrors({
      {"171!", 1},
      {"18!", 1},
      {"(-3)!", 1},
      {"(-1)!", 1},
      {"(2^32+5)!", 1},  // beyond 32 bits: out of range, not 5!
      {"1e999!", 1},
      {"5!!", 0},  // not (5!)!: elsewhere "!!" is the double factorial
      {"171!!", 0},
      {"(5!!)", 0},
      {"!", 0},
      {"!5", 0},
      {"2*-3!", 0},
  });
}

TEST(FormulaLanguage, NamesAreLowerCasedAndHighBytesKept) {
  RunValues({{"SQRT(9)", 3}, {"Max(1,2)", 2}});
  RunErrors({{"\xC0x", 0}, {"s\xE9n(1)", 0}, {"sqrt\xC0(1)", 0}});
}

// The first failure stops the scan: an argument to its right is never read.
TEST(FormulaLanguage, FailureStopsTheScan) {
  struct CountingArguments final : TFormulaArguments {
    int reads = 0;
    std::int32_t Count() override { return 1; }
    double Previous() override { return 0; }
    bool Read(std::int32_t, double& v) override {
      ++reads;
      v = 1;
      return true;
    }
    bool ReadIndexed(std::int32_t, double, double& v) override {
      ++reads;
      v = 1;
      return true;
    }
    double AngleFactor() override { return 1; }
  };
  for (const char* formula : {"1/0+%1", "log(-2,%1)", "(1/0)*%1(2)", "1 2+%1", "1e999+%1"}) {
    CountingArguments arguments;
    TFormula f;
    f.SetText(formula);
    double value = -7;
    EXPECT_FALSE(f.Evaluate(arguments, value)) << formula;
    EXPECT_EQ(value, -7) << formula;
    EXPECT_EQ(arguments.reads, 0) << formula;
  }
}

TEST(FormulaLanguage, ArgumentFailuresAreValueErrors) {
  struct FailingArguments final : TFormulaArguments {
    std::int32_t Count() override { return 2; }
    double Previous() override { return 0; }
    bool Read(std::int32_t, double&) override { return false; }
    bool ReadIndexed(std::int32_t, double, double&) override { return false; }
    double AngleFactor() override { return 1; }
  };
  for (const char* formula : {"%1", "1+%2", "%1(0)", "%2(%1)"}) {
    FailingArguments arguments;
    TFormula f;
    f.SetText(formula);
    double value;
    EXPECT_FALSE(f.Evaluate(arguments, value)) << formula;
    EXPECT_EQ(f.ErrorCode(), TFormula::ErrorValue) << formula;
  }
}

std::string Repeat(const std::string& piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

TEST(FormulaLanguage, NestingIsBounded) {
  const int limit = TFormula::kMaxNesting;
  RunValues({
      {Repeat("(", limit) + "1" + Repeat(")", limit), 1},
      {Repeat("abs(", limit) + "-1" + Repeat(")", limit), 1},
      {Repeat("%1(", limit) + "0" + Repeat(")", limit), 0},
  });
  RunErrors({
      {Repeat("(", limit + 1) + "1" + Repeat(")", limit + 1), 0},
      {Repeat("sqrt(", limit + 1) + "1" + Repeat(")", limit + 1), 0},
      {Repeat("(", 1000000), 0},
      {Repeat("-(", 100000), 0},
  });
}

TEST(FormulaLanguage, LongFormulasWork) {
  // Far beyond what a 16-bit scan position could reach.
  RunValues({
      {"1" + Repeat("+1", 40000), 40001},
      {Repeat(" ", 70000) + "2" + Repeat(" ", 70000), 2},
      {"max(" + Repeat("1,", 30000) + "7)", 7},
  });
}

TEST(FormulaLanguage, TextCanChangeBetweenEvaluations) {
  TFormula f;
  TestArguments arguments;
  double value = 0;
  f.SetText("1+1");
  ASSERT_TRUE(f.Evaluate(arguments, value));
  EXPECT_EQ(value, 2);
  f.SetText("2*%2");
  ASSERT_TRUE(f.Evaluate(arguments, value));
  EXPECT_EQ(value, 8);
  EXPECT_EQ(f.Text(), "2*%2");
  f.SetText("(");
  EXPECT_FALSE(f.Evaluate(arguments, value));
  EXPECT_EQ(value, 8);
}

}  // namespace
}  // namespace juv
