/*
 * Works out the new X when a digit arrives on entry 1. The digit travels as the event value
 * through one or two tests, which decide whether it replaces the X on import 1 or is appended to
 * it; both results leave on exit 1.
 */
#include "calculator/blocks/ozMultiElement_67284.h"

namespace juv {

TChildFor_ozMultiElement_67284::TChildFor_ozMultiElement_67284() {
  Edit = Create<TOZEditMulti>();
  DigitAppend = Create<TOZStrCat>();
  DigitText = Create<TOZGetData>();
  DigitOutHub = Create<TOZHub>();
  DigitZeroTest = Create<TOZIf_else>();
  DigitModeTest = Create<TOZIf_else>();
  DigitReplaceHub = Create<TOZHub>();

  Edit->ExitCount = 1;
  Edit->SetEntryCount(1);
  Edit->ImportCount = 2;
  Edit->SetExportCount(0);
  Link<&TOZIf_else::InCompare>(Edit->OutEntry(1), DigitModeTest);

  // Str1 and Str2 stay empty: X comes from ArgStr1 and the digit from the event value.
  Link<&TOZHub::InEvent>(DigitAppend->OutStrCat, DigitOutHub);
  Link<&TOZGetData::ValData, 2>(DigitAppend->ArgStr1, DigitText);

  Link<&TOZEditMulti::ValImport, 1>(DigitText->ArgData, Edit);

  DigitOutHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, 1>(DigitOutHub->OutEvent(1), Edit);

  DigitZeroTest->Type = CompareEqual;
  // A lone "0" is replaced even when appending, so typing 3 gives "3" and not "03".
  MakeString(DigitZeroTest->Op2, "0");
  Link<&TOZHub::InEvent>(DigitZeroTest->OutTrue, DigitReplaceHub);
  Link<&TOZStrCat::InStrCat>(DigitZeroTest->OutFalse, DigitAppend);
  Link<&TOZGetData::ValData, 1>(DigitZeroTest->ArgOp1, DigitText);

  DigitModeTest->Type = CompareEqual;
  // The mode on import 2 is tested first: with X "12" and digit 3, mode 0 gives "3" whatever X
  // holds, and any other mode goes on to the zero test and gives "123".
  MakeInteger(DigitModeTest->Op2, 0);
  Link<&TOZHub::InEvent>(DigitModeTest->OutTrue, DigitReplaceHub);
  Link<&TOZIf_else::InCompare>(DigitModeTest->OutFalse, DigitZeroTest);
  Link<&TOZEditMulti::ValImport, 2>(DigitModeTest->ArgOp1, Edit);

  DigitReplaceHub->SetOutCount(1);
  Link<&TOZHub::InEvent>(DigitReplaceHub->OutEvent(1), DigitOutHub);

  Boundary = Edit;
}

}  // namespace juv
