#include "calculator/blocks/OperationEval.h"

#include "core/Helpers.h"

namespace juv {

TOperationEval::TOperationEval() {
  Boundary = Create<TOZEditMulti>();
  OpIndexSend = Create<TOZDoData>();
  OpIndexCell = Create<TOZMemory>();
  TemplatePick = Create<TOZArrayRW>();
  TemplateList = Create<TOZStrList>();
  EvalInHub = Create<TOZHub>();
  OpParser = Create<TOZMathParse>();
  EvalHub = Create<TOZHub>();

  Boundary->ExitCount = 3;
  Boundary->SetEntryCount(3);
  Boundary->ImportCount = 2;
  Boundary->SetExportCount(0);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(1), EvalInHub);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(2), EvalInHub);
  Link<&TOZMemory::InValue>(Boundary->OutEntry(3), OpIndexCell);

  MakeInteger(OpIndexSend->Data, 0);
  Link<&TOZHub::InEvent>(OpIndexSend->OutData, EvalHub);
  Link<&TOZMemory::ValValue>(OpIndexSend->ArgData, OpIndexCell);

  TData zero;
  MakeInteger(zero, 0);
  OpIndexCell->SetDefault(zero);
  Link<&TOZEditMulti::InExit, 3>(OpIndexCell->OutData, Boundary);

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
  Link<&TOZEditMulti::InExit, 1>(OpParser->OutResult, Boundary);
  Link<&TOZEditMulti::ValImport, 2>(OpParser->ArgX(1), Boundary);
  Link<&TOZEditMulti::ValImport, 1>(OpParser->ArgX(2), Boundary);
  Link<&TOZEditMulti::InExit, 2>(OpParser->OutError, Boundary);

  EvalHub->SetOutCount(2);
  Link<&TOZArrayRW::InRead>(EvalHub->OutEvent(1), TemplatePick);
  Link<&TOZMathParse::InCalc>(EvalHub->OutEvent(2), OpParser);
}

}  // namespace juv
