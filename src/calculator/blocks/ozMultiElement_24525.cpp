/*
 * Adds three zeros to the X read from import 1. The event only starts the test: an X equal to "0"
 * makes TripleZeroNil send a plain 0, while any other X is extended, and both branches meet in
 * TripleZeroHub on the way to exit 1.
 */
#include "calculator/blocks/ozMultiElement_24525.h"

namespace juv {

TChildFor_ozMultiElement_24525::TChildFor_ozMultiElement_24525() {
  Edit = Create<TOZEditMulti>();
  TripleZeroX = Create<TOZGetData>();
  TripleZeroHub = Create<TOZHub>();
  TripleZeroAppend = Create<TOZStrCat>();
  TripleZeroNil = Create<TOZDoData>();
  TripleZeroTest = Create<TOZIf_else>();

  Edit->ExitCount = 1;
  Edit->SetEntryCount(1);
  Edit->ImportCount = 1;
  Edit->SetExportCount(0);
  Link<&TOZIf_else::InCompare>(Edit->OutEntry(1), TripleZeroTest);

  Link<&TOZEditMulti::ValImport, 1>(TripleZeroX->ArgData, Edit);

  TripleZeroHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, 1>(TripleZeroHub->OutEvent(1), Edit);

  // Str2 is fixed and Str1 is read from X, so "12" becomes "12000".
  TripleZeroAppend->Str2 = "000";
  Link<&TOZHub::InEvent>(TripleZeroAppend->OutStrCat, TripleZeroHub);
  Link<&TOZGetData::ValData, 2>(TripleZeroAppend->ArgStr1, TripleZeroX);

  MakeInteger(TripleZeroNil->Data, 0);
  Link<&TOZHub::InEvent>(TripleZeroNil->OutData, TripleZeroHub);

  TripleZeroTest->Type = CompareEqual;
  // Without this test an X of "0" would grow to "0000".
  MakeString(TripleZeroTest->Op2, "0");
  Link<&TOZDoData::InDoData>(TripleZeroTest->OutTrue, TripleZeroNil);
  Link<&TOZStrCat::InStrCat>(TripleZeroTest->OutFalse, TripleZeroAppend);
  Link<&TOZGetData::ValData, 1>(TripleZeroTest->ArgOp1, TripleZeroX);

  Boundary = Edit;
}

}  // namespace juv
