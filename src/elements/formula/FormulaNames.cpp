/*
 * Holds the table of names a formula may use and the arithmetic behind it. A lookup takes the name
 * packed into a 64-bit key, searches kKeys for it and uses the position found as the index into
 * kNames, so the two arrays must stay in step. The caller then runs the row's Apply, which returns
 * false when its arguments lie outside the domain and otherwise leaves the value in result.
 * IntegerPower serves both Power and PowerOfTen, and the super-square root builds on those two.
 * Both arrays are compile-time constants.
 */
#include "elements/formula/FormulaNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>

#include "core/Share.h"

namespace juv {

namespace {

using Arity = TFormulaArity;

// Doubles at or beyond 2^52 in magnitude have no fractional part left. round, frac and trunc take
// a quotient that large as already whole: rounding and truncating give x back, and its fraction
// is 0. Converting it to an integer would overflow.
constexpr double kNoFraction = 4503599627370496.0;

// The whole part of v, toward zero: 2.7 gives 2 and -2.7 gives -2.
double TruncTowardZero(double v) {
  return std::trunc(v);
}

// The nearest whole number, a half rounded away from zero: 2.5 gives 3 and -2.5 gives -3.
// "round" and the super-square root round this way, unlike "div" and "mod", which round their
// operands to even.
double RoundHalfAway(double v) {
  // Doubling what is left after the whole part carries it to 1 once it is at least a half: 2.5
  // leaves 0.5, doubled 1, giving 3, while 2.25 leaves 0.25, doubled 0.5, giving 2. Adding 0.5
  // before cutting would turn 0.49999999999999994 into 1, because that sum itself rounds up.
  const double whole = TruncTowardZero(v);
  return whole + TruncTowardZero(2 * (v - whole));
}

// |x| to the integer power m, by repeated squaring over the bits of m, in extended precision.
long double IntegerPower(long double x, std::uint32_t m) {
  long double power = 1.0L;
  // For m = 5, binary 101, power takes x, skips x^2 and takes x^4, which makes x^5. With m = 0 the
  // loop does not run and the result is 1.
  while (m != 0) {
    if (m & 1u) power *= x;
    m >>= 1;
    // Once the highest bit is used up, another square would go unused.
    if (m != 0) x *= x;
  }
  return power;
}

double PowerOfTen(std::int32_t exponent) {
  // A negative exponent is computed as a positive power and inverted once: -14 gives 1 / 10^14.
  // Multiplying 0.1 up instead would compound its binary rounding error.
  const long double p = IntegerPower(10.0L, static_cast<std::uint32_t>(std::abs(exponent)));
  return static_cast<double>(exponent < 0 ? 1.0L / p : p);
}

// The super-square root: the y with y^y = x. y^y is never below e^(-1/e), so below that there is
// nothing to find; the iterations are bounded as well, so a value that converges too slowly
// fails instead of hanging.
bool SuperSquareRoot(double x, double& result) {
  static const double kSmallestSelfPower = std::exp(-1.0 / std::exp(1.0));
  constexpr int kMaxPasses = 1000;
  constexpr int kMaxSteps = 100000;
  // The first test is negated so that NaN, for which >= is false, is refused too. The second is
  // the tighter bound, as e^(-1/e) lies slightly above 0.6922.
  if (!(x >= 0.6922) || x < kSmallestSelfPower) return false;

  const double logX = std::log(x);
  double y = std::sqrt(x);
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    double previous = y;
    // The tolerance follows the size of the estimate: 3 has the logarithm 0.48, cut to 0, so
    // epsilon is 1e-14, and 25 gets 1e-13. It is worked out anew in each pass because the starting
    // square root can be far from the answer.
    const double epsilon =
        PowerOfTen(static_cast<std::int32_t>(TruncTowardZero(std::log10(previous))) - 14);
    if (x >= 2) {
      // y^y = x means y * ln y = ln x, hence y^2 = y * ln x / ln y, the step taken here. For x =
      // 27 the estimate 3 gives sqrt(3 * 3.296 / 1.099) = 3 and stays put. With x at least 2 the
      // estimates stay above 1, so the divisor ln y does not reach 0.
      y = std::sqrt(previous * logX / std::log(previous));
    } else {
      // Below 2 the step is y = x^(1/y), written through reciprocals, and it starts from x instead
      // of the square root. For x = 1.5 it gives 1.310, 1.363, 1.347 and closes in on 1.350.
      y = x;
      int step = 0;
      do {
        if (++step > kMaxSteps) return false;
        previous = y;
        double root;
        if (!Power(1 / x, 1 / previous, root)) return false;
        y = 1 / root;
      } while (!(std::fabs(y - previous) < epsilon));
    }
    if (!std::isfinite(y)) return false;
    // After the inner loop, previous and y are its last two estimates, so that branch finishes
    // here in its first pass; the other branch may need several.
    if (std::fabs(y - previous) < epsilon) {
      // Rounding to a multiple of epsilon drops the last, unsettled digits. For y near 3 the
      // quotient is about 3e14, small enough for a double to still hold a fraction to round.
      result = RoundHalfAway(y / epsilon) * epsilon;
      return true;
    }
  }
  return false;
}

// sign and its short name sgn.
bool Sign(double x, double, double, double& result) {
  // Negative zero and NaN are neither below nor above 0, so both give 0.
  result = x < 0 ? -1.0 : (x > 0 ? 1.0 : 0.0);
  return true;
}

// Every name, one row each, sorted by name. A function's lambda gets (x, y, angle factor, result)
// as TFormulaFunction describes.
constexpr TFormulaNameEntry kNames[] = {
    {.Name = "abs",
     .Gives = "absolute value",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           result = x < 0 ? -x : x;
           return true;
         }},
    {.Name = "arcch",
     .Gives = "inverse hyperbolic cosine",
     .FailsWhen = "x < 1",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           if (x < 1) return false;
           result = std::log(x + std::sqrt(x * x - 1));
           return true;
         }},
    {.Name = "arccos",
     .Gives = "inverse cosine",
     .FailsWhen = "x is below −1 or above 1",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double f, double& result) {
           if (x > 1 || x < -1) return false;
           // The range check keeps the root real, and dividing by f turns radians into the current
           // angle unit. For x = -1 this is atan2(0, -1) = pi, or 180 in degree mode.
           result = std::atan2(std::sqrt(1 - x * x), x) / f;
           return true;
         }},
    {.Name = "arcctg",
     .Gives = "inverse cotangent, from 0° to 180° (0 to π)",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double f, double& result) {
           // A first operand of 1 keeps the angle between 0 and pi: x = -1 gives 135°, where the
           // arctangent of 1 / x would give -45°. x = 0 gives 90° without a division.
           result = std::atan2(1.0, x) / f;
           return true;
         }},
    {.Name = "arccth",
     .Gives = "inverse hyperbolic cotangent",
     .FailsWhen = "−1 ≤ x ≤ 1",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           if (x >= -1 && x <= 1) return false;
           // Outside -1 to 1 the quotient is positive, as the logarithm needs: x = 2 gives ln(3) /
           // 2, about 0.549.
           result = std::log((x + 1) / (x - 1)) / 2;
           return true;
         }},
    {.Name = "arcsh",
     .Gives = "inverse hyperbolic sine",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           result = std::log(x + std::sqrt(x * x + 1));
           return true;
         }},
    {.Name = "arcsin",
     .Gives = "inverse sine",
     .FailsWhen = "x is below −1 or above 1",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double f, double& result) {
           if (x > 1 || x < -1) return false;
           // atan2 takes sine and cosine apart, so x = 1, where the cosine is 0, gives 90° without
           // a division by 0.
           result = std::atan2(x, std::sqrt(1 - x * x)) / f;
           return true;
         }},
    {.Name = "arctg",
     .Gives = "inverse tangent, from −90° to 90° (−π/2 to π/2)",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double f, double& result) {
           result = std::atan2(x, 1.0) / f;
           return true;
         }},
    {.Name = "arcth",
     .Gives = "inverse hyperbolic tangent",
     .FailsWhen = "x ≤ −1 or x ≥ 1",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           if (x >= 1 || x <= -1) return false;
           result = std::log((1 + x) / (1 - x)) / 2;
           return true;
         }},
    {.Name = "atan",
     .Args = "y,x",
     .Gives = "the angle of the point (x, y), from −180° to 180° (−π to π)",
     .FailsWhen = "never",
     .Arity = Arity::Two,
     .Apply =
         [](double x, double y, double f, double& result) {
           // The lambda's x is the call's first argument, which is the point's y coordinate:
           // atan(1,0) gives 90°.
           result = std::atan2(x, y) / f;
           return true;
         }},
    {.Name = "c",
     .Gives = "the speed of light in metres per second",
     .Arity = Arity::Constant,
     .Value = 299792458.0},
    {.Name = "ch",
     .Gives = "hyperbolic cosine",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           const double t = std::exp(x);
           result = (t + 1 / t) / 2;
           return true;
         }},
    {.Name = "cos",
     .Gives = "cosine",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double f, double& result) {
           result = std::cos(x * f);
           return true;
         }},
    {.Name = "ctg",
     .Gives = "cotangent",
     .FailsWhen = "the sine of x is exactly 0",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double f, double& result) {
           const double s = std::sin(x * f);
           // Only a sine of exactly 0 would divide by 0, so there is no tolerance around it.
           if (s == 0) return false;
           result = std::cos(x * f) / s;
           return true;
         }},
    {.Name = "cth",
     .Gives = "hyperbolic cotangent",
     .FailsWhen = "x = 0",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           if (x == 0) return false;
           const double t = std::exp(2 * x);
           result = (t + 1) / (t - 1);
           return true;
         }},
    {.Name = "e", .Arity = Arity::Constant, .Value = 2.718281828459045},
    {.Name = "exp",
     .Gives = "e to the power x",
     .FailsWhen = "the result is too large",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           result = std::exp(x);
           return true;
         }},
    {.Name = "frac",
     .Args = "x|x,s",
     .Gives = "what `trunc` cuts off: x minus `trunc(x)`, or x minus `trunc(x,s)`",
     .FailsWhen = "s = 0",
     .Arity = Arity::OneOrTwo,
     .Apply =
         [](double x, double y, double, double& result) {
           if (y == 0) return false;
           const double v = x / y;
           // The fraction is scaled back by the step: frac(7.5,2) has the quotient 3.75, keeps
           // 0.75 and gives 1.5. The sign follows x, so frac(-2.5) gives -0.5.
           result = std::fabs(v) < kNoFraction ? (v - TruncTowardZero(v)) * y : 0.0;
           return true;
         }},
    {.Name = "lg",
     .Gives = "logarithm to base 10",
     .FailsWhen = "x ≤ 0",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           if (x <= 0) return false;
           result = std::log10(x);
           return true;
         }},
    {.Name = "ln",
     .Gives = "natural logarithm",
     .FailsWhen = "x ≤ 0",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           if (x <= 0) return false;
           result = std::log(x);
           return true;
         }},
    // log(base, value). A base that is not positive fails before the value is even read; base 1
    // would divide by log2(1) = 0.
    {.Name = "log",
     .Args = "b,x",
     .Gives = "logarithm of x to base b",
     .FailsWhen = "b ≤ 0, b = 1, x ≤ 0",
     .Arity = Arity::Two,
     .Apply =
         [](double x, double y, double, double& result) {
           // Here x is the base and y the value: log(2,8) gives 3 / 1 = 3.
           if (x <= 0 || y <= 0 || x == 1) return false;
           result = std::log2(y) / std::log2(x);
           return true;
         },
     .RefusesFirst = [](double x) { return x <= 0; }},
    {.Name = "max",
     .Args = "x,...",
     .Gives = "the largest of one or more numbers",
     .FailsWhen = "never",
     .Arity = Arity::OneOrMore,
     .Apply =
         [](double x, double y, double, double& result) {
           // Folded over a list, the running result comes in as x: max(3,7,5) takes 7 from the
           // first pair and keeps it against 5.
           result = x < y ? y : x;
           return true;
         }},
    {.Name = "min",
     .Args = "x,...",
     .Gives = "the smallest of one or more numbers",
     .FailsWhen = "never",
     .Arity = Arity::OneOrMore,
     .Apply =
         [](double x, double y, double, double& result) {
           result = x > y ? y : x;
           return true;
         }},
    {.Name = "pi", .Arity = Arity::Constant, .Value = 3.141592653589793},
    {.Name = "round",
     .Args = "x|x,s",
     .Gives = "x rounded to a whole number, or to a multiple of s; halves away from zero",
     .FailsWhen = "s = 0",
     .Arity = Arity::OneOrTwo,
     .Apply =
         [](double x, double y, double, double& result) {
           if (y == 0) return false;
           const double v = x / y;
           // round(7,4) has the quotient 1.75, which rounds to 2 and gives 8. A negative step
           // gives the same, since its sign cancels. A quotient already whole returns x itself,
           // sparing it the rounding of a division and a multiplication.
           result = std::fabs(v) < kNoFraction ? RoundHalfAway(v) * y : x;
           return true;
         }},
    {.Name = "sgn",
     .Gives = "−1, 0 or 1, as x is negative, zero or positive",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply = Sign},
    {.Name = "sh",
     .Gives = "hyperbolic sine",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           const double t = std::exp(x);
           result = (t - 1 / t) / 2;
           return true;
         }},
    {.Name = "sign",
     .Gives = "−1, 0 or 1, as x is negative, zero or positive",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply = Sign},
    {.Name = "sin",
     .Gives = "sine",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double f, double& result) {
           result = std::sin(x * f);
           return true;
         }},
    {.Name = "sqr",
     .Gives = "x squared",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           result = x * x;
           return true;
         }},
    {.Name = "sqrt",
     .Gives = "square root",
     .FailsWhen = "x < 0",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           if (x < 0) return false;
           result = std::sqrt(x);
           return true;
         }},
    {.Name = "ssqrt",
     .Gives = "super square root: the y with y^y = x (for x below 1, the larger of the two)",
     .FailsWhen = "x < 0.6922 (y^y is never smaller)",
     .Arity = Arity::One,
     .Apply = [](double x, double, double, double& result) { return SuperSquareRoot(x, result); }},
    {.Name = "tg",
     .Gives = "tangent",
     .FailsWhen = "the cosine of x is exactly 0",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double f, double& result) {
           const double c = std::cos(x * f);
           // In degree mode the cosine of 90 comes out near 6e-17, not 0, so tg(90) gives a very
           // large number instead of failing.
           if (c == 0) return false;
           result = std::sin(x * f) / c;
           return true;
         }},
    {.Name = "th",
     .Gives = "hyperbolic tangent",
     .FailsWhen = "never",
     .Arity = Arity::One,
     .Apply =
         [](double x, double, double, double& result) {
           const double t = std::exp(2 * x);
           result = (t - 1) / (t + 1);
           return true;
         }},
    {.Name = "trunc",
     .Args = "x|x,s",
     .Gives = "x cut toward zero to a whole number, or to a multiple of s",
     .FailsWhen = "s = 0",
     .Arity = Arity::OneOrTwo,
     .Apply =
         [](double x, double y, double, double& result) {
           if (y == 0) return false;
           const double v = x / y;
           // trunc(7.5,2) has the quotient 3.75, cut to 3, and gives 6.
           result = std::fabs(v) < kNoFraction ? TruncTowardZero(v) * y : x;
           return true;
         }},
};

