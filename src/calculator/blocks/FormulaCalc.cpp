/*
 * Evaluates a typed formula with one of two parsers, one for degrees and one for radians. Setting
 * the formula and evaluating it are separate events: the text goes to both parsers, while an
 * evaluation runs just the one that the degrees import selects. A result is stored in a cell and
 * rounded by a third parser before it leaves; errors from the first two share an exit of their
 * own.
 */
#include "calculator/blocks/FormulaCalc.h"

namespace juv {

TFormulaCalc::TFormulaCalc() {
  Boundary = Create<TOZEditMulti>("Boundary");
  RadianParser = Create<TOZMathParse>("RadianParser");
  FormulaSetHub = Create<TOZHub>("FormulaSetHub");
  CalcErrorHub = Create<TOZHub>("CalcErrorHub");
  CalcResultHub = Create<TOZHub>("CalcResultHub");
  DegreeParser = Create<TOZMathParse>("DegreeParser");
  AngleModeTest = Create<TOZIf_else>("AngleModeTest");
  RoundParser = Create<TOZMathParse>("RoundParser");
  CalcValue = Create<TOZMemory>("CalcValue");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZIf_else::InCompare>(Boundary->OutEntry(EntryEvaluate), AngleModeTest);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryFormula), FormulaSetHub);

  // ArgX1 stays unlinked here and in DegreeParser: a typed formula has no arguments.
  RadianParser->SetArgCount(1);
  // Until a formula arrives, an evaluation works on this "0".
  RadianParser->SetMathStr("0");
  RadianParser->ResultType = 1;
  RadianParser->SetDefault(0.0);
  RadianParser->SetAngleMode(0);
  Link<&TOZHub::InEvent>(RadianParser->OutResult, CalcResultHub);
  Link<&TOZHub::InEvent>(RadianParser->OutError, CalcErrorHub);

  FormulaSetHub->SetOutCount(2);
  // Both parsers hold the same text, so the angle mode can change between entering and evaluating
  // without the formula being sent again.
  Link<&TOZMathParse::InMathStr>(FormulaSetHub->OutEvent(1), DegreeParser);
  Link<&TOZMathParse::InMathStr>(FormulaSetHub->OutEvent(2), RadianParser);

  CalcErrorHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitError>(CalcErrorHub->OutEvent(1), Boundary);

  CalcResultHub->SetOutCount(1);
  Link<&TOZMemory::InValue>(CalcResultHub->OutEvent(1), CalcValue);

  DegreeParser->SetArgCount(1);
  DegreeParser->SetMathStr("0");
  DegreeParser->ResultType = 1;
  DegreeParser->SetDefault(0.0);
  DegreeParser->SetAngleMode(1);
  Link<&TOZHub::InEvent>(DegreeParser->OutResult, CalcResultHub);
  Link<&TOZHub::InEvent>(DegreeParser->OutError, CalcErrorHub);

  AngleModeTest->Type = CompareEqual;
  // Exactly 1 selects degrees; a mode of 0 falls to the radian parser.
  MakeInteger(AngleModeTest->Op2, 1);
  Link<&TOZMathParse::InCalc>(AngleModeTest->OutTrue, DegreeParser);
  Link<&TOZMathParse::InCalc>(AngleModeTest->OutFalse, RadianParser);
  Link<&TOZEditMulti::ValImport, ImportDegrees>(AngleModeTest->ArgOp1, Boundary);

  // OutError stays unlinked: the rounding succeeds for every finite value, and an evaluation
  // gives no other.
  RoundParser->SetArgCount(1);
  // Rounding to 15 decimals removes the small remainders of binary arithmetic: the sine of pi,
  // about 1.2E-16 in doubles, becomes 0.
  RoundParser->SetMathStr("round(%1,0.000000000000001)");
  RoundParser->ResultType = 1;
  RoundParser->SetDefault(0.0);
  RoundParser->SetAngleMode(0);
  Link<&TOZEditMulti::InExit, ExitResult>(RoundParser->OutResult, Boundary);
  Link<&TOZMemory::ValValue>(RoundParser->ArgX(1), CalcValue);

  // Rounding starts from the cell's output, so %1 is the value just stored, whichever parser gave
  // it.
  Link<&TOZMathParse::InCalc>(CalcValue->OutData, RoundParser);
}

}  // namespace juv
