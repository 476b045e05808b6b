/*
 * Converts the stored X to a real for the comparison alone and tests it against the upper and then
 * the lower limit. Either failure leads to RangeOverHub; a value that passes both makes RangePass
 * read the original input back from RangeInput and send it through RangeOkHub to both passing
 * exits.
 */
#include "calculator/blocks/RangeCheck.h"

namespace juv {

namespace {
// The largest magnitude the display shows.
constexpr double kDisplayLimit = 1e15;
}  // namespace

TRangeCheck::TRangeCheck() {
  Boundary = Create<TOZEditMulti>("Boundary");
  RangeRealCopy = Create<TOZMemory>("RangeRealCopy");
  RangeInput = Create<TOZMemory>("RangeInput");
  RangeToReal = Create<TOZConvertor>("RangeToReal");
  RangeOverHub = Create<TOZHub>("RangeOverHub");
  RangeHighTest = Create<TOZIf_else>("RangeHighTest");
  RangePass = Create<TOZDoData>("RangePass");
  RangeReal = Create<TOZMemory>("RangeReal");
  RangeLowTest = Create<TOZIf_else>("RangeLowTest");
  RangeInputReader = Create<TOZGetData>("RangeInputReader");
  RangeOkHub = Create<TOZHub>("RangeOkHub");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZMemory::InValue>(Boundary->OutEntry(EntryX), RangeInput);

  RangeRealCopy->SetDefault(RealValue(0.0));
  Link<&TOZIf_else::InCompare>(RangeRealCopy->OutData, RangeHighTest);

  TData zeroText;
  MakeString(zeroText, "0");
  RangeInput->SetDefault(zeroText);
  Link<&TOZConvertor::InConvert>(RangeInput->OutData, RangeToReal);

  RangeToReal->Mode = TOZConvertor::StrToReal;
  Link<&TOZMemory::InValue>(RangeToReal->OutResult, RangeReal);
  Link<&TOZGetData::ValData, 1>(RangeToReal->ArgData, RangeInputReader);

  RangeOverHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitOutOfRange>(RangeOverHub->OutEvent(1), Boundary);

  // The comparison is strict, so exactly 1e15 passes. A value such as 2e15 ends here; -2e15 is not
  // greater, so it goes on to the lower test, which turns it away.
  RangeHighTest->Type = CompareGreater;
  RangeHighTest->Op2 = RealValue(kDisplayLimit);
  Link<&TOZHub::InEvent>(RangeHighTest->OutTrue, RangeOverHub);
  Link<&TOZIf_else::InCompare>(RangeHighTest->OutFalse, RangeLowTest);
  Link<&TOZMemory::ValValue>(RangeHighTest->ArgOp1, RangeReal);

  // Sends X as it was stored, not its real reading.
  Link<&TOZHub::InEvent>(RangePass->OutData, RangeOkHub);
  Link<&TOZGetData::ValData, 2>(RangePass->ArgData, RangeInputReader);

  RangeReal->SetDefault(RealValue(0.0));
  // RangeRealCopy is filled by RangeReal's event, and its own event starts the tests. Both cells
  // therefore hold the new number by the time RangeHighTest reads the one and RangeLowTest the
  // other.
  Link<&TOZMemory::InValue>(RangeReal->OutData, RangeRealCopy);

  RangeLowTest->Type = CompareLess;
  RangeLowTest->Op2 = RealValue(-kDisplayLimit);
  Link<&TOZHub::InEvent>(RangeLowTest->OutTrue, RangeOverHub);
  Link<&TOZDoData::InDoData>(RangeLowTest->OutFalse, RangePass);
  Link<&TOZMemory::ValValue>(RangeLowTest->ArgOp1, RangeRealCopy);

  Link<&TOZMemory::ValValue>(RangeInputReader->ArgData, RangeInput);

  // The display exit fires before the entry-field exit.
  RangeOkHub->SetOutCount(2);
  Link<&TOZEditMulti::InExit, ExitDisplay>(RangeOkHub->OutEvent(1), Boundary);
  Link<&TOZEditMulti::InExit, ExitEntryField>(RangeOkHub->OutEvent(2), Boundary);
}

}  // namespace juv
