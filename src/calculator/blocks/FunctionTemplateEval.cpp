/*
 * One incoming line number drives two steps in turn: FunctionPick looks the line up in
 * FunctionList and sets it as SqrtParser's formula, then SqrtParser evaluates that formula with
 * the argument pulled from the boundary.
 */
#include "calculator/blocks/FunctionTemplateEval.h"

#include "core/Helpers.h"

namespace juv {

TFunctionTemplateEval::TFunctionTemplateEval() {
  Boundary = Create<TOZEditMulti>("Boundary");
  FunctionPick = Create<TOZArrayRW>("FunctionPick");
  SqrtHub = Create<TOZHub>("SqrtHub");
  SqrtParser = Create<TOZMathParse>("SqrtParser");
  FunctionList = Create<TOZStrList>("FunctionList");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryLine), SqrtHub);

  // Index stays null: the line number is the value SqrtHub brings.
  Link<&TOZMathParse::InMathStr>(FunctionPick->OutRead, SqrtParser);
  Link<&TOZStrList::ValArray>(FunctionPick->ArgArray, FunctionList);

  // The order of the two outputs matters: with InCalc first, the formula set before this request
  // would be evaluated. With argument 9, the first use would give 9 from "%1" instead of 3 from
  // "sqrt(%1)".
  SqrtHub->SetOutCount(2);
  Link<&TOZArrayRW::InRead>(SqrtHub->OutEvent(1), FunctionPick);
  Link<&TOZMathParse::InCalc>(SqrtHub->OutEvent(2), SqrtParser);

  SqrtParser->SetArgCount(1);
  SqrtParser->SetMathStr("%1");
  SqrtParser->ResultType = 1;
  SqrtParser->SetDefault(0.0);
  SqrtParser->SetAngleMode(0);
  Link<&TOZEditMulti::InExit, ExitResult>(SqrtParser->OutResult, Boundary);
  Link<&TOZEditMulti::ValImport, ImportArgument>(SqrtParser->ArgX(1), Boundary);
  Link<&TOZEditMulti::InExit, ExitError>(SqrtParser->OutError, Boundary);

  FunctionList->SetStrings(ResourceText("Str1"));
}

}  // namespace juv
