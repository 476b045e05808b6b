// The formula language and its evaluator.
//
// A TFormula holds one formula text and evaluates it on request: every evaluation scans the text
// again from its first character and computes while it parses (recursive descent, one token of
// look-ahead). There is no compiled form to keep in step with the text, and an argument is read
// at the moment the scan reaches it, left to right. The first failure stops the scan at once and
// leaves its code: 0 for syntax, 1 for a value (including any value that is not finite). Beside
// the code it leaves what a person is told: the kind of fault and where in the text the scan was
// (TFailure); neither changes what an evaluation computes.
//
// The scan state lives on the stack of Evaluate and the scan holds its own reference to the
// text, so an argument source that changes the formula (or even evaluates it again) while it is
// being read cannot pull the text from under the running scan; the new text is simply used by
// the next evaluation. The evaluator reads no element points itself: the TFormulaArguments given
// to Evaluate does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/SharedString.h"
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

  // What went wrong, finer than the code: the first five are syntax errors, the rest value
  // errors (FaultCode).
  enum class TFault : std::uint8_t {
    Unexpected,      // a token that fits nowhere here, the end of the text included
    UnknownName,     // a name that is no function or constant
    MissingOpen,     // a function's name without "(" after it
    MissingClose,    // "(" without its ")"
    TooDeep,         // nesting past kMaxNesting
    DivisionByZero,  // "/", ":", div and mod by 0, and the reciprocal ":" of 0
    Domain,          // a function, "^", "!" or "~" refusing its operands, or no number (NaN)
    Overflow,        // a value too large to hold (an infinity)
    NoArgument,      // %k whose source gives no value
  };
  static constexpr std::int16_t FaultCode(TFault fault) {
    return fault <= TFault::TooDeep ? ErrorSyntax : ErrorValue;
  }
  // Where the scan stopped: for a syntax error the start of the token it could not take, for a
  // value error the start of the operator, sign or function whose value failed (of the number,
  // for a literal too large to hold). Offset counts bytes from the start of the text; the text's
  // length means its end.
  struct TFailure {
    TFault Fault = TFault::Unexpected;
    std::size_t Offset = 0;
  };

  // The deepest nesting of parentheses, function calls and indexed arguments a formula may use;
  // deeper formulas fail with ErrorSyntax instead of exhausting the stack.
  static constexpr int kMaxNesting = 1024;

  TFormula() { SetText(""); }

  void SetText(std::string_view text);
  // The formula as set, without the end marker.
  std::string_view Text() const { return text_.view().substr(0, text_.size() - 1); }

  // Evaluates the formula. On success stores the value in `result`; on failure leaves `result`
  // alone and ErrorCode() tells why.
  bool Evaluate(TFormulaArguments& arguments, double& result);
  std::int16_t ErrorCode() const { return error_; }
  // The last failure's fault and place; meaningful after a failed Evaluate.
  const TFailure& Failure() const { return failure_; }

 private:
  SharedString text_;  // with the end marker appended
  std::int16_t error_ = ErrorSyntax;
  TFailure failure_;
};

}  // namespace juv
