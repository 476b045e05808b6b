#include "elements/formula/Formula.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Share.h"

namespace juv {

namespace {

// Appended to every formula text; nothing in the token rules matches it, so every scan stops on
// it (or on an earlier one inside the text).
constexpr char kEndMarker = '\x01';

bool IsDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}
bool IsNameStart(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 192;
}
bool IsNamePart(unsigned char c) {
  return IsNameStart(c) || IsDigit(c);
}

// n(v): the nearest integer, ties to even, as a 64-bit integer; false when v has none.
bool NearestInteger(double v, std::int64_t& n) {
  constexpr double kTwo63 = 9223372036854775808.0;
  const double r = std::nearbyint(v);
  if (!(r >= -kTwo63 && r < kTwo63)) return false;
  n = static_cast<std::int64_t>(r);
  return true;
}

}  // namespace

void TFormula::SetText(std::string_view text) {
  text_.assign(text);
  text_.push_back(kEndMarker);
}

bool TFormula::Evaluate(TFormulaArguments& arguments, double& result) {
  arguments_ = &arguments;
  pos_ = 0;
  depth_ = 0;
  ReadToken();
  double value;
  if (!Expression(value)) return false;
  if (kind_ != TokenEnd) return Fail(ErrorSyntax);
  result = value;
  return true;
}

bool TFormula::Finite(double value) {
  return std::isfinite(value) || Fail(ErrorValue);
}

// --- Token reading ---

void TFormula::SkipBlanks() {
  while (text_[pos_] == ' ' || text_[pos_] == '\t') ++pos_;
}

void TFormula::AppendDigits() {
  while (IsDigit(Current())) token_.push_back(text_[pos_++]);
}

void TFormula::ReadToken() {
  token_.clear();
  kind_ = TokenInvalid;
  SkipBlanks();
  const char c = text_[pos_];
  switch (c) {
    case kEndMarker:
      kind_ = TokenEnd;
      return;
    case '%':
    case '(':
    case ')':
    case ',':
      token_.push_back(c);
      ++pos_;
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
      if (text_[pos_] == '+' || text_[pos_] == '-') return;
      token_.push_back(c);
      kind_ = TokenOperator;
      return;
    default:
      break;
  }
  if (IsDigit(Current()) || c == '.')
    ReadNumber();
  else if (IsNameStart(Current()))
    ReadName();
  // Anything else stays an invalid token, and the position does not move.
}

// Blanks inside a literal are skipped and not kept: "2 e3" is the real 2000.
void TFormula::ReadNumber() {
  AppendDigits();
  kind_ = TokenInteger;
  if (text_[pos_] == '.') {
    token_.push_back(text_[pos_++]);
    AppendDigits();
    if (token_.size() == 1) {
      kind_ = TokenInvalid;
      return;
    }
    kind_ = TokenReal;
  }
  SkipBlanks();
  if (text_[pos_] == 'E' || text_[pos_] == 'e') {
    token_.push_back(text_[pos_++]);
    SkipBlanks();
    if (text_[pos_] == '+' || text_[pos_] == '-') {
      token_.push_back(text_[pos_++]);
      SkipBlanks();
    }
    if (IsDigit(Current())) {
      AppendDigits();
      kind_ = TokenReal;
    } else {
      kind_ = TokenInvalid;
    }
  }
}

// ASCII letters are lower-cased; bytes 192-255 are kept as they are.
void TFormula::ReadName() {
  while (IsNamePart(Current())) {
    char c = text_[pos_++];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    token_.push_back(c);
  }
  kind_ = TokenName;
}

// --- The grammar ---

// expression = sum { ("@" | "~") sum }
bool TFormula::Expression(double& value) {
  if (depth_ > kMaxNesting) return Fail(ErrorSyntax);
  ++depth_;
  if (!Sum(value)) return false;
  while (Is(TokenOperator, '@') || Is(TokenOperator, '~')) {
    const char op = token_[0];
    ReadToken();
    double right;
    if (!Sum(right)) return false;
    if (op == '@') {
      value = value == right ? value + 2 : (value < right ? right : value) + 1;
    } else {
      if (right + 2 >= value) return Fail(ErrorValue);
      value = value - 1;
    }
    if (!Finite(value)) return false;
  }
  --depth_;
  return true;
}

// sum = term { ("+" | "-") term }
bool TFormula::Sum(double& value) {
  if (!Term(value)) return false;
  while (Is(TokenOperator, '+') || Is(TokenOperator, '-')) {
    const char op = token_[0];
    ReadToken();
    double right;
    if (!Term(right)) return false;
    value = op == '+' ? value + right : value - right;
    if (!Finite(value)) return false;
  }
  return true;
}

// term = power { ("*" | "/" | ":" | "div" | "mod") power }
bool TFormula::Term(double& value) {
  if (!PowerLevel(value)) return false;
  for (;;) {
    char op;
    if (Is(TokenOperator, '*') || Is(TokenOperator, '/') || Is(TokenOperator, ':'))
      op = token_[0];
    else if (IsName("div"))
      op = 'd';
    else if (IsName("mod"))
      op = 'm';
    else
      return true;
    ReadToken();
    double right;
    if (!PowerLevel(right)) return false;
    if (op == '*') {
      value = value * right;
    } else if (op == '/' || op == ':') {
      if (right == 0) return Fail(ErrorValue);
      value = value / right;
    } else {
      // Whole-number division on the nearest 64-bit integers of both operands.
      std::int64_t n, d;
      if (right == 0 || !NearestInteger(right, d) || d == 0 || !NearestInteger(value, n))
        return Fail(ErrorValue);
      constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
      if (n == kMin && d == -1)  // the one quotient a 64-bit integer cannot hold
        value = op == 'd' ? -static_cast<double>(n) : 0.0;
      else
        value = static_cast<double>(op == 'd' ? n / d : n % d);
    }
    if (!Finite(value)) return false;
  }
}

