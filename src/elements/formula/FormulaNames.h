// The names a formula may use: three constants and the built-in functions, as one fixed table,
// and the arithmetic behind them.
//
// The table is data: the evaluator looks a name up here and reads the call's arguments as the
// entry's arity says; ApplyFunction then does the work on plain doubles. Nothing here reads
// tokens or knows about the element. A result that is not finite is not filtered out here; the
// evaluator turns it into a failure, as it does for every other value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace juv {

// The angle factor of degree mode: pi / 180 as the double the trigonometric functions use.
inline constexpr double kDegreeFactor = 0.017453292519943295;

enum class TFormulaNameId : std::uint8_t {
  Pi,
  E,
  C,
  Cos,
  Sin,
  Tg,
  Ctg,
  ArcCos,
  ArcSin,
  ArcTg,
  ArcCtg,
  Atan,
  Ch,
  Sh,
  Th,
  Cth,
  ArcCh,
  ArcSh,
  ArcTh,
  ArcCth,
  Log,
  Lg,
  Ln,
  Exp,
  Sqr,
  Sqrt,
  SSqrt,
  Abs,
  Sign,
  Round,
  Frac,
  Trunc,
  Min,
  Max,
};

enum class TFormulaArity : std::uint8_t {
  Constant,   // no call: the name is a complete operand
  One,        // f(x)
  Two,        // f(x, y): the "," is required
  OneOrTwo,   // f(x) or f(x, step)
  OneOrMore,  // f(x {, y})
};

struct TFormulaNameEntry {
  std::string_view Name;  // lower case, as the token reader leaves a name
  TFormulaNameId Id;
  TFormulaArity Arity;
  double Value;  // the constant's value; 0 for functions
};

// The whole table, sorted by name (byte order) without duplicates.
std::span<const TFormulaNameEntry> FormulaNames();

// A name of up to 8 bytes packed into one number, first byte highest, ASCII letters lower-cased:
// keys compare like the lower-cased names. A longer name gets 0, the key of no entry.
constexpr std::uint64_t FormulaNameKey(std::string_view name) {
  if (name.size() > 8) return 0;
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    key |= std::uint64_t{c} << (56 - 8 * i);
  }
  return key;
}

// The entry of a name, ASCII case ignored (the token reader lower-cases names), or nullptr when
// the language has no such name.
const TFormulaNameEntry* FindFormulaName(std::uint64_t key);
inline const TFormulaNameEntry* FindFormulaName(std::string_view name) {
  return FindFormulaName(FormulaNameKey(name));
}

// The work of function `id` on its first argument x and, where the function takes one, its second
// argument (or step) y; `angleFactor` is 1 in radian mode and kDegreeFactor in degree mode.
// Min and Max combine one pair: the evaluator folds them over their arguments. Returns false on a
// domain failure.
bool ApplyFunction(TFormulaNameId id, double x, double y, double angleFactor, double& result);

// x "^" y. Returns false where the power is undefined (0 to a negative power, a negative base to
// a power with a fractional part).
bool Power(double x, double y, double& result);

}  // namespace juv
