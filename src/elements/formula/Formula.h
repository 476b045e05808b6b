// The formula language and its evaluator.
//
// A TFormula holds one formula text and evaluates it on request: every evaluation scans the text
// again from its first character and computes while it parses (recursive descent, one token of
// look-ahead). There is no compiled form to keep in step with the text, and an argument is read
// at the moment the scan reaches it, left to right. The first failure stops the scan at once and
// leaves its code: 0 for syntax, 1 for a value (including any value that is not finite).
//
// The scan state lives on the stack of Evaluate and the scan holds its own reference to the
// text, so an argument source that changes the formula (or even evaluates it again) while it is
// being read cannot pull the text from under the running scan; the new text is simply used by
// the next evaluation. The evaluator reads no element points itself: the TFormulaArguments given
// to Evaluate does.
#pragma once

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

 private:
  SharedString text_;  // with the end marker appended
  std::int16_t error_ = ErrorSyntax;
};

}  // namespace juv
