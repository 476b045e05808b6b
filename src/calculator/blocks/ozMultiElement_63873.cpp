/*
 * Normalises a number text by converting it to an integer and back, which drops leading zeros.
 * Each store fires the next step: HourToInt fills HourValue, HourToText reads that and fills
 * HourOut, and HourOut fires exit 1 and stays readable on export 1.
 */
#include "calculator/blocks/ozMultiElement_63873.h"

namespace juv {

TChildFor_ozMultiElement_63873::TChildFor_ozMultiElement_63873() {
  Edit = Create<TOZEditMulti>();
  HourToInt = Create<TOZConvertor>();
  HourValue = Create<TOZMemory>();
  HourToText = Create<TOZConvertor>();
  HourReader = Create<TOZGetData>();
  HourOut = Create<TOZMemory>();

  Edit->ExitCount = 1;
  Edit->SetEntryCount(1);
  Edit->ImportCount = 1;
  Edit->SetExportCount(1);
  Link<&TOZConvertor::InConvert>(Edit->OutEntry(1), HourToInt);
  Link<&TOZMemory::ValValue>(Edit->ArgExport(1), HourOut);

  HourToInt->Mode = TOZConvertor::StrToInt;
  Link<&TOZMemory::InValue>(HourToInt->OutResult, HourValue);
  // The text is read from import 1 when entry 1 fires: "07" becomes 7 here and "7" after
  // HourToText.
  Link<&TOZEditMulti::ValImport, 1>(HourToInt->ArgData, Edit);

  Link<&TOZConvertor::InConvert>(HourValue->OutData, HourToText);

  HourToText->Mode = TOZConvertor::IntToStr;
  Link<&TOZMemory::InValue>(HourToText->OutResult, HourOut);
  Link<&TOZGetData::ValData, 1>(HourToText->ArgData, HourReader);

  Link<&TOZMemory::ValValue>(HourReader->ArgData, HourValue);

  Link<&TOZEditMulti::InExit, 1>(HourOut->OutData, Edit);

  Boundary = Edit;
}

}  // namespace juv
