#include "FormulaRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "core/Share.h"
#include "elements/formula/Formula.h"
#include "elements/formula/ozMathParse.h"

namespace juv::testing {
namespace rows {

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
  bool Read(std::int32_t k, double& value) override {
    value = kArguments[k - 1];
    return true;
  }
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
  if (!outcome.ok) outcome.error = f.ErrorCode();
  return outcome;
}

// A data output: its fixed value for a plain read, 10 times the index for an indexed one.
struct Source {
  double value = 0.0;
  void Val(TData& data, std::uint16_t) {
    if (data.Kind == KindReal)
      MakeReal(data, 10 * data.RealValue);
    else
      MakeReal(data, value);
  }
};

struct Outputs {
  std::vector<TData> results;
  std::vector<TData> errors;
  void Result(TData& data, std::uint16_t) { results.push_back(data); }
  void Error(TData& data, std::uint16_t) { errors.push_back(data); }
};

TOutcome EvaluateElement(const std::string& formula, bool degrees) {
  Source sources[2] = {{kArguments[0]}, {kArguments[1]}};
  Outputs out;
  TOZMathParse element;
  element.SetArgCount(2);
  element.SetMathStr(formula);
  element.ResultType = 1;
  element.SetDefault(kPrevious);
  element.SetAngleMode(degrees ? 1 : 0);
  Link<&Source::Val>(element.ArgX(1), &sources[0]);
  Link<&Source::Val>(element.ArgX(2), &sources[1]);
  Link<&Outputs::Result>(element.OutResult, &out);
  Link<&Outputs::Error>(element.OutError, &out);
  TData event;
  element.InCalc(event, 0);

  TOutcome outcome;
  EXPECT_EQ(out.results.size() + out.errors.size(), 1u);
  if (out.results.size() == 1) {
    EXPECT_EQ(out.results[0].Kind, KindReal);
    outcome.ok = true;
    outcome.value = out.results[0].RealValue;
  } else if (out.errors.size() == 1) {
    EXPECT_EQ(out.errors[0].Kind, KindInteger);
    outcome.error = out.errors[0].IntValue;
  }
  return outcome;
}

using Evaluator = TOutcome (*)(const std::string&, bool);
const std::pair<const char*, Evaluator> kPaths[] = {{"evaluator", &EvaluateDirect},
                                                    {"element", &EvaluateElement}};

std::string Trace(const char* path, bool degrees, const std::string& formula) {
  return std::string(path) + (degrees ? ", degrees: " : ", radians: ") + formula;
}

}  // namespace rows

using namespace rows;

void RunValues(const std::vector<ValueRow>& rows) {
  for (const auto& [path, evaluate] : kPaths) {
    for (const ValueRow& row : rows) {
      for (const bool degrees : {false, true}) {
        if (!(row.modes & (degrees ? Degrees : Radians))) continue;
        SCOPED_TRACE(Trace(path, degrees, row.formula));
        const TOutcome outcome = evaluate(row.formula, degrees);
        EXPECT_TRUE(outcome.ok) << "error " << outcome.error;
        if (!outcome.ok) continue;
        if (row.tolerance == 0.0)
          EXPECT_EQ(outcome.value, row.expected);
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
        EXPECT_FALSE(outcome.ok) << "value " << outcome.value;
        EXPECT_EQ(outcome.error, row.error);
      }
    }
  }
}

}  // namespace juv::testing
