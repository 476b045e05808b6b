// The formula language and its evaluator.
//
// A TFormula holds one formula text and evaluates it on request: every evaluation scans the text
// again from its first character and computes while it parses (recursive descent, one token of
// look-ahead). There is no compiled form to keep in step with the text, and an argument is read
// at the moment the scan reaches it, left to right. The first failure stops the scan at once and
// leaves its code: 0 for syntax, 1 for a value (including any value that is not finite).
//
// What the evaluator does not do: it reads no element points itself (the TFormulaArguments
// given to Evaluate does), keeps no result between evaluations, and is not re-entrant: one
// TFormula evaluates one formula at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "elements/formula/FormulaNames.h"

namespace juv {

// What a formula reads besides its own text.
class TFormulaArguments {
 public:
  virtual std::int32_t Count() = 0;  // the largest k of %k
  virtual double Previous() = 0;     // %0
  // %k: false when the value cannot be obtained.
  virtual bool Read(std::int32_t k, double& value) = 0;
  // %k(index): false when the value cannot be obtained.
  virtual bool ReadIndexed(std::int32_t k, double index, double& value) = 0;
  // 1 in radian mode, kDegreeFactor in degree mode.
  virtual double AngleFactor() = 0;

 protected:
  ~TFormulaArguments() = default;
};

class TFormula {
 public:
  enum TErrorCode : std::int16_t { ErrorSyntax = 0, ErrorValue = 1 };

  // The deepest nesting of parentheses, function calls and indexed arguments a formula may use;
  // deeper formulas fail with ErrorSyntax instead of exhausting the stack.
  static constexpr int kMaxNesting = 1024;

  TFormula() { SetText(""); }

  void SetText(std::string_view text);
  // The formula as set, without the end marker.
  std::string_view Text() const { return std::string_view(text_).substr(0, text_.size() - 1); }

  // Evaluates the formula. On success stores the value in `result`; on failure leaves `result`
  // alone and ErrorCode() tells why.
  bool Evaluate(TFormulaArguments& arguments, double& result);
  std::int16_t ErrorCode() const { return error_; }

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

  // Token reading.
  unsigned char Current() const { return static_cast<unsigned char>(text_[pos_]); }
  void SkipBlanks();
  void AppendDigits();
  void ReadToken();
  void ReadNumber();
  void ReadName();
  bool Is(TTokenKind kind, char c) const {
    return kind_ == kind && token_.size() == 1 && token_[0] == c;
  }
  bool IsName(std::string_view name) const { return kind_ == TokenName && token_ == name; }

  // The grammar, lowest precedence first.
  bool Expression(double& value);
  bool Sum(double& value);
  bool Term(double& value);
  bool PowerLevel(double& value);
  bool Signed(double& value);
  bool Primary(double& value);
  bool Argument(double& value);
  bool Call(const TFormulaNameEntry& entry, double& value);

  bool Fail(TErrorCode code) {
    error_ = code;
    return false;
  }
  // Every value the formula produces must be finite; anything else is a value failure.
  bool Finite(double value);

  std::string text_;  // with the end marker appended
  std::size_t pos_ = 0;
  std::string token_;
  TTokenKind kind_ = TokenInvalid;
  std::int16_t error_ = ErrorSyntax;
  int depth_ = 0;
  TFormulaArguments* arguments_ = nullptr;
};

}  // namespace juv
