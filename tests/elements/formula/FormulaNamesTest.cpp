// The formula's constants and functions: the name table's own invariants, then every function
// through the formula tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FormulaRows.h"
#include "elements/formula/FormulaNames.h"

namespace juv {
namespace {

using namespace juv::testing;

TEST(FormulaNames, TableInvariants) {
  const auto names = FormulaNames();
  std::map<TFormulaFunction, std::set<std::string_view>> namesOf;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const TFormulaNameEntry& entry = names[i];
    SCOPED_TRACE(std::string(entry.Name));
    if (i > 0) {
      EXPECT_LT(names[i - 1].Name, entry.Name);  // sorted, no duplicates
    }
    ASSERT_FALSE(entry.Name.empty());
    EXPECT_LE(entry.Name.size(), 8u);  // longer names have no key
    for (const char c : entry.Name) EXPECT_TRUE(c >= 'a' && c <= 'z');
    EXPECT_NE(entry.Name, "div");  // operators, not names
    EXPECT_NE(entry.Name, "mod");
    // A constant has a value and nothing to call; a function has its work and no value.
    if (entry.Arity == TFormulaArity::Constant) {
      EXPECT_TRUE(std::isfinite(entry.Value) && entry.Value != 0);
      EXPECT_EQ(entry.Apply, nullptr);
    } else {
      EXPECT_EQ(entry.Value, 0.0);
      ASSERT_NE(entry.Apply, nullptr);
      namesOf[entry.Apply].insert(entry.Name);
    }
    // Only a call whose second argument is required can refuse its first before reading it.
    if (entry.Arity != TFormulaArity::Two) {
      EXPECT_EQ(entry.RefusesFirst, nullptr);
    }
    EXPECT_EQ(FindFormulaName(entry.Name), &entry);
  }
  // Each function has one name, except sign, which also answers to sgn.
  for (const auto& [apply, shared] : namesOf) {
    if (shared.size() > 1) {
      EXPECT_EQ(shared, (std::set<std::string_view>{"sgn", "sign"}));
    }
  }
}

TEST(FormulaNames, LookupMissesWhatIsNotThere) {
  for (const char* name :
       {"", "a", "zz", "sinx", "si", "div", "mod", "sqrt ", "arccoshxy", "abs\xC0", "\xC0"})
    EXPECT_EQ(FindFormulaName(name), nullptr) << name;
  // The token reader lower-cases names; the lookup does the same on its own.
  EXPECT_EQ(FindFormulaName("PI"), FindFormulaName("pi"));
  ASSERT_NE(FindFormulaName("ArcSin"), nullptr);
  EXPECT_EQ(FindFormulaName("ArcSin")->Name, "arcsin");
  // Keys order like the names, and only names of up to 8 bytes have one.
  EXPECT_LT(FormulaNameKey("arcch"), FormulaNameKey("arccos"));
  EXPECT_LT(FormulaNameKey("c"), FormulaNameKey("ch"));
  EXPECT_NE(FormulaNameKey("abcdefgh"), 0u);
  EXPECT_EQ(FormulaNameKey("abcdefghi"), 0u);
}

constexpr double kTight = 1e-12;

// At least one row for every name of the table (see EveryNameHasAValueRow).
const std::vector<ValueRow> kFunctionValues = {
    {"pi", kPi},
    {"e", 2.718281828459045},
    {"c", 299792458},
    {"2*e", 2 * 2.718281828459045},
    {"sin(0)", 0},
    {"cos(0)", 1},
    {"cos(60)", 0.5, 1e-15, Degrees},
    {"cos(pi/3)", 0.5, 1e-15, Radians},
    {"sin(90)", 1, 1e-15, Degrees},
    {"tg(45)", 1, 1e-15, Degrees},
    {"ctg(45)", 1, 1e-15, Degrees},
    // The cosine of the converted angle is not exactly 0.
    {"tg(90)", 1.633123935319537e16, 1e15, Degrees},
    {"arctg(1)", 45, kTight, Degrees},
    {"arctg(1)", kPi / 4, kTight, Radians},
    {"arcctg(0)", 90, kTight, Degrees},
    {"arcctg(-1)", 135, kTight, Degrees},
    {"atan(1,-1)", 135, kTight, Degrees},
    {"atan(-1,-1)", -135, kTight, Degrees},
    {"arcsin(1)", 90, kTight, Degrees},
    {"arccos(-1)", kPi, kTight, Radians},
    {"arccos(0.5)", 60, kTight, Degrees},
    {"ch(0)", 1},
    {"sh(1)", 1.1752011936438014, kTight},
    {"th(1)", 0.7615941559557649, kTight},
    {"th(-1000)", -1},
    {"cth(1)", 1.3130352854993312, kTight},
    {"arcch(1)", 0},
    {"arcsh(1)", 0.881373587019543, kTight},
    {"arcth(0.5)", 0.5493061443340549, kTight},
    {"arccth(2)", 0.5493061443340549, kTight},
    {"log(2,8)", 3},
    {"log(10,0.001)", -3, kTight},
    {"lg(1000)", 3, kTight},
    {"ln(e)", 1, kTight},
    {"exp(0)", 1},
    {"sqr(-3)", 9},
    {"sqrt(4)", 2},
    {"SQRT(9)", 3},
    {"abs(-2.5)", 2.5},
    {"sign(-0.5)", -1},
    {"sgn(0)", 0},
    {"sign(7)", 1},
    {"round(2.5)", 3},
    {"round(-2.5)", -3},
    {"round(2.4999)", 2},
    {"round(8,5)", 10},
    {"round(0.375,0.25)", 0.5},
    {"frac(-7.5)", -0.5},
    {"frac(7,5)", 2, kTight},
    {"trunc(17,5)", 15},
    {"trunc(-2.7)", -2},
    {"min(3,1,2)", 1},
    {"max(3)", 3},
    {"max(1,2,3,4,5,6,7,8)", 8},
    {"min(%2,%1)", 3},
    {"ssqrt(4)", 2},
    {"ssqrt(27)", 3},
    {"ssqrt(1)", 1},
    {"ssqrt(2)", 1.559610469462369, kTight},
    {"ssqrt(0.8)", 0.73953365001071, 1e-13},
    {"ssqrt(1e300)", 139.8225198123926, 1e-10},
    {"ssqrt(0.6922007)", 0.368156970914, 1e-5},  // slow, but within the bound
    // A quotient with no fractional part left is already whole.
    {"round(1e20)", 1e20},
    {"trunc(1e20)", 1e20},
    {"frac(1e20)", 0},
    {"round(-1e300,1e-300)", -1e300},  // the quotient overflows
    {"trunc(1e300,1e-300)", 1e300},
    {"frac(1e300,1e-300)", 0},
    {"round(4503599627370495.5)", 4503599627370496.0},
    {"round(%1,0.000000000000001)", 3.0000000000000004},
};

TEST(FormulaFunctions, Values) {
  RunValues(kFunctionValues);
}

// A name is tried by a row that is the constant itself or that calls the function first thing.
TEST(FormulaFunctions, EveryNameHasAValueRow) {
  for (const TFormulaNameEntry& entry : FormulaNames()) {
    const std::string name(entry.Name);
    const std::string call = name + "(";
    const bool tried =
        std::any_of(kFunctionValues.begin(), kFunctionValues.end(), [&](const ValueRow& row) {
          std::string formula = row.formula;
          for (char& c : formula)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          return entry.Arity == TFormulaArity::Constant ? formula == name
                                                        : formula.rfind(call, 0) == 0;
        });
    EXPECT_TRUE(tried) << name;
  }
}

// The user's guide's tables are written from the rows: a function says what it gives and when it
// fails ("never" included); a constant fails never, and its note is optional.
TEST(FormulaFunctions, EveryFunctionSaysWhatItGivesAndWhenItFails) {
  for (const TFormulaNameEntry& entry : FormulaNames()) {
    if (entry.Arity == TFormulaArity::Constant) {
      EXPECT_TRUE(entry.FailsWhen.empty()) << entry.Name;
      continue;
    }
    EXPECT_FALSE(entry.Gives.empty()) << entry.Name;
    EXPECT_FALSE(entry.FailsWhen.empty()) << entry.Name;
    EXPECT_FALSE(entry.Args.empty()) << entry.Name;
  }
}

TEST(FormulaFunctions, Errors) {
  RunErrors({
      {"arcsin(2)", 1},
      {"arccos(-1.5)", 1},
      {"ctg(0)", 1},
      {"cth(0)", 1},
      {"arcch(0.5)", 1},
      {"arcth(1)", 1},
      {"arccth(1)", 1},
      {"arccth(0)", 1},
      {"log(-2,8)", 1},
      {"log(-2,)", 1},  // the value after a failed base is not even read
      {"log(2)", 0},
      {"log(2,0)", 1},
      {"log(1,5)", 1},
      {"log(1,1)", 1},
      {"lg(0)", 1},
      {"ln(0)", 1},
      {"ln(-1)", 1},
      {"sqrt(-1)", 1},
      {"sqrt(-1,2)", 1},  // the work fails before the ")" is looked for
      {"sqrt(4,2)", 0},
      {"sin 1", 0},
      {"sin(1", 0},
      {"sin()", 0},
      {"atan(1)", 0},
      {"atan(1 2)", 0},
      {"max(1,)", 0},
      {"pi(2)", 0},
      {"2 e", 0},
      {"round(7,0)", 1},
      {"frac(7,0)", 1},
      {"trunc(7,0)", 1},
      {"round(1,2,3)", 0},
      {"ssqrt(0.5)", 1},
      {"ssqrt(-1)", 1},
      // No y with y^y below e^(-1/e): the iteration would never settle.
      {"ssqrt(0.6922)", 1},
      {"ssqrt(0.69220062)", 1},
      // Results beyond the double range fail as values.
      {"exp(1000)", 1},
      {"ch(1000)", 1},
      {"ch(-1000)", 1},
      {"sh(1000)", 1},
      {"th(1000)", 1},
      {"sqr(1e200)", 1},
      {"arcch(1e300)", 1},
      {"exp(1000)+%1", 1},
  });
}

TEST(FormulaFunctions, TangentOfZeroIsNoFailure) {
  // tg fails only where the cosine is exactly 0, which a double angle never reaches.
  RunValues({{"tg(0)", 0}, {"tg(pi/2)", 1.633123935319537e16, 1e15, Radians}});
}

TEST(FormulaFunctions, PowerRules) {
  struct Row {
    double x, y;
    bool ok;
    double expected;
  };
  const Row rows[] = {
      {0, 0, true, 1},
      {0, 5, true, 0},
      {0, -1, false, 0},
      {-2, 3, true, -8},
      {-2, -2, true, 0.25},
      {-8, 1.0 / 3, false, 0},
      {2, 0.5, true, std::sqrt(2.0)},
      {10, 22, true, 1e22},
  };
  for (const Row& row : rows) {
    double result = -1;
    EXPECT_EQ(Power(row.x, row.y, result), row.ok) << row.x << "^" << row.y;
    if (row.ok) {
      EXPECT_DOUBLE_EQ(result, row.expected);
    }
  }
}

}  // namespace
}  // namespace juv
