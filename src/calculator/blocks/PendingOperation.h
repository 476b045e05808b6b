// PendingOperation (standing in the main network as Arithmetic): the pending two-operand operation
// of the keys "+", "-", "x", "/", "D" and "O".
//
// Entry 1 takes an operator index (0 to 5, or -1 from "C"). With nothing pending it asks the
// parent to copy X into Y (exit 3) and stores the index. With an operation pending it first
// evaluates Y op X with the operator stored before: the result leaves on exit 1 and exit 4, the
// parent is asked again to take the new X as Y (exit 3), and then the new index is stored. A
// failed evaluation leaves on exit 2 with its error code and changes nothing else: the old
// operator stays stored and the operation stays pending. Either way the operation is pending
// once an index is stored.
//
// Entry 2 ("=") ends the pending state, then evaluates Y op X (exits 1 and 4, or 2). Entry 3
// ends the pending state and keeps the stored operator. X and Y are read through imports 1
// and 2; the block holds neither register, only the pending flag, the last operator value and,
// in OperationEval, the stored index. Export 1 offers the operation's formula evaluated last
// ("%1+%2", ...), for the history tape.
#pragma once

#include <cstdint>

#include "calculator/blocks/OperationEval.h"
#include "containers/Wiring.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/logic/ozMemory.h"

namespace juv {

class TPendingOperation : public TContainer {
 public:
  static constexpr std::uint16_t EntryOperator = 1, EntryEquals = 2, EntryClear = 3;
  static constexpr std::uint16_t ImportX = 1, ImportY = 2;
  static constexpr std::uint16_t ExitResult = 1, ExitError = 2, ExitCopyXToY = 3,
                                 ExitResultAgain = 4;
  static constexpr std::uint16_t ExportFormula = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {.Entries = EntryClear,
                                                .Imports = ImportY,
                                                .Exits = ExitResultAgain,
                                                .Exports = ExportFormula};

  TPendingOperation();

  TOZEditMulti* Boundary;
  TOZGetData* PendingReader;
  TOZDoData* StoreOperator;
  TOZMemory* PendingFlag;
  TOZHub* AcceptHub;
  TOZDoData* PendingOne;
  TOZHub* StoreHub;
  TOZHub* PendingClearHub;
  TOZMemory* OperatorCell;
  TOZHub* ChainHub;
  TOZIf_else* ChainTest;
  TOZHub* ResultFanHub;
  TOZHub* OperatorInHub;
  TOZIf_else* AfterResultTest;
  TOZIf_else* FirstOperatorTest;
  TOZHub* EqualsInHub;
  TOZMultiElement* OperationEval;
};

}  // namespace juv
