// OperationEval: evaluates Y op X for the stored operator index. The index selects a line of the
// operator templates (resource "Str2"), which becomes the formula, with %1 read from import 2 (Y)
// and %2 from import 1 (X). The lines follow the operators' indexes (TOperator): "+", "-", "x"
// and "/" give "%1+%2", "%1-%2", "%1*%2" and "%1/%2"; "D" gives "%1~%2" (Y less one, failing
// unless X + 2 stays below Y) and "O" gives "%1@%2" (the larger plus one, or Y + 2 when they are
// equal). The formula language itself defines "~" and "@" (elements/formula/Formula.cpp).
//
// Entries 1 and 2 evaluate alike: the result leaves on exit 1 as a real, a failure's error code
// on exit 2; PendingOperation sends "=" to the one and an operator that completes a pending
// operation to the other. Entry 3 stores its value as the index and reports it on exit 3. An
// index without a line (the -1 that "C" stores) changes no formula: the one used last is
// evaluated again, or "%1 +  %2" before any template was read. The block never checks Y or X.
//
// Export 1 offers that formula, the one evaluated last, for those beside the network that write
// the calculation down (the history tape).
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/formula/ozMathParse.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozMemory.h"
#include "elements/strings/ozArrayRW.h"
#include "elements/strings/ozStrList.h"

namespace juv {

class TOperationEval : public TContainer {
 public:
  static constexpr std::uint16_t EntryEquals = 1, EntryChain = 2, EntryStoreIndex = 3;
  static constexpr std::uint16_t ImportX = 1, ImportY = 2;
  static constexpr std::uint16_t ExitResult = 1, ExitError = 2, ExitStoredIndex = 3;
  static constexpr std::uint16_t ExportFormula = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {.Entries = EntryStoreIndex,
                                                .Imports = ImportY,
                                                .Exits = ExitStoredIndex,
                                                .Exports = ExportFormula};

  TOperationEval();

  TOZEditMulti* Boundary;
  TOZDoData* OpIndexSend;
  TOZMemory* OpIndexCell;
  TOZArrayRW* TemplatePick;
  TOZStrList* TemplateList;
  TOZHub* EvalInHub;
  TOZMathParse* OpParser;
  TOZHub* EvalHub;
};

}  // namespace juv
