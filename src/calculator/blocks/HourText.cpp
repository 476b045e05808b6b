/*
 * A chain converts the hour text to a number and back, with a memory after each conversion whose
 * store event starts the next step. The second conversion and the export read from those memories.
 */
#include "calculator/blocks/HourText.h"

namespace juv {

THourText::THourText() {
  Boundary = Create<TOZEditMulti>("Boundary");
  HourToInt = Create<TOZConvertor>("HourToInt");
  HourValue = Create<TOZMemory>("HourValue");
  HourToText = Create<TOZConvertor>("HourToText");
  HourReader = Create<TOZGetData>("HourReader");
  HourOut = Create<TOZMemory>("HourOut");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZConvertor::InConvert>(Boundary->OutEntry(EntryConvert), HourToInt);
  Link<&TOZMemory::ValValue>(Boundary->ArgExport(ExportHour), HourOut);

  HourToInt->Mode = TOZConvertor::StrToInt;
  Link<&TOZMemory::InValue>(HourToInt->OutResult, HourValue);
  Link<&TOZEditMulti::ValImport, ImportHour>(HourToInt->ArgData, Boundary);

  Link<&TOZConvertor::InConvert>(HourValue->OutData, HourToText);

  HourToText->Mode = TOZConvertor::IntToStr;
  Link<&TOZMemory::InValue>(HourToText->OutResult, HourOut);
  Link<&TOZGetData::ValData, 1>(HourToText->ArgData, HourReader);

  Link<&TOZMemory::ValValue>(HourReader->ArgData, HourValue);

  // Fires once HourOut has stored the text, so a parent that reads export 1 while handling this
  // exit gets the new hour.
  Link<&TOZEditMulti::InExit, ExitHour>(HourOut->OutData, Boundary);
}

}  // namespace juv
