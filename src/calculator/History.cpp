#include "calculator/History.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "calculator/Face.h"
#include "calculator/FormulaFailure.h"
#include "calculator/TapeTable.h"
#include "calculator/blocks/FormulaCheck.h"
#include "calculator/blocks/PendingOperation.h"

namespace juv {
namespace {

// The formula language reads a real literal with its own ParseReal, which is not always the
// nearest double to the text, so a candidate counts only if that very routine gives the value
// back.
bool ReadsBackAs(const std::string& literal, double value) {
  return ParseReal(literal) == value;
}

// "%.*g" of a positive finite value turned into a real literal the language reads: no "+" in the
// exponent, no leading zeros in it, and a point where the text would otherwise be an integer
// literal (which wraps beyond 2147483647).
std::string GeneralForm(double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  std::string text = buffer;
  const std::size_t e = text.find('e');
  if (e == std::string::npos) {
    if (text.find('.') == std::string::npos) text += '.';
    return text;
  }
  std::string mantissa = text.substr(0, e);
  const int exponent = std::atoi(text.c_str() + e + 1);
  return mantissa + 'e' + std::to_string(exponent);
}

// The same digits as an integer mantissa with an exponent, "12e-7" for 1.2e-6: no point to scan,
// which the language's reader sometimes gets closer to the value.
// `offset` moves the mantissa by that many units in its last digit (at most 18 digits).
std::string IntegerMantissaForm(double value, int digits, int offset = 0) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  const std::string text = buffer;
  const std::size_t e = text.find('e');
  std::string mantissa;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') mantissa += text[i];
  if (offset != 0) mantissa = std::to_string(std::stoll(mantissa) + offset);
  const int exponent = std::atoi(text.c_str() + e + 1) - (digits - 1);
  return mantissa + 'e' + std::to_string(exponent);
}

std::string PositiveNumber(double value) {
  if (value >= 0 && value == std::floor(value) && value <= 2147483647.0) {
    // What "%.0f" writes, "-0" for a negative zero too, at a tenth of printf's cost: nearly every
    // entry of the tape writes its numbers here.
    char buffer[16];
    char* end = buffer;
    if (std::signbit(value)) *end++ = '-';
    end = std::to_chars(end, std::end(buffer), static_cast<std::int32_t>(value)).ptr;
    return std::string(buffer, end);
  }
  for (int digits = 1; digits <= 17; ++digits) {
    std::string best;
    for (std::string candidate : {GeneralForm(value, digits), IntegerMantissaForm(value, digits)}) {
      if (ReadsBackAs(candidate, value) && (best.empty() || candidate.size() < best.size()))
        best = std::move(candidate);
    }
    if (!best.empty()) return best;
  }
  // The reader's rounding can miss the value from the nearest decimal texts; one of their
  // neighbours in the last digit often hits it.
  for (int digits = 15; digits <= 18; ++digits) {
    for (int offset = 1; offset <= 8; ++offset) {
      for (int sign : {-1, 1}) {
        std::string candidate = IntegerMantissaForm(value, digits, sign * offset);
        if (ReadsBackAs(candidate, value)) return candidate;
      }
    }
  }
  // No text reads back exactly: the closest the usual 17 digits give.
  return GeneralForm(value, 17);
}

// A notation of the formula language with %1, %2, ... standing for `values`, blanks left out.
// A negative value, negative zero included, is put in parentheses where the language would read
// its sign otherwise: after an operator, which refuses it, and before "!", which binds tighter
// than the sign ("-3!" is -(3!), and "-0!" would be -1 where the key gives 0! = 1).
std::string Written(std::string_view notation, std::initializer_list<double> values) {
  std::string text;
  for (std::size_t i = 0; i < notation.size(); ++i) {
    const char c = notation[i];
    if (c == ' ' || c == '\t') continue;
    const std::size_t k = i + 1 < notation.size() ? notation[i + 1] - '0' : 0;
    if (c != '%' || k < 1 || k > values.size()) {
      text += c;
      continue;
    }
    const double value = values.begin()[k - 1];
    const std::string number = FormulaNumber(value);
    const std::size_t next = notation.find_first_not_of(" \t", i + 2);
    const bool afterOperator = !text.empty() && text.back() != '(';
    const bool beforeFactorial = next != std::string_view::npos && notation[next] == '!';
    text += number[0] == '-' && (afterOperator || beforeFactorial) ? "(" + number + ")" : number;
    ++i;
  }
  return text;
}

// The number a key's notation writes for X. Most keys compute with X's value, but x! cuts X's
// text to a whole number, and a typed X can hold more digits than the text of its value keeps:
// "2.9999999999999999" is cut to 2, while its value, written as 3 to fifteen digits, is cut to 3.
// Such an X is written as the number the key took, so that the entry reads back.
double KeyOperand(std::string_view notation, const TData& x) {
  const double value = AsReal(x);
  if (notation.find('!') == std::string_view::npos) return value;
  const std::int32_t taken = ParseInteger(AsText(x).view());
  return ParseInteger(FormatReal(value)) == taken ? value : taken;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string FormulaNumber(double value) {
  if (std::isnan(value)) return "nan";
  // The language has no word for infinity, but a literal beyond the range of reals reads as one.
  if (std::isinf(value)) return value > 0 ? "1e999" : "-1e999";
  // A negative zero keeps its sign, which the literal -0 reads back.
  if (std::signbit(value)) return "-" + PositiveNumber(-value);
  return PositiveNumber(value);
}

void THistory::Restore(std::vector<THistoryEntry> entries) {
  const std::size_t skip = entries.size() > kLimit ? entries.size() - kLimit : 0;
  entries_.assign(std::make_move_iterator(entries.begin() + static_cast<std::ptrdiff_t>(skip)),
                  std::make_move_iterator(entries.end()));
  Changed();
}

void THistory::Add(THistoryEntry entry) {
  if (keeper_.Added) keeper_.Added(entry);
  if (entries_.size() == kLimit) entries_.pop_front();
  entries_.push_back(std::move(entry));
  Changed();
}

void THistory::Remove(std::size_t index) {
  if (index >= entries_.size()) return;
  if (keeper_.Removed) keeper_.Removed(entries_[index]);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  Changed();
}

void THistory::Clear() {
  if (keeper_.Cleared) keeper_.Cleared();
  entries_.clear();
  Changed();
}

TCalculationTape::TCalculationTape(TMainNetwork& network, THistory& history)
    : network_(network), history_(history) {
  TMainNetwork& n = network_;

  // "C" completes a pending operation against its 0 and resets the typed formula: nothing it sets
  // off is a calculation of the user's.
  taps_.Splice(n.KeyClear->OutClick, [this](TData&, TPass pass) {
    clearing_ = true;
    pass();
    clearing_ = false;
  });
  taps_.Splice(n.ClearHub->OutEvent(4), [this](TData&, TPass pass) {
    formula_.reset();
    pass();
  });

  // A key that computes on its own (Sqrt, x^2, x!) says in its row how the tape writes it, for the
  // X it takes; the exits of its block, in the tape's table, say when and how it ended.
  for (std::span<const TLook> group : face::kAll) {
    for (const TLook& row : group) {
      if (*row.Tape == 0) continue;
      auto* key = n.Find<TOZButton>(row.Role);
      if (!key) throw std::logic_error(std::string("the tape finds no key ") + row.Role);
      const char* notation = row.Tape;
      taps_.Splice(key->OutClick, [this, notation](TData&, TPass pass) {
        TData x;
        network_.XValue->ValValue(x, 0);
        keyLeft_ = Written(notation, {KeyOperand(notation, x)});
        pass();
        keyLeft_.clear();
      });
    }
  }

  // A typed formula is evaluated on a tick of its own, with the latest text accepted by then.
  taps_.Splice(n.FormulaCheck->OutExit(TFormulaCheck::ExitFormula),
               [this](TData& text, TPass pass) {
                 const SharedString typed = AsText(text);
                 if (IsErrorText(network_, typed.view()))
                   formula_.reset();
                 else
                   formula_ = typed.str();
                 pass();
               });
  for (TOZMathParse* parser : TypedFormulaParsers(n)) {
    taps_.Splice(parser->OutError, [this, parser](TData&, TPass pass) {
      stop_ = parser->Failure().Offset;
      pass();
    });
  }

  // Where calculations end: the tape's table.
  for (const tape::TExit& end : tape::kExits) {
    auto* block = n.Find<TOZMultiElement>(end.Block);
    if (!block) throw std::logic_error("the tape finds no block " + std::string(end.Block));
    taps_.Splice(block->OutExit(end.Exit), [this, &end](TData&, TPass pass) { Ended(end, pass); });
  }
}

TCalculationTape::~TCalculationTape() = default;

void TCalculationTape::Ended(const tape::TExit& end, TPass pass) {
  if (clearing_) return pass();
  // A block evaluates first and sends the outcome on after, so an operation's operands are still
  // X and Y as its exit fires.
  std::string left = end.Left == tape::TLeft::Operation ? OperationLeft() : std::string();
  if (end.Result == tape::TResult::Shown) pass();
  std::optional<std::size_t> stop;
  if (end.Left == tape::TLeft::Key) left = std::exchange(keyLeft_, {});
  if (end.Left == tape::TLeft::Formula && formula_) {
    left = *std::exchange(formula_, std::nullopt);
    if (end.Result == tape::TResult::Error) stop = stop_;
  }
  Record(std::move(left), end.Result == tape::TResult::Shown ? Shown() : "Error.", stop);
  if (end.Result == tape::TResult::Error) pass();
}

double TCalculationTape::X() const {
  TData x;
  network_.XValue->ValValue(x, 0);
  return AsReal(x);
}

double TCalculationTape::Y() const {
  TData y;
  network_.YValue->ValValue(y, 0);
  return AsReal(y);
}

// The operation's own formula ("%1+%2", "%1~%2", ...), as the block exports it, with Y for %1
// and X for %2.
std::string TCalculationTape::OperationLeft() const {
  TData formula;
  network_.Arithmetic->ValExport(formula, TPendingOperation::ExportFormula - 1);
  return Written(AsText(formula).view(), {Y(), X()});
}

std::string TCalculationTape::Shown() const {
  return Trimmed(network_.Display->Control()->Text().str());
}

void TCalculationTape::Record(std::string left, std::string result,
                              std::optional<std::size_t> stop) {
  if (left.empty()) return;
  history_.Add({std::move(left), std::move(result), {}, stop});
}

}  // namespace juv
