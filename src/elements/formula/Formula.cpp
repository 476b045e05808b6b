#include "elements/formula/Formula.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Share.h"

namespace juv {

namespace {

// Appended to every formula text; nothing in the token rules matches it, so every scan stops on
// it (or on an earlier one inside the text).
constexpr char kEndMarker = '\x01';

constexpr std::uint64_t kDivKey = FormulaNameKey("div");
constexpr std::uint64_t kModKey = FormulaNameKey("mod");

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsNameStart(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 192;
}
bool IsNamePart(char c) {
  return IsNameStart(c) || IsDigit(c);
}

// The whole number nearest to v, ties to even, as a 64-bit integer: "div" and "mod" work on their
// operands rounded this way. False when v lies outside the 64-bit range or is not a number.
bool NearestInteger(double v, std::int64_t& n) {
  constexpr double kTwo63 = 9223372036854775808.0;
  const double r = std::nearbyint(v);
  if (!(r >= -kTwo63 && r < kTwo63)) return false;
  n = static_cast<std::int64_t>(r);
  return true;
}

// One evaluation: the scan position, the current token and the nesting depth. Each parse
// function is named after its grammar rule, returns false on failure (with the code in `error`)
// and leaves the token after its construct as the current one.
class TScan {
 public:
  TScan(const char* text, TFormulaArguments& arguments)
      : start_(text), pos_(text), arguments_(arguments) {}

  std::int16_t error = TFormula::ErrorSyntax;
  TFormula::TFailure failure;

  // formula = expression, then the end of the text.
  bool Formula(double& value) {
    ReadToken();
    if (!Expression(value)) return false;
    return kind_ == TokenEnd || Fail(TFault::Unexpected);
  }

 private:
  enum TTokenKind : std::uint8_t {
    TokenInvalid = 0,
    TokenName = 1,
    TokenReal = 2,
    TokenInteger = 3,
    TokenDelimiter = 4,
    TokenOperator = 5,
    TokenEnd = 6,
  };

  void SkipBlanks() {
    while (IsBlank(*pos_)) ++pos_;
  }
  void ReadToken();
  void ReadNumber();

  bool Is(TTokenKind kind, char symbol) const { return kind_ == kind && symbol_ == symbol; }

  bool Expression(double& value);
  bool Sum(double& value);
  bool Term(double& value);
  bool Power(double& value);
  bool Signed(double& value);
  bool Factorial(double& value);
  bool Primary(double& value);
  bool Argument(double& value);
  bool Call(const TFormulaNameEntry& entry, double& value);
  double NumberValue();

  using TFault = TFormula::TFault;
  // Stops the scan with `fault`, at the current token unless `at` says where.
  bool Fail(TFault fault, const char* at = nullptr) {
    error = TFormula::FaultCode(fault);
    failure = {fault, static_cast<std::size_t>((at ? at : begin_) - start_)};
    return false;
  }
  // Every value the formula produces must be finite; anything else is a value failure of the
  // operation that starts at `at`: no number at all is undefined, an infinity too large.
  bool Finite(double value, const char* at) {
    return std::isfinite(value) || Fail(std::isnan(value) ? TFault::Domain : TFault::Overflow, at);
  }

  const char* start_;
  const char* pos_;
  TFormulaArguments& arguments_;
  int depth_ = 0;