// power = signed { "^" signed }, left to right: 2^3^2 is 64.
bool TFormula::PowerLevel(double& value) {
  if (!Signed(value)) return false;
  while (Is(TokenOperator, '^')) {
    ReadToken();
    double right;
    if (!Signed(right)) return false;
    if (!Power(value, right, value)) return Fail(ErrorValue);
    if (!Finite(value)) return false;
  }
  return true;
}

// signed = [ "-" | "+" | ":" ] primary. The sign binds tighter than "^": -2^2 is 4.
bool TFormula::Signed(double& value) {
  char sign = 0;
  if (Is(TokenOperator, '-') || Is(TokenOperator, '+') || Is(TokenOperator, ':')) {
    sign = token_[0];
    ReadToken();
  }
  if (!Primary(value)) return false;
  if (sign == '-') {
    value = -value;
  } else if (sign == ':') {
    if (value == 0) return Fail(ErrorValue);
    value = 1 / value;
  }
  return Finite(value);
}

// primary = "%" integer [ "(" expression ")" ] | "(" expression ")" | constant | function call
//         | number
bool TFormula::Primary(double& value) {
  switch (kind_) {
    case TokenDelimiter:
      if (token_[0] == '%') return Argument(value);
      if (token_[0] == '(') {
        ReadToken();
        if (!Expression(value)) return false;
        if (!Is(TokenDelimiter, ')')) return Fail(ErrorSyntax);
        ReadToken();
        return true;
      }
      return Fail(ErrorSyntax);
    case TokenName: {
      const TFormulaNameEntry* entry = FindFormulaName(token_);
      if (!entry) return Fail(ErrorSyntax);
      if (entry->Arity == TFormulaArity::Constant)
        value = entry->Value;
      else if (!Call(*entry, value))
        return false;
      ReadToken();
      return true;
    }
    case TokenReal:
    case TokenInteger:
      // An integer literal keeps its exact value, also beyond 32 bits.
      value = ParseReal(token_);
      ReadToken();
      return true;
    default:
      return Fail(ErrorSyntax);
  }
}

// "%" k, "%" k "(" expression ")" or "%0"; the current token is "%".
bool TFormula::Argument(double& value) {
  ReadToken();
  if (kind_ != TokenInteger) return Fail(ErrorSyntax);
  std::int64_t k = 0;
  for (const char digit : token_) {
    k = k * 10 + (digit - '0');
    if (k > std::numeric_limits<std::int32_t>::max()) return Fail(ErrorSyntax);
  }
  const auto number = static_cast<std::int32_t>(k);
  if (number == 0) {
    value = arguments_->Previous();
    ReadToken();
    return true;
  }
  if (number > arguments_->Count()) return Fail(ErrorSyntax);
  ReadToken();
  if (!Is(TokenDelimiter, '(')) return arguments_->Read(number, value) || Fail(ErrorValue);
  ReadToken();
  double index;
  if (!Expression(index)) return false;
  if (!Is(TokenDelimiter, ')')) return Fail(ErrorSyntax);
  if (!arguments_->ReadIndexed(number, index, value)) return Fail(ErrorValue);
  ReadToken();
  return true;
}

// A function call; the current token is the function's name. Leaves ")" as the current token.
bool TFormula::Call(const TFormulaNameEntry& entry, double& value) {
  ReadToken();
  if (!Is(TokenDelimiter, '(')) return Fail(ErrorSyntax);
  ReadToken();
  double x;
  if (!Expression(x)) return false;

  const double angleFactor = arguments_->AngleFactor();
  double y = 1.0;  // the step of round, frac and trunc when none is given
  bool done = true;
  switch (entry.Arity) {
    case TFormulaArity::Constant:
    case TFormulaArity::One:
      done = ApplyFunction(entry.Id, x, y, angleFactor, value);
      break;
    case TFormulaArity::Two:
      // log checks its base before the value is even read.
      if (entry.Id == TFormulaNameId::Log && x <= 0) return Fail(ErrorValue);
      if (!Is(TokenDelimiter, ',')) return Fail(ErrorSyntax);
      ReadToken();
      if (!Expression(y)) return false;
      done = ApplyFunction(entry.Id, x, y, angleFactor, value);
      break;
    case TFormulaArity::OneOrTwo:
      if (Is(TokenDelimiter, ',')) {
        ReadToken();
        if (!Expression(y)) return false;
      }
      done = ApplyFunction(entry.Id, x, y, angleFactor, value);
      break;
    case TFormulaArity::OneOrMore:
      value = x;
      while (Is(TokenDelimiter, ',')) {
        ReadToken();
        if (!Expression(y)) return false;
        ApplyFunction(entry.Id, value, y, angleFactor, value);
      }
      break;
  }
  if (!done || !std::isfinite(value)) return Fail(ErrorValue);
  if (!Is(TokenDelimiter, ')')) return Fail(ErrorSyntax);
  return true;
}

}  // namespace juv
