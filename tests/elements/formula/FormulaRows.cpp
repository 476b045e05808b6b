/*
 * Runs each table row through two evaluators, the bare TFormula and a fully wired TOZMathParse
 * element, so that one table tests both against the same expectations. RunValues and RunErrors go
 * through the paths, the rows and the angle modes a row allows, and check the TOutcome that each
 * evaluator returns. RowArguments and RowSource supply the same argument values on either path, so
 * a mismatch on just one path points at that path's own code. Each evaluation builds its objects
 * anew, and no previous result or error carries over from one row to the next.
 */
#include "FormulaRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <utility>

#include "core/Share.h"
#include "elements/formula/Formula.h"
#include "elements/formula/ozMathParse.h"
#include "support/Recorder.h"

namespace juv::testing {
namespace {

// On failure value stays 0; on success error stays -1, which is neither of the codes 0 and 1 that
// the tables expect.
struct TOutcome {
  bool ok = false;
  double value = 0.0;
  int error = -1;
};

class RowArguments final : public TFormulaArguments {
 public:
  explicit RowArguments(double angleFactor) : angleFactor_(angleFactor) {}
  std::int32_t Count() override { return 2; }
  double Previous() override { return kPrevious; }
  // k counts from 1 and is not checked here: the evaluator must refuse numbers outside 1 to
  // Count() first, as the "%3" row expects.
  bool Read(std::int32_t k, double& value) override {
    value = kArguments[k - 1];
    return true;
  }
  // The argument number plays no part, so %1(0.5) and %2(0.5) both give 5.
  bool ReadIndexed(std::int32_t, double index, double& value) override {
    value = 10 * index;
    return true;
  }
  double AngleFactor() override { return angleFactor_; }

 private:
  double angleFactor_;
};

TOutcome EvaluateDirect(const std::string& formula, bool degrees) {
  TFormula f;
  f.SetText(formula);
  RowArguments arguments(degrees ? kDegreeFactor : 1.0);
  TOutcome outcome;
  outcome.ok = f.Evaluate(arguments, outcome.value);
  if (!outcome.ok) {
    outcome.error = f.ErrorCode();
    // What a person is told of the failure agrees with its code, and its place lies in the text.
    EXPECT_EQ(TFormula::FaultCode(f.Failure().Fault), f.ErrorCode());
    // The offset may equal the size, for a failure noticed only at the end of the text.
    EXPECT_LE(f.Failure().Offset, formula.size());
  }
  return outcome;
}

// A data output: its fixed value for a plain read, 10 times the index for an indexed one.
struct RowSource {
  double value = 0.0;
  void Val(TData& data, std::uint16_t) {
    if (data.Kind == KindReal)
      MakeReal(data, 10 * data.RealValue);
    else
      MakeReal(data, value);
  }
};

TOutcome EvaluateElement(const std::string& formula, bool degrees) {
  RowSource sources[2] = {{kArguments[0]}, {kArguments[1]}};
  Receiver results, errors;
  TOZMathParse element;
  element.SetArgCount(2);
  element.SetMathStr(formula);
  // Type 1 sends the result as a real. Type 0 would round it to an integer, and a row such as ":4"
  // could not show its 0.25.
  element.ResultType = 1;
  // A new element has no earlier result, so %0 reads this default.
  element.SetDefault(kPrevious);
  element.SetAngleMode(degrees ? 1 : 0);
  Link<&RowSource::Val>(element.ArgX(1), &sources[0]);
  Link<&RowSource::Val>(element.ArgX(2), &sources[1]);
  Link<&Receiver::In>(element.OutResult, &results);
  Link<&Receiver::In>(element.OutError, &errors);
  TData event;
  element.InCalc(event, 0);

  TOutcome outcome;
  // One calculation must fire exactly one output, either the result or the error. If neither
  // fires, the outcome keeps error -1 and fails the row as well.
  EXPECT_EQ(results.got.size() + errors.got.size(), 1u);
  if (results.got.size() == 1) {
    EXPECT_EQ(results.got[0].Kind, KindReal);
    outcome.ok = true;
    outcome.value = results.got[0].RealValue;
  } else if (errors.got.size() == 1) {
    EXPECT_EQ(errors.got[0].Kind, KindInteger);
    outcome.error = errors.got[0].IntValue;
  }
  return outcome;
}

using Evaluator = TOutcome (*)(const std::string&, bool);
const std::pair<const char*, Evaluator> kPaths[] = {{"evaluator", &EvaluateDirect},
                                                    {"element", &EvaluateElement}};

std::string Trace(const char* path, bool degrees, const std::string& formula) {
  return std::string(path) + (degrees ? ", degrees: " : ", radians: ") + formula;
}

}  // namespace

void RunValues(const std::vector<ValueRow>& rows) {
  for (const auto& [path, evaluate] : kPaths) {
    for (const ValueRow& row : rows) {
      for (const bool degrees : {false, true}) {
        // modes is a bit mask: Both is 3 and passes either test, while Radians is 1 and skips the
        // pass in degrees.
        if (!(row.modes & (degrees ? Degrees : Radians))) continue;
        SCOPED_TRACE(Trace(path, degrees, row.formula));
        const TOutcome outcome = evaluate(row.formula, degrees);
        EXPECT_TRUE(outcome.ok) << "error " << outcome.error;
        // A failed outcome still holds value 0, so comparing it would only add a misleading second
        // message.
        if (!outcome.ok) continue;
        // Printed to the last digit: a value one bit off would otherwise print as the expected one.
        if (row.tolerance == 0.0)
          EXPECT_EQ(outcome.value, row.expected)
              << std::setprecision(17) << outcome.value << " is not " << row.expected;
        else
          EXPECT_NEAR(outcome.value, row.expected, row.tolerance);
      }
    }
  }
}

void RunErrors(const std::vector<ErrorRow>& rows) {
  for (const auto& [path, evaluate] : kPaths) {
    for (const ErrorRow& row : rows) {
      for (const bool degrees : {false, true}) {
        if (!(row.modes & (degrees ? Degrees : Radians))) continue;
        SCOPED_TRACE(Trace(path, degrees, row.formula));
        const TOutcome outcome = evaluate(row.formula, degrees);
        // An unexpected success fails the next check too, because its error is still -1.
        EXPECT_FALSE(outcome.ok) << "value " << outcome.value;
        EXPECT_EQ(outcome.error, row.error);
      }
    }
  }
}

}  // namespace juv::testing
