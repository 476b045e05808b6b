/*
 * Decides whether a digit replaces X or is joined to it. The digit travels as the event's value
 * through two tests, first the entry mode and then X against "0". Either test can send it straight
 * to the exit; when both fail it reaches the append.
 */
#include "calculator/blocks/DigitEntry.h"

namespace juv {

TDigitEntry::TDigitEntry() {
  Boundary = Create<TOZEditMulti>("Boundary");
  DigitAppend = Create<TOZStrCat>("DigitAppend");
  DigitText = Create<TOZGetData>("DigitText");
  DigitOutHub = Create<TOZHub>("DigitOutHub");
  DigitZeroTest = Create<TOZIf_else>("DigitZeroTest");
  DigitModeTest = Create<TOZIf_else>("DigitModeTest");
  DigitReplaceHub = Create<TOZHub>("DigitReplaceHub");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZIf_else::InCompare>(Boundary->OutEntry(EntryDigit), DigitModeTest);

  // Str1 and Str2 stay empty: X comes from ArgStr1 and the digit from the event value.
  Link<&TOZHub::InEvent>(DigitAppend->OutStrCat, DigitOutHub);
  Link<&TOZGetData::ValData, 2>(DigitAppend->ArgStr1, DigitText);

  Link<&TOZEditMulti::ValImport, ImportX>(DigitText->ArgData, Boundary);

  DigitOutHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitNewX>(DigitOutHub->OutEvent(1), Boundary);

  DigitZeroTest->Type = CompareEqual;
  // Without this test, 7 typed after "0" would give "07".
  MakeString(DigitZeroTest->Op2, "0");
  Link<&TOZHub::InEvent>(DigitZeroTest->OutTrue, DigitReplaceHub);
  Link<&TOZStrCat::InStrCat>(DigitZeroTest->OutFalse, DigitAppend);
  Link<&TOZGetData::ValData, 1>(DigitZeroTest->ArgOp1, DigitText);

  DigitModeTest->Type = CompareEqual;
  MakeInteger(DigitModeTest->Op2, 0);
  Link<&TOZHub::InEvent>(DigitModeTest->OutTrue, DigitReplaceHub);
  // X is compared in append mode only; in mode 0, X at "12" and the digit 7 give 7.
  Link<&TOZIf_else::InCompare>(DigitModeTest->OutFalse, DigitZeroTest);
  Link<&TOZEditMulti::ValImport, ImportEntryMode>(DigitModeTest->ArgOp1, Boundary);

  // Both reasons to replace X meet here, and the digit goes on without passing the append.
  DigitReplaceHub->SetOutCount(1);
  Link<&TOZHub::InEvent>(DigitReplaceHub->OutEvent(1), DigitOutHub);
}

}  // namespace juv
