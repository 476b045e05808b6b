// libFuzzer target: arbitrary bytes as a formula, evaluated by the formula element with one and
// with two arguments.
//
// The first input byte chooses the setting: bit 0 degrees, bit 1 integer results, bits 2-3
// whether ArgX1 and ArgX2 are linked, bits 4-6 the arguments' values (reals, integers, strings
// and nulls, the small and the extreme ones). The rest is the formula. Beyond what the sanitizers
// catch, every evaluation must end in exactly one output: a finite result or an error code of 0
// or 1.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/Share.h"
#include "elements/formula/ozMathParse.h"

namespace {

using namespace juv;

// A data output: for an indexed read, a value that depends on the index (null for negative
// ones); otherwise the value it was set up with.
struct Source {
  TData value;
  void Val(TData& data, std::uint16_t) {
    if (data.Kind == KindReal) {
      if (data.RealValue < 0)
        data.Kind = KindNull;
      else
        MakeReal(data, data.RealValue * 2 + 1);
    } else {
      data = value;
    }
  }
};

struct Outputs {
  int results = 0;
  int errors = 0;
  TData last;
  void Result(TData& data, std::uint16_t) {
    ++results;
    last = data;
  }
  void Error(TData& data, std::uint16_t) {
    ++errors;
    last = data;
  }
};

TData SourceValue(unsigned choice, int k) {
  TData d;
  switch ((choice + static_cast<unsigned>(k)) % 8) {
    case 0:
      MakeReal(d, 2.5);
      break;
    case 1:
      MakeInteger(d, -7);
      break;
    case 2:
      MakeString(d, "12.5");
      break;
    case 3:
      break;  // null
    case 4:
      MakeReal(d, 1e308);
      break;
    case 5:
      MakeString(d, "INF");
      break;
    case 6:
      MakeReal(d, 0.0);
      break;
    case 7:
      MakeInteger(d, 2147483647);
      break;
  }
  return d;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

void Evaluate(std::string_view formula, std::uint8_t setting, int argCount) {
  Source sources[2];
  Outputs out;
  TOZMathParse element;
  element.SetArgCount(argCount);
  element.SetMathStr(formula);
  element.SetAngleMode(setting & 1);
  element.ResultType = (setting & 2) ? 0 : 1;
  for (int k = 1; k <= argCount; ++k) {
    sources[k - 1].value = SourceValue(setting >> 4, k);
    if (setting & (4 << (k - 1))) Link<&Source::Val>(element.ArgX(k), &sources[k - 1]);
  }
  Link<&Outputs::Result>(element.OutResult, &out);
  Link<&Outputs::Error>(element.OutError, &out);

  // Twice: the second evaluation sees the first one's result (or Default) as %0.
  for (int round = 1; round <= 2; ++round) {
    TData event;
    MakeReal(event, 3.0);
    element.InCalc(event, 0);
    Check(out.results + out.errors == round);
    if (element.LastFailed()) {
      Check(out.last.Kind == KindInteger && (out.last.IntValue == 0 || out.last.IntValue == 1));
    } else {
      Check(std::isfinite(element.Result()));
      Check(out.last.Kind == (element.ResultType == 1 ? KindReal : KindInteger));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view formula(reinterpret_cast<const char*>(data + 1), size - 1);
  Evaluate(formula, data[0], 1);
  Evaluate(formula, data[0], 2);
  return 0;
}
