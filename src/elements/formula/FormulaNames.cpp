#include "elements/formula/FormulaNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace juv {

namespace {

using Id = TFormulaNameId;
using Arity = TFormulaArity;

constexpr std::array<TFormulaNameEntry, 35> kNames = {{
    {"abs", Id::Abs, Arity::One, 0.0},
    {"arcch", Id::ArcCh, Arity::One, 0.0},
    {"arccos", Id::ArcCos, Arity::One, 0.0},
    {"arcctg", Id::ArcCtg, Arity::One, 0.0},
    {"arccth", Id::ArcCth, Arity::One, 0.0},
    {"arcsh", Id::ArcSh, Arity::One, 0.0},
    {"arcsin", Id::ArcSin, Arity::One, 0.0},
    {"arctg", Id::ArcTg, Arity::One, 0.0},
    {"arcth", Id::ArcTh, Arity::One, 0.0},
    {"atan", Id::Atan, Arity::Two, 0.0},
    {"c", Id::C, Arity::Constant, 299792458.0},
    {"ch", Id::Ch, Arity::One, 0.0},
    {"cos", Id::Cos, Arity::One, 0.0},
    {"ctg", Id::Ctg, Arity::One, 0.0},
    {"cth", Id::Cth, Arity::One, 0.0},
    {"e", Id::E, Arity::Constant, 2.718281828459045},
    {"exp", Id::Exp, Arity::One, 0.0},
    {"frac", Id::Frac, Arity::OneOrTwo, 0.0},
    {"lg", Id::Lg, Arity::One, 0.0},
    {"ln", Id::Ln, Arity::One, 0.0},
    {"log", Id::Log, Arity::Two, 0.0},
    {"max", Id::Max, Arity::OneOrMore, 0.0},
    {"min", Id::Min, Arity::OneOrMore, 0.0},
    {"pi", Id::Pi, Arity::Constant, 3.141592653589793},
    {"round", Id::Round, Arity::OneOrTwo, 0.0},
    {"sgn", Id::Sign, Arity::One, 0.0},
    {"sh", Id::Sh, Arity::One, 0.0},
    {"sign", Id::Sign, Arity::One, 0.0},
    {"sin", Id::Sin, Arity::One, 0.0},
    {"sqr", Id::Sqr, Arity::One, 0.0},
    {"sqrt", Id::Sqrt, Arity::One, 0.0},
    {"ssqrt", Id::SSqrt, Arity::One, 0.0},
    {"tg", Id::Tg, Arity::One, 0.0},
    {"th", Id::Th, Arity::One, 0.0},
    {"trunc", Id::Trunc, Arity::OneOrTwo, 0.0},
}};

constexpr bool NameLess(const TFormulaNameEntry& a, const TFormulaNameEntry& b) {
  return a.Name < b.Name;
}
static_assert(std::is_sorted(kNames.begin(), kNames.end(), NameLess));

// The keys of the table's names, in the same order: FindFormulaName searches them by halves.
constexpr std::array<std::uint64_t, kNames.size()> kKeys = [] {
  std::array<std::uint64_t, kNames.size()> keys{};
  for (std::size_t i = 0; i < kNames.size(); ++i) keys[i] = FormulaNameKey(kNames[i].Name);
  return keys;
}();
static_assert(std::is_sorted(kKeys.begin(), kKeys.end()));

// Doubles at or beyond 2^52 in magnitude have no fractional part left.
constexpr double kNoFraction = 4503599627370496.0;

// The whole part of v, toward zero: 2.7 gives 2 and -2.7 gives -2.
double TruncTowardZero(double v) {
  return std::trunc(v);
}

// The nearest whole number, a half rounded away from zero: 2.5 gives 3 and -2.5 gives -3.
// "round" and the super-square root round this way, unlike "div" and "mod", which round their
// operands to even.
double RoundHalfAway(double v) {
  const double whole = TruncTowardZero(v);
  return whole + TruncTowardZero(2 * (v - whole));
}

// |x| to the integer power m, by repeated squaring over the bits of m, in extended precision.
long double IntegerPower(long double x, std::uint32_t m) {
  long double power = 1.0L;
  while (m != 0) {
    if (m & 1u) power *= x;
    m >>= 1;
    if (m != 0) x *= x;
  }
  return power;
}

double PowerOfTen(std::int32_t exponent) {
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
  if (!(x >= 0.6922) || x < kSmallestSelfPower) return false;

  const double logX = std::log(x);
  double y = std::sqrt(x);
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    double previous = y;
    const double epsilon =
        PowerOfTen(static_cast<std::int32_t>(TruncTowardZero(std::log10(previous))) - 14);
    if (x >= 2) {
      y = std::sqrt(previous * logX / std::log(previous));
    } else {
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
    if (std::fabs(y - previous) < epsilon) {
      result = RoundHalfAway(y / epsilon) * epsilon;
      return true;
    }
  }
  return false;
}

}  // namespace

std::span<const TFormulaNameEntry> FormulaNames() {
  return kNames;
}

