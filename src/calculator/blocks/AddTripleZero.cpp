/*
 * Runs one comparison of X against "0" for each key event and sends the outcome, a constant 0 or
 * the lengthened text, through a shared hub to the only exit. X is read through one reader that
 * serves both the test and the append.
 */
#include "calculator/blocks/AddTripleZero.h"

namespace juv {

TAddTripleZero::TAddTripleZero() {
  Boundary = Create<TOZEditMulti>("Boundary");
  TripleZeroX = Create<TOZGetData>("TripleZeroX");
  TripleZeroHub = Create<TOZHub>("TripleZeroHub");
  TripleZeroAppend = Create<TOZStrCat>("TripleZeroAppend");
  TripleZeroNil = Create<TOZDoData>("TripleZeroNil");
  TripleZeroTest = Create<TOZIf_else>("TripleZeroTest");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZIf_else::InCompare>(Boundary->OutEntry(EntryKey), TripleZeroTest);

  Link<&TOZEditMulti::ValImport, ImportX>(TripleZeroX->ArgData, Boundary);

  TripleZeroHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitNewX>(TripleZeroHub->OutEvent(1), Boundary);

  // X at "5" fails the test and leaves as "5000".
  TripleZeroAppend->Str2 = "000";
  Link<&TOZHub::InEvent>(TripleZeroAppend->OutStrCat, TripleZeroHub);
  Link<&TOZGetData::ValData, 2>(TripleZeroAppend->ArgStr1, TripleZeroX);

  // Zero stays a single 0; appending would turn "0" into "0000".
  MakeInteger(TripleZeroNil->Data, 0);
  Link<&TOZHub::InEvent>(TripleZeroNil->OutData, TripleZeroHub);

  TripleZeroTest->Type = CompareEqual;
  MakeString(TripleZeroTest->Op2, "0");
  Link<&TOZDoData::InDoData>(TripleZeroTest->OutTrue, TripleZeroNil);
  Link<&TOZStrCat::InStrCat>(TripleZeroTest->OutFalse, TripleZeroAppend);
  Link<&TOZGetData::ValData, 1>(TripleZeroTest->ArgOp1, TripleZeroX);
}

}  // namespace juv
