// One formula evaluation, scan and compute, through the formula element (BM_Formula), next to
// muparser on the equivalent formula: set the expression and evaluate every time, which is the
// same work as ours (BM_MuParserOneShot), and evaluate a pre-parsed expression
// (BM_MuParserEval, for reference only: we keep no parsed form).
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <string>

#include "core/Share.h"
#include "elements/formula/ozMathParse.h"

namespace {

using namespace juv;

// The arguments %1 and %2 (a and b for muparser).
constexpr double kFirst = 2.0 / 3.0;
constexpr double kSecond = 5.0;

struct Case {
  const char* name;
  const char* formula;
  const char* muFormula;
};

const Case kCases[] = {
    {"sum", "2+3", "2+3"},
    {"precedence", "1+2*3", "1+2*3"},
    {"arguments", "%1+%2", "a+b"},
    {"round", "round(%1,0.000000000000001)", "round(a,0.000000000000001)"},
    {"functions", "sin(90*pi/180)+ln(2)*3^2", "sin(90*_pi/180)+ln(2)*3^2"},
    {"parentheses", "((((1+2)*3)-4)/5)^2", "((((1+2)*3)-4)/5)^2"},
    {"max", "max(1,2,3,4,5,6,7,8)", "max(1,2,3,4,5,6,7,8)"},
};

struct Argument {
  double value;
  void Val(TData& data, std::uint16_t) { MakeReal(data, value); }
};

struct Sink {
  double last = 0.0;
  int errors = 0;
  void Result(TData& data, std::uint16_t) { last = data.RealValue; }
  void Error(TData&, std::uint16_t) { ++errors; }
};

// round with a step, halves away from zero, for muparser.
double MuRound(double x, double step) {
  const double v = x / step;
  const double whole = std::trunc(v);
  return (whole + std::trunc(2 * (v - whole))) * step;
}

struct MuParser {
  double a = kFirst;
  double b = kSecond;
  mu::Parser parser;
  explicit MuParser(const char* formula) {
    parser.DefineVar("a", &a);
    parser.DefineVar("b", &b);
    parser.DefineFun("round", &MuRound);
    parser.SetExpr(formula);
  }
};

void BM_Formula(benchmark::State& state, const Case& c) {
  Argument first{kFirst}, second{kSecond};
  Sink sink;
  TOZMathParse element;
  element.SetArgCount(2);
  element.SetMathStr(c.formula);
  element.ResultType = 1;
  Link<&Argument::Val>(element.ArgX(1), &first);
  Link<&Argument::Val>(element.ArgX(2), &second);
  Link<&Sink::Result>(element.OutResult, &sink);
  Link<&Sink::Error>(element.OutError, &sink);

  // The two evaluators must agree, or the comparison means nothing.
  TData event;
  element.InCalc(event, 0);
  MuParser reference(c.muFormula);
  const double expected = reference.parser.Eval();
  if (sink.errors != 0 || std::fabs(sink.last - expected) > 1e-12 * std::fabs(expected)) {
    state.SkipWithError("the formula and muparser disagree");
    return;
  }

  for (auto _ : state) {
    element.InCalc(event, 0);
    benchmark::DoNotOptimize(sink.last);
  }
  state.SetLabel(c.formula);
}

void BM_MuParserOneShot(benchmark::State& state, const Case& c) {
  MuParser mu(c.muFormula);
  const std::string formula = c.muFormula;
  for (auto _ : state) {
    mu.parser.SetExpr(formula);
    benchmark::DoNotOptimize(mu.parser.Eval());
  }
  state.SetLabel(c.muFormula);
}

void BM_MuParserEval(benchmark::State& state, const Case& c) {
  MuParser mu(c.muFormula);
  mu.parser.Eval();  // parses once
  for (auto _ : state) benchmark::DoNotOptimize(mu.parser.Eval());
  state.SetLabel(c.muFormula);
}

const bool kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("BM_Formula/") + c.name).c_str(), BM_Formula, c);
    benchmark::RegisterBenchmark((std::string("BM_MuParserOneShot/") + c.name).c_str(),
                                 BM_MuParserOneShot, c);
    benchmark::RegisterBenchmark((std::string("BM_MuParserEval/") + c.name).c_str(),
                                 BM_MuParserEval, c);
  }
  return true;
}();

}  // namespace
