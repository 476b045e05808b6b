// TOZMathParse evaluates a formula (see Formula.h) on every InCalc and fires the result through
// OutResult, or the error code (0 syntax, 1 value) through OutError. The formula names its
// operands %1 ... %N; each is read from ArgX<k> at the moment the scan reaches it, at most once
// per evaluation for the simple form %k. An unlinked %k takes the value that came with InCalc
// and consumes it, so only the first unlinked argument read gets it. %k(expr) hands the index
// to the source in the record it reads, every time, and never touches the event value.
//
// %0 is the previous result: that of the last success, or Default after a failure (and before
// the first success). The element does not guard against an argument source that fires InCalc
// of the same element while it is being read: it has one scan state and one cache.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Object.h"
#include "core/Share.h"
#include "elements/formula/Formula.h"

namespace juv {

class TOZMathParse : public TObject {
 public:
  // The formula text.
  void SetMathStr(std::string_view text) { formula_.SetText(text); }
  std::string_view MathStr() const { return formula_.Text(); }

  // Sizes ArgX1 ... ArgXN and the per-argument cache; the wiring calls it before it links any
  // ArgX<k>. A negative count counts as 0.
  void SetArgCount(std::int32_t count);
  std::int32_t ArgCount() const { return argCount_; }

  // The result before the first success and after every failure; setting it also sets the
  // current result and forgets an earlier failure.
  void SetDefault(double value);
  double Default() const { return default_; }

  // 0: radians; otherwise degrees.
  void SetAngleMode(std::uint8_t mode);
  std::uint8_t AngleMode() const { return angleMode_; }

  // 0: OutResult carries the result as the nearest integer (ties to even, low 32 bits);
  // 1: as a real.
  std::uint8_t ResultType = 0;

  // ArgX<k>, k = 1 ... ArgCount(). A k outside that range is a wiring error and throws
  // std::out_of_range.
  TPointLink& ArgX(std::size_t k) { return args_.at(k - 1); }

  TPointLink OutResult;  // event output
  TPointLink OutError;   // event output: the integer error code
  void ListPoints(TPointList& list) const override {
    list.Family("ArgX", args_);
    list.Point("OutResult", OutResult);
    list.Point("OutError", OutError);
  }

  // Evaluates the formula; the value that came with the event serves the unlinked arguments.
  void InCalc(TData& data, std::uint16_t index);
  // A string becomes the formula; values of other kinds are ignored.
  void InMathStr(TData& data, std::uint16_t index);
  // The formula, as a string: what a container exports to say which formula it evaluates.
  void ValMathStr(TData& data, std::uint16_t index);

  // The last successful result, or Default.
  double Result() const { return result_; }
  bool LastFailed() const { return lastFailed_; }
  std::int16_t ErrorCode() const { return formula_.ErrorCode(); }
  // Why and where the last failure stopped (Formula.h); meaningful while LastFailed().
  const TFormula::TFailure& Failure() const { return formula_.Failure(); }

 private:
  // The services the evaluator reads %k, %0 and the angle factor through.
  class TArguments final : public TFormulaArguments {
   public:
    explicit TArguments(TOZMathParse& owner) : owner_(owner) {}
    std::int32_t Count() override { return owner_.argCount_; }
    double Previous() override { return owner_.result_; }
    bool Read(std::int32_t k, double& value) override;
    bool ReadIndexed(std::int32_t k, double index, double& value) override;
    double AngleFactor() override { return owner_.angleFactor_; }

   private:
    TOZMathParse& owner_;
  };

  TFormula formula_;
  std::int32_t argCount_ = 0;
  double default_ = 0.0;
  std::uint8_t angleMode_ = 0;
  double angleFactor_ = 1.0;
  double result_ = 0.0;
  bool lastFailed_ = true;
  TData event_;
  std::vector<TPointLink> args_;
  std::vector<double> cached_;
  std::vector<std::uint8_t> read_;
  TArguments arguments_{*this};
};

}  // namespace juv