constexpr bool NameLess(const TFormulaNameEntry& a, const TFormulaNameEntry& b) {
  return a.Name < b.Name;
}
// A row added out of order stops the build here, before the binary search could miss names.
static_assert(std::is_sorted(std::begin(kNames), std::end(kNames), NameLess));

// The keys of the table's names, in the same order: FindFormulaName searches them by halves.
constexpr auto kKeys = [] {
  std::array<std::uint64_t, std::size(kNames)> keys{};
  // A short name leaves its low bytes 0, so "c" sorts before "ch" in the keys just as it does in
  // the table.
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = FormulaNameKey(kNames[i].Name);
  return keys;
}();
// Strictly ascending from a key above 0: every name is at most 8 bytes long and has a key of its
// own.
static_assert(kKeys.front() != 0 && std::adjacent_find(kKeys.begin(), kKeys.end(),
                                                       std::greater_equal<>()) == kKeys.end());

}  // namespace

// The span views a static table, so it and the entries stay valid for the whole run.
std::span<const TFormulaNameEntry> FormulaNames() {
  return kNames;
}

const TFormulaNameEntry* FindFormulaName(std::uint64_t key) {
  const auto it = std::lower_bound(kKeys.begin(), kKeys.end(), key);
  // lower_bound gives the first key not below the one sought, which may belong to another name or
  // lie past the end, so equality is checked as well. Key 0 stands for an empty or too long name.
  if (key == 0 || it == kKeys.end() || *it != key) return nullptr;
  return &kNames[static_cast<std::size_t>(it - kKeys.begin())];
}

