/*
 * Answers the key with one comparison of X against "0". Both outcomes, the constant 0 and the
 * lengthened text, meet in a hub that leads to the boundary's single exit.
 */
#include "calculator/blocks/AddDoubleZero.h"

namespace juv {

TAddDoubleZero::TAddDoubleZero() {
  Boundary = Create<TOZEditMulti>("Boundary");
  DoubleZeroHub = Create<TOZHub>("DoubleZeroHub");
  DoubleZeroX = Create<TOZGetData>("DoubleZeroX");
  DoubleZeroNil = Create<TOZDoData>("DoubleZeroNil");
  DoubleZeroAppend = Create<TOZStrCat>("DoubleZeroAppend");
  DoubleZeroTest = Create<TOZIf_else>("DoubleZeroTest");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZIf_else::InCompare>(Boundary->OutEntry(EntryKey), DoubleZeroTest);

  DoubleZeroHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitNewX>(DoubleZeroHub->OutEvent(1), Boundary);

  Link<&TOZEditMulti::ValImport, ImportX>(DoubleZeroX->ArgData, Boundary);

  // A plain 0 replaces the text here, because appending to "0" would give "000".
  MakeInteger(DoubleZeroNil->Data, 0);
  Link<&TOZHub::InEvent>(DoubleZeroNil->OutData, DoubleZeroHub);

  // With X at "12" the test fails and "1200" leaves through the hub.
  DoubleZeroAppend->Str2 = "00";
  Link<&TOZHub::InEvent>(DoubleZeroAppend->OutStrCat, DoubleZeroHub);
  Link<&TOZGetData::ValData, 2>(DoubleZeroAppend->ArgStr1, DoubleZeroX);

  DoubleZeroTest->Type = CompareEqual;
  MakeString(DoubleZeroTest->Op2, "0");
  Link<&TOZDoData::InDoData>(DoubleZeroTest->OutTrue, DoubleZeroNil);
  Link<&TOZStrCat::InStrCat>(DoubleZeroTest->OutFalse, DoubleZeroAppend);
  Link<&TOZGetData::ValData, 1>(DoubleZeroTest->ArgOp1, DoubleZeroX);
}

}  // namespace juv
