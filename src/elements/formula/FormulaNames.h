// The names a formula may use: three constants and the built-in functions, one row each, and the
// arithmetic behind them.
//
// A row is all there is to a name: its spelling, how a call reads its arguments, and either the
// constant's value or the function that does the work on plain doubles. The evaluator looks a name
// up here, reads the call's arguments as the row's arity says and hands them to the row's
// function. Nothing here reads tokens or knows about the element. A result that is not finite is
// not filtered out here; the evaluator turns it into a failure, as it does for every other value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace juv {

// The angle factor of degree mode: pi / 180 as the double the trigonometric functions use.
inline constexpr double kDegreeFactor = 0.017453292519943295;

enum class TFormulaArity : std::uint8_t {
  Constant,   // no call: the name is a complete operand
  One,        // f(x)
  Two,        // f(x, y): the "," is required
  OneOrTwo,   // f(x) or f(x, step)
  OneOrMore,  // f(x {, y}): the function combines one pair, the evaluator folds it over the list
};

// The work of a function on its first argument x and its second argument (or step) y, which is 1
// when the call gives none; `angleFactor` is 1 in radian mode and kDegreeFactor in degree mode.
// Returns false on a domain failure.
using TFormulaFunction = bool (*)(double x, double y, double angleFactor, double& result);

struct TFormulaNameEntry {
  std::string_view Name;  // lower case, as the token reader leaves a name
  // What the user's guide says of the name (make regenerate writes its tables from these): what a
  // call's parentheses hold, each form apart after a "|" ("x|x,s"); what it gives (for a
  // constant, a note after its value, if any); and when it fails ("never" when it does not).
  std::string_view Args = "x";
  std::string_view Gives = {};
  std::string_view FailsWhen = {};
  TFormulaArity Arity;
  double Value = 0.0;                // a constant's value; 0 for a function
  TFormulaFunction Apply = nullptr;  // a function's work; none for a constant
  // For a function of two arguments, optionally: whether its first argument alone fails the call,
  // asked before the second is even read.
  bool (*RefusesFirst)(double x) = nullptr;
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

// x "!", the calculator's x! key: x is cut to the integer n that its text (FormatReal, fifteen
// digits) begins with, as the key reads X: 2.5 gives 2, -0.5 gives 0, 2.9999999999999996 (whose
// text is "3") gives 3, and a number beyond the 32-bit range, or one that is not finite, gives
// the limit of its sign. The result is n! for 0 <= n <= kLargestFactorial, the product
// 1 * 2 * ... * n in doubles, exact all the way; any other n fails. 18! would be beyond the
// fifteen digits the display holds.
inline constexpr std::int32_t kLargestFactorial = 17;
bool Factorial(double x, double& result);

// x "^" y. Returns false where the power is undefined (0 to a negative power, a negative base to
// a power with a fractional part).
bool Power(double x, double y, double& result);

}  // namespace juv
