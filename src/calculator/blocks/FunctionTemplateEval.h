// FunctionTemplateEval (standing in UnaryOps as SqrtEval): evaluates a function template with the
// argument of import 1 as %1. Entry 1 brings the template's line number in the list loaded from
// resource "Str1" (whose one line is "sqrt(%1)"); that line becomes the formula and is evaluated at
// once. The result leaves on exit 1 as a real, a failure's error code on exit 2. A line number
// without a line leaves the formula as it was: "%1" until the first read.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/formula/ozMathParse.h"
#include "elements/logic/ozHub.h"
#include "elements/strings/ozArrayRW.h"
#include "elements/strings/ozStrList.h"

namespace juv {

class TFunctionTemplateEval : public TContainer {
 public:
  static constexpr std::uint16_t EntryLine = 1;
  static constexpr std::uint16_t ImportArgument = 1;
  static constexpr std::uint16_t ExitResult = 1, ExitError = 2;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryLine, .Imports = ImportArgument, .Exits = ExitError};

  TFunctionTemplateEval();

  TOZEditMulti* Boundary;
  TOZArrayRW* FunctionPick;
  TOZHub* SqrtHub;
  TOZMathParse* SqrtParser;
  TOZStrList* FunctionList;
};

}  // namespace juv
