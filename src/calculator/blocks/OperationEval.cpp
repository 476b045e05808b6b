/*
 * Both evaluation entries meet in EvalInHub, which makes OpIndexSend fetch the stored index;
 * EvalHub then uses it to load the matching template into OpParser and starts the calculation.
 * Storing an index only updates OpIndexCell and reports it, so the formula does not change until
 * the next evaluation.
 */
#include "calculator/blocks/OperationEval.h"

#include "calculator/blocks/Operator.h"
#include "core/Helpers.h"

namespace juv {

TOperationEval::TOperationEval() {
  Boundary = Create<TOZEditMulti>("Boundary");
  OpIndexSend = Create<TOZDoData>("OpIndexSend");
  OpIndexCell = Create<TOZMemory>("OpIndexCell");
  TemplatePick = Create<TOZArrayRW>("TemplatePick");
  TemplateList = Create<TOZStrList>("TemplateList");
  EvalInHub = Create<TOZHub>("EvalInHub");
  OpParser = Create<TOZMathParse>("OpParser");
  EvalHub = Create<TOZHub>("EvalHub");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryEquals), EvalInHub);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryChain), EvalInHub);
  Link<&TOZMemory::InValue>(Boundary->OutEntry(EntryStoreIndex), OpIndexCell);
  Link<&TOZMathParse::ValMathStr>(Boundary->ArgExport(ExportFormula), OpParser);

  MakeInteger(OpIndexSend->Data, 0);
  Link<&TOZHub::InEvent>(OpIndexSend->OutData, EvalHub);
  Link<&TOZMemory::ValValue>(OpIndexSend->ArgData, OpIndexCell);

  // "+" until an operator is stored.
  OpIndexCell->SetDefault(IntegerValue(IndexOf(TOperator::Plus)));
  Link<&TOZEditMulti::InExit, ExitStoredIndex>(OpIndexCell->OutData, Boundary);

  // Index stays null: the index is the value EvalHub brings.
  Link<&TOZMathParse::InMathStr>(TemplatePick->OutRead, OpParser);
  Link<&TOZStrList::ValArray>(TemplatePick->ArgArray, TemplateList);

  TemplateList->SetStrings(ResourceText("Str2"));

  EvalInHub->SetOutCount(1);
  Link<&TOZDoData::InDoData>(EvalInHub->OutEvent(1), OpIndexSend);

  OpParser->SetArgCount(2);
  OpParser->SetMathStr("%1 +  %2");
  OpParser->ResultType = 1;
  OpParser->SetDefault(0.0);
  OpParser->SetAngleMode(0);
  Link<&TOZEditMulti::InExit, ExitResult>(OpParser->OutResult, Boundary);
  // The numbers cross over here: %1 is Y, the left operand, though Y is import 2. With Y = 7 and X
  // = 2, "%1-%2" gives 5; swapped links would give -5 and would turn a quotient over as well.
  Link<&TOZEditMulti::ValImport, ImportY>(OpParser->ArgX(1), Boundary);
  Link<&TOZEditMulti::ValImport, ImportX>(OpParser->ArgX(2), Boundary);
  Link<&TOZEditMulti::InExit, ExitError>(OpParser->OutError, Boundary);

  // Template first, calculation second; reversed, an evaluation would use the formula of the one
  // before.
  EvalHub->SetOutCount(2);
  Link<&TOZArrayRW::InRead>(EvalHub->OutEvent(1), TemplatePick);
  Link<&TOZMathParse::InCalc>(EvalHub->OutEvent(2), OpParser);
}

}  // namespace juv
