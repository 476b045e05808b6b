/*
 * Adds two zeros to the X read from import 1. DoubleZeroTest picks one of two branches, a plain 0
 * for an X equal to "0" or the extended text for any other, and DoubleZeroHub joins them again
 * before exit 1.
 */
#include "calculator/blocks/ozMultiElement_67246.h"

namespace juv {

TChildFor_ozMultiElement_67246::TChildFor_ozMultiElement_67246() {
  Edit = Create<TOZEditMulti>();
  DoubleZeroHub = Create<TOZHub>();
  DoubleZeroX = Create<TOZGetData>();
  DoubleZeroNil = Create<TOZDoData>();
  DoubleZeroAppend = Create<TOZStrCat>();
  DoubleZeroTest = Create<TOZIf_else>();

  Edit->ExitCount = 1;
  Edit->SetEntryCount(1);
  Edit->ImportCount = 1;
  Edit->SetExportCount(0);
  Link<&TOZIf_else::InCompare>(Edit->OutEntry(1), DoubleZeroTest);

  DoubleZeroHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, 1>(DoubleZeroHub->OutEvent(1), Edit);

  Link<&TOZEditMulti::ValImport, 1>(DoubleZeroX->ArgData, Edit);

  MakeInteger(DoubleZeroNil->Data, 0);
  Link<&TOZHub::InEvent>(DoubleZeroNil->OutData, DoubleZeroHub);

  // X is Str1 and comes first, so "5" becomes "500".
  DoubleZeroAppend->Str2 = "00";
  Link<&TOZHub::InEvent>(DoubleZeroAppend->OutStrCat, DoubleZeroHub);
  Link<&TOZGetData::ValData, 2>(DoubleZeroAppend->ArgStr1, DoubleZeroX);

  DoubleZeroTest->Type = CompareEqual;
  MakeString(DoubleZeroTest->Op2, "0");
  Link<&TOZDoData::InDoData>(DoubleZeroTest->OutTrue, DoubleZeroNil);
  Link<&TOZStrCat::InStrCat>(DoubleZeroTest->OutFalse, DoubleZeroAppend);
  // The test and the append each read X through DoubleZeroX, so X must not change between the two
  // reads.
  Link<&TOZGetData::ValData, 1>(DoubleZeroTest->ArgOp1, DoubleZeroX);

  Boundary = Edit;
}

}  // namespace juv