const TFormulaNameEntry* FindFormulaName(std::uint64_t key) {
  const auto it = std::lower_bound(kKeys.begin(), kKeys.end(), key);
  if (key == 0 || it == kKeys.end() || *it != key) return nullptr;
  return &kNames[static_cast<std::size_t>(it - kKeys.begin())];
}

bool Power(double x, double y, double& result) {
  if (y == 0) {
    result = 1;
    return true;
  }
  if (x == 0) {
    result = 0;
    return y > 0;
  }
  if (y == TruncTowardZero(y) && std::fabs(y) <= 2147483647.0) {
    const long double p = IntegerPower(x, static_cast<std::uint32_t>(std::fabs(y)));
    result = static_cast<double>(y < 0 ? 1.0L / p : p);
    return true;
  }
  if (x > 0) {
    result = std::exp(y * std::log(x));
    return true;
  }
  return false;
}

bool ApplyFunction(TFormulaNameId id, double x, double y, double f, double& result) {
  switch (id) {
    case Id::Pi:
    case Id::E:
    case Id::C:
      return false;  // constants are not called
    case Id::Cos:
      result = std::cos(x * f);
      return true;
    case Id::Sin:
      result = std::sin(x * f);
      return true;
    case Id::Tg: {
      const double c = std::cos(x * f);
      if (c == 0) return false;
      result = std::sin(x * f) / c;
      return true;
    }
    case Id::Ctg: {
      const double s = std::sin(x * f);
      if (s == 0) return false;
      result = std::cos(x * f) / s;
      return true;
    }
    case Id::ArcCos:
      if (x > 1 || x < -1) return false;
      result = std::atan2(std::sqrt(1 - x * x), x) / f;
      return true;
    case Id::ArcSin:
      if (x > 1 || x < -1) return false;
      result = std::atan2(x, std::sqrt(1 - x * x)) / f;
      return true;
    case Id::ArcTg:
      result = std::atan2(x, 1.0) / f;
      return true;
    case Id::ArcCtg:
      result = std::atan2(1.0, x) / f;
      return true;
    case Id::Atan:
      result = std::atan2(x, y) / f;
      return true;
    case Id::Ch: {
      const double t = std::exp(x);
      result = (t + 1 / t) / 2;
      return true;
    }
    case Id::Sh: {
      const double t = std::exp(x);
      result = (t - 1 / t) / 2;
      return true;
    }
    case Id::Th: {
      const double t = std::exp(2 * x);
      result = (t - 1) / (t + 1);
      return true;
    }
    case Id::Cth: {
      if (x == 0) return false;
      const double t = std::exp(2 * x);
      result = (t + 1) / (t - 1);
      return true;
    }
    case Id::ArcCh:
      if (x < 1) return false;
      result = std::log(x + std::sqrt(x * x - 1));
      return true;
    case Id::ArcSh:
      result = std::log(x + std::sqrt(x * x + 1));
      return true;
    case Id::ArcTh:
      if (x >= 1 || x <= -1) return false;
      result = std::log((1 + x) / (1 - x)) / 2;
      return true;
    case Id::ArcCth:
      if (x >= -1 && x <= 1) return false;
      result = std::log((x + 1) / (x - 1)) / 2;
      return true;
    case Id::Log: {
      // Base 1 would divide by log2(1) = 0.
      if (x <= 0 || y <= 0 || x == 1) return false;
      result = std::log2(y) / std::log2(x);
      return true;
    }
    case Id::Lg:
      if (x <= 0) return false;
      result = std::log10(x);
      return true;
    case Id::Ln:
      if (x <= 0) return false;
      result = std::log(x);
      return true;
    case Id::Exp:
      result = std::exp(x);
      return true;
    case Id::Sqr:
      result = x * x;
      return true;
    case Id::Sqrt:
      if (x < 0) return false;
      result = std::sqrt(x);
      return true;
    case Id::SSqrt:
      return SuperSquareRoot(x, result);
    case Id::Abs:
      result = x < 0 ? -x : x;
      return true;
    case Id::Sign:
      result = x < 0 ? -1.0 : (x > 0 ? 1.0 : 0.0);
      return true;
    // A quotient too large to have a fractional part is already whole: rounding and truncating
    // give x back, and its fraction is 0. Converting it to an integer would overflow.
    case Id::Round: {
      if (y == 0) return false;
      const double v = x / y;
      result = std::fabs(v) < kNoFraction ? RoundHalfAway(v) * y : x;
      return true;
    }
    case Id::Frac: {
      if (y == 0) return false;
      const double v = x / y;
      result = std::fabs(v) < kNoFraction ? (v - TruncTowardZero(v)) * y : 0.0;
      return true;
    }
    case Id::Trunc: {
      if (y == 0) return false;
      const double v = x / y;
      result = std::fabs(v) < kNoFraction ? TruncTowardZero(v) * y : x;
      return true;
    }
    case Id::Min:
      result = x > y ? y : x;
      return true;
    case Id::Max:
      result = x < y ? y : x;
      return true;
  }
  return false;
}

}  // namespace juv
