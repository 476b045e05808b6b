/*
 * Evaluates a one-argument function chosen by line number. The number on entry 1 makes
 * FunctionPick load that line of FunctionList into SqrtParser, which then calculates with import 1
 * as %1. A result leaves on exit 1 and an error on exit 2.
 */
#include "calculator/blocks/ozMultiElement_99331.h"

#include "core/Helpers.h"

namespace juv {

TChildFor_ozMultiElement_99331::TChildFor_ozMultiElement_99331() {
  Edit = Create<TOZEditMulti>();
  FunctionPick = Create<TOZArrayRW>();
  SqrtHub = Create<TOZHub>();
  SqrtParser = Create<TOZMathParse>();
  FunctionList = Create<TOZStrList>();

  Edit->ExitCount = 2;
  Edit->SetEntryCount(1);
  Edit->ImportCount = 1;
  Edit->SetExportCount(0);
  Link<&TOZHub::InEvent>(Edit->OutEntry(1), SqrtHub);

  // Index stays null: the line number is the value SqrtHub brings.
  Link<&TOZMathParse::InMathStr>(FunctionPick->OutRead, SqrtParser);
  Link<&TOZStrList::ValArray>(FunctionPick->ArgArray, FunctionList);

  SqrtHub->SetOutCount(2);
  // The order matters: InCalc uses whatever template SqrtParser holds, so the line must be loaded
  // first.
  Link<&TOZArrayRW::InRead>(SqrtHub->OutEvent(1), FunctionPick);
  Link<&TOZMathParse::InCalc>(SqrtHub->OutEvent(2), SqrtParser);

  SqrtParser->SetArgCount(1);
  // This starting template would return its argument as it is, 9 for 9, until a line is loaded.
  SqrtParser->SetMathStr("%1");
  SqrtParser->ResultType = 1;
  SqrtParser->SetDefault(0.0);
  SqrtParser->SetAngleMode(0);
  Link<&TOZEditMulti::InExit, 1>(SqrtParser->OutResult, Edit);
  Link<&TOZEditMulti::ValImport, 1>(SqrtParser->ArgX(1), Edit);
  Link<&TOZEditMulti::InExit, 2>(SqrtParser->OutError, Edit);

  FunctionList->SetStrings(ResourceText("Str1"));

  Boundary = Edit;
}

}  // namespace juv