bool Factorial(double x, double& result) {
  // The key converts X's text, and a real's text is FormatReal's; ParseInteger stops at the point.
  const std::int32_t n = ParseInteger(FormatReal(x));
  // The upper limit also catches numbers too large for 32 bits, which arrive here as the largest
  // integer.
  if (n < 0 || n > kLargestFactorial) return false;
  // Starting from 1 gives 0! = 1! = 1 without entering the loop; n = 4 gives 2 * 3 * 4 = 24.
  double product = 1;
  for (std::int32_t i = 2; i <= n; ++i) product *= i;
  result = product;
  return true;
}

bool Power(double x, double y, double& result) {
  // This comes before the test for x = 0, so 0^0 gives 1 instead of failing.
  if (y == 0) {
    result = 1;
    return true;
  }
  // Zero is settled here because the paths below would divide by it or take its logarithm.
  if (x == 0) {
    result = 0;
    return y > 0;
  }
  // Whole exponents go by multiplication, which lets the base be negative: (-2)^3 gives -8. The
  // bound keeps the conversion to 32 bits in range. For a negative y the positive power is
  // inverted before narrowing to double, so 2^-2 is 1 / 4.
  if (y == TruncTowardZero(y) && std::fabs(y) <= 2147483647.0) {
    const long double p = IntegerPower(x, static_cast<std::uint32_t>(std::fabs(y)));
    result = static_cast<double>(y < 0 ? 1.0L / p : p);
    return true;
  }
  // Fractional exponents need the logarithm, and so a positive base; whole exponents past the
  // bound above come here too.
  if (x > 0) {
    result = std::exp(y * std::log(x));
    return true;
  }
  // What ends here includes a negative base with a fractional exponent, such as (-8)^0.5.
  return false;
}

}  // namespace juv
