/*
 * Applies a stored choice of formula template to two imported operands. Entry 3 only stores the
 * template index; entry 1 or 2 starts a calculation, in which OpIndexSend fetches the stored
 * index, TemplatePick loads that line into OpParser, and OpParser evaluates it. A result leaves on
 * exit 1 and an error on exit 2.
 */
#include "calculator/blocks/ozMultiElement_20819.h"

#include "core/Helpers.h"

namespace juv {

TChildFor_ozMultiElement_20819::TChildFor_ozMultiElement_20819() {
  Edit = Create<TOZEditMulti>();
  OpIndexSend = Create<TOZDoData>();
  OpIndexCell = Create<TOZMemory>();
  TemplatePick = Create<TOZArrayRW>();
  TemplateList = Create<TOZStrList>();
  EvalInHub = Create<TOZHub>();
  OpParser = Create<TOZMathParse>();
  EvalHub = Create<TOZHub>();

  Edit->ExitCount = 3;
  Edit->SetEntryCount(3);
  Edit->ImportCount = 2;
  Edit->SetExportCount(0);
  Link<&TOZHub::InEvent>(Edit->OutEntry(1), EvalInHub);
  Link<&TOZHub::InEvent>(Edit->OutEntry(2), EvalInHub);
  Link<&TOZMemory::InValue>(Edit->OutEntry(3), OpIndexCell);

  MakeInteger(OpIndexSend->Data, 0);
  Link<&TOZHub::InEvent>(OpIndexSend->OutData, EvalHub);
  Link<&TOZMemory::ValValue>(OpIndexSend->ArgData, OpIndexCell);

  TData zero;
  MakeInteger(zero, 0);
  OpIndexCell->SetDefault(zero);
  // Storing an index also reports it on exit 3, without calculating anything.
  Link<&TOZEditMulti::InExit, 3>(OpIndexCell->OutData, Edit);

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
  Link<&TOZEditMulti::InExit, 1>(OpParser->OutResult, Edit);
  // The imports are crossed: %1 is import 2 and %2 is import 1. With import 2 = 7 and import 1 =
  // 3, a template "%1 - %2" gives 4, not -4.
  Link<&TOZEditMulti::ValImport, 2>(OpParser->ArgX(1), Edit);
  Link<&TOZEditMulti::ValImport, 1>(OpParser->ArgX(2), Edit);
  Link<&TOZEditMulti::InExit, 2>(OpParser->OutError, Edit);

  EvalHub->SetOutCount(2);
  // The template must be loaded before InCalc, or the previous one would be evaluated.
  Link<&TOZArrayRW::InRead>(EvalHub->OutEvent(1), TemplatePick);
  Link<&TOZMathParse::InCalc>(EvalHub->OutEvent(2), OpParser);

  Boundary = Edit;
}

}  // namespace juv