  // The current token: its kind and its text [begin_, end_). Delimiters and operators are one
  // character, kept in symbol_; a name is also kept as its key (lower-cased); an integer's value
  // is accumulated while it is read.
  TTokenKind kind_ = TokenInvalid;
  char symbol_ = 0;
  const char* begin_ = nullptr;
  const char* end_ = nullptr;
  std::uint64_t nameKey_ = 0;
  double integer_ = 0.0;
};

// --- Token reading ---

void TScan::ReadToken() {
  kind_ = TokenInvalid;
  symbol_ = 0;
  SkipBlanks();
  begin_ = end_ = pos_;
  const char c = *pos_;
  switch (c) {
    case kEndMarker:
      kind_ = TokenEnd;
      return;
    case '%':
    case '(':
    case ')':
    case ',':
    case '!':
      ++pos_;
      symbol_ = c;
      kind_ = TokenDelimiter;
      return;
    case '*':
    case '+':
    case '-':
    case '/':
    case ':':
    case '@':
    case '^':
    case '~':
      ++pos_;
      SkipBlanks();
      // An operator directly followed by a sign is no token: 2*-3 is an error, 2*(-3) is not.
      if (*pos_ == '+' || *pos_ == '-') return;
      symbol_ = c;
      kind_ = TokenOperator;
      return;
    default:
      break;
  }
  if (IsDigit(c) || c == '.') {
    ReadNumber();
  } else if (IsNameStart(c)) {
    while (IsNamePart(*pos_)) ++pos_;
    end_ = pos_;
    nameKey_ = FormulaNameKey(std::string_view(begin_, static_cast<std::size_t>(end_ - begin_)));
    kind_ = TokenName;
  }
  // Anything else stays an invalid token, and the position does not move.
}

// Digits, an optional point with digits, an optional exponent. Blanks inside a literal are
// skipped and not kept: "2 e3" is the real 2000.
void TScan::ReadNumber() {
  integer_ = 0.0;
  while (IsDigit(*pos_)) integer_ = integer_ * 10 + (*pos_++ - '0');
  kind_ = TokenInteger;
  end_ = pos_;
  if (*pos_ == '.') {
    ++pos_;
    while (IsDigit(*pos_)) ++pos_;
    end_ = pos_;
    if (end_ - begin_ == 1) {
      kind_ = TokenInvalid;
      return;
    }
    kind_ = TokenReal;
  }
  SkipBlanks();
  if (*pos_ == 'E' || *pos_ == 'e') {
    ++pos_;
    SkipBlanks();
    if (*pos_ == '+' || *pos_ == '-') {
      ++pos_;
      SkipBlanks();
    }
    if (IsDigit(*pos_)) {
      while (IsDigit(*pos_)) ++pos_;
      end_ = pos_;
      kind_ = TokenReal;
    } else {
      kind_ = TokenInvalid;
    }
  }
}

// An integer literal keeps its exact value, also beyond 32 bits; a real literal reads as
// ParseReal reads its characters without the blanks.
double TScan::NumberValue() {
  if (kind_ == TokenInteger) return integer_;
  const std::string_view text(begin_, static_cast<std::size_t>(end_ - begin_));
  std::string compact;
  for (const char* p = begin_; p != end_; ++p) {
    if (!IsBlank(*p)) continue;
    // Rare: blanks inside the literal. Read it without them.
    for (const char c : text)
      if (!IsBlank(c)) compact.push_back(c);
    return ParseReal(compact);
  }
  return ParseReal(text);
}

// --- The grammar, lowest precedence first ---

// expression = sum { ("@" | "~") sum }
//
// The two operators of lowest precedence are the calculator's "O" and "D" keys, which evaluate
// Y@X and Y~X:
//   x @ y is x + 2 when x and y are equal, and otherwise the larger of the two plus 1;
//   x ~ y is x - 1, and fails with a value error unless y + 2 stays below x.
bool TScan::Expression(double& value) {
  if (depth_ > TFormula::kMaxNesting) return Fail(TFault::TooDeep);
  ++depth_;
  if (!Sum(value)) return false;
  while (Is(TokenOperator, '@') || Is(TokenOperator, '~')) {
    const char op = symbol_;
    const char* at = begin_;
    ReadToken();
    double right;
    if (!Sum(right)) return false;
    if (op == '@') {
      value = value == right ? value + 2 : (value < right ? right : value) + 1;
    } else {
      if (right + 2 >= value) return Fail(TFault::Domain, at);
      value = value - 1;
    }
    if (!Finite(value, at)) return false;
  }
  --depth_;
  return true;
}

// sum = term { ("+" | "-") term }
bool TScan::Sum(double& value) {
  if (!Term(value)) return false;
  while (Is(TokenOperator, '+') || Is(TokenOperator, '-')) {
    const char op = symbol_;
    const char* at = begin_;
    ReadToken();
    double right;
    if (!Term(right)) return false;
    value = op == '+' ? value + right : value - right;
    if (!Finite(value, at)) return false;
  }
  return true;
}

// term = power { ("*" | "/" | ":" | "div" | "mod") power }
bool TScan::Term(double& value) {
  if (!Power(value)) return false;
  for (;;) {
    char op;
    if (Is(TokenOperator, '*') || Is(TokenOperator, '/') || Is(TokenOperator, ':'))
      op = symbol_;
    else if (kind_ == TokenName && nameKey_ == kDivKey)
      op = 'd';
    else if (kind_ == TokenName && nameKey_ == kModKey)
      op = 'm';
    else
      return true;
    const char* at = begin_;
    ReadToken();
    double right;
    if (!Power(right)) return false;
    if (op == '*') {
      value = value * right;
    } else if (op == '/' || op == ':') {
      if (right == 0) return Fail(TFault::DivisionByZero, at);
      value = value / right;
    } else {
      // Whole-number division on the nearest 64-bit integers of both operands; a divisor that
      // rounds to 0 divides by zero, one beyond 64 bits is out of the operation's domain.
      std::int64_t n, d;
      if (right == 0) return Fail(TFault::DivisionByZero, at);
      if (!NearestInteger(right, d)) return Fail(TFault::Domain, at);
      if (d == 0) return Fail(TFault::DivisionByZero, at);
      if (!NearestInteger(value, n)) return Fail(TFault::Domain, at);
      constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
      if (n == kMin && d == -1)  // the one quotient a 64-bit integer cannot hold
        value = op == 'd' ? -static_cast<double>(n) : 0.0;
      else
        value = static_cast<double>(op == 'd' ? n / d : n % d);
    }
    if (!Finite(value, at)) return false;
  }
}

// power = signed { "^" signed }, left to right: 2^3^2 is 64.
bool TScan::Power(double& value) {
  if (!Signed(value)) return false;
  while (Is(TokenOperator, '^')) {
    const char* at = begin_;
    ReadToken();
    double right;
    if (!Signed(right)) return false;
    if (!juv::Power(value, right, value)) return Fail(TFault::Domain, at);
    if (!Finite(value, at)) return false;
  }
  return true;
}

// signed = [ "-" | "+" | ":" ] factorial. The sign binds tighter than "^": -2^2 is 4.
bool TScan::Signed(double& value) {
  char sign = 0;
  const char* at = begin_;
  if (Is(TokenOperator, '-') || Is(TokenOperator, '+') || Is(TokenOperator, ':')) {
    sign = symbol_;
    ReadToken();
  }
  if (!Factorial(value)) return false;
  if (sign == '-') {
    value = -value;
  } else if (sign == ':') {
    if (value == 0) return Fail(TFault::DivisionByZero, at);
    value = 1 / value;
  }
  return Finite(value, at);
}

// factorial = primary [ "!" ]. Tighter than the sign and "^": -3! is -6 and 2^3! is 64. A second
// "!" is refused rather than read as (5!)!, since "5!!" elsewhere means the double factorial.
bool TScan::Factorial(double& value) {
  if (!Primary(value)) return false;
  if (!Is(TokenDelimiter, '!')) return true;
  const char* at = begin_;
  ReadToken();
  if (Is(TokenDelimiter, '!')) return Fail(TFault::Unexpected);
  return juv::Factorial(value, value) || Fail(TFault::Domain, at);
}

// primary = "%" argument | "(" expression ")" | constant | function call | number
bool TScan::Primary(double& value) {
  switch (kind_) {
    case TokenDelimiter:
      if (symbol_ == '%') return Argument(value);
      if (symbol_ == '(') {
        ReadToken();
        if (!Expression(value)) return false;
        if (!Is(TokenDelimiter, ')')) return Fail(TFault::MissingClose);
        ReadToken();
        return true;
      }
      return Fail(TFault::Unexpected);
    case TokenName: {
      const TFormulaNameEntry* entry = FindFormulaName(nameKey_);
      if (!entry) return Fail(TFault::UnknownName);
      if (entry->Arity == TFormulaArity::Constant)
        value = entry->Value;
      else if (!Call(*entry, value))
        return false;
      ReadToken();
      return true;
    }
    case TokenReal:
    case TokenInteger:
      value = NumberValue();
      ReadToken();
      return true;
    default:
      return Fail(TFault::Unexpected);
  }
}

// argument = "%" integer [ "(" expression ")" ]; the current token is "%". %0 is the previous
// result.
bool TScan::Argument(double& value) {
  const char* at = begin_;
  ReadToken();
  if (kind_ != TokenInteger) return Fail(TFault::Unexpected);
  std::int64_t k = 0;
  for (const char* p = begin_; p != end_; ++p) {
    k = k * 10 + (*p - '0');
    if (k > std::numeric_limits<std::int32_t>::max()) return Fail(TFault::Unexpected);
  }
  const auto number = static_cast<std::int32_t>(k);
  if (number == 0) {
    value = arguments_.Previous();
    ReadToken();
    return true;
  }
  if (number > arguments_.Count()) return Fail(TFault::Unexpected);
  ReadToken();
  if (!Is(TokenDelimiter, '(')) {
    return arguments_.Read(number, value) || Fail(TFault::NoArgument, at);
  }
  ReadToken();
  double index;
  if (!Expression(index)) return false;
  if (!Is(TokenDelimiter, ')')) return Fail(TFault::MissingClose);
  if (!arguments_.ReadIndexed(number, index, value)) return Fail(TFault::NoArgument, at);
  ReadToken();
  return true;
}

// A function call; the current token is the function's name. Leaves ")" as the current token.
bool TScan::Call(const TFormulaNameEntry& entry, double& value) {
  const char* at = begin_;
  ReadToken();
  if (!Is(TokenDelimiter, '(')) return Fail(TFault::MissingOpen);
  ReadToken();
  double x;
  if (!Expression(x)) return false;

  const double angleFactor = arguments_.AngleFactor();
  double y = 1.0;  // the step of round, frac and trunc when none is given
  bool done = true;
  switch (entry.Arity) {
    case TFormulaArity::Constant:  // never: Primary reads a constant without a call
      return Fail(TFault::Domain, at);
    case TFormulaArity::One:
      done = entry.Apply(x, y, angleFactor, value);
      break;
    case TFormulaArity::Two:
      if (entry.RefusesFirst && entry.RefusesFirst(x)) return Fail(TFault::Domain, at);
      if (!Is(TokenDelimiter, ',')) return Fail(TFault::Unexpected);
      ReadToken();
      if (!Expression(y)) return false;
      done = entry.Apply(x, y, angleFactor, value);
      break;
    case TFormulaArity::OneOrTwo:
      if (Is(TokenDelimiter, ',')) {
        ReadToken();
        if (!Expression(y)) return false;
      }
      done = entry.Apply(x, y, angleFactor, value);
      break;
    case TFormulaArity::OneOrMore:
      value = x;
      while (Is(TokenDelimiter, ',')) {
        ReadToken();
        if (!Expression(y)) return false;
        if (!entry.Apply(value, y, angleFactor, value)) return Fail(TFault::Domain, at);
      }
      break;
  }
  if (!done) return Fail(TFault::Domain, at);
  if (!Finite(value, at)) return false;
  return Is(TokenDelimiter, ')') || Fail(TFault::MissingClose);
}

}  // namespace

void TFormula::SetText(std::string_view text) {
  std::string marked;
  marked.reserve(text.size() + 1);
  marked.append(text);
  marked.push_back(kEndMarker);
  text_ = SharedString(marked);
}

bool TFormula::Evaluate(TFormulaArguments& arguments, double& result) {
  const SharedString text = text_;  // the scan's own reference; see the class comment
  TScan scan(text.c_str(), arguments);
  double value;
  if (!scan.Formula(value)) {
    error_ = scan.error;
    failure_ = scan.failure;
    return false;
  }
  result = value;
  return true;
}

}  // namespace juv
