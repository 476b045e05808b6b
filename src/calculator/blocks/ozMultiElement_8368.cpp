/*
 * Sorts a text by whether it is empty: an empty one leaves on exit 1, any other on exit 2. The
 * chain runs through stored values, since storing the text fires the length count and storing the
 * length fires the test.
 */
#include "calculator/blocks/ozMultiElement_8368.h"

namespace juv {

TChildFor_ozMultiElement_8368::TChildFor_ozMultiElement_8368() {
  Edit = Create<TOZEditMulti>();
  FormulaText = Create<TOZMemory>();
  FormulaLength = Create<TOZLength>();
  FormulaPass = Create<TOZDoData>();
  FormulaLen = Create<TOZMemory>();
  FormulaEmptyTest = Create<TOZIf_else>();
  FormulaReader = Create<TOZGetData>();
  FormulaEmpty = Create<TOZDoData>();

  Edit->ExitCount = 2;
  Edit->SetEntryCount(1);
  Edit->ImportCount = 0;
  Edit->SetExportCount(0);
  Link<&TOZMemory::InValue>(Edit->OutEntry(1), FormulaText);

  Link<&TOZLength::InLength>(FormulaText->OutData, FormulaLength);

  Link<&TOZMemory::InValue>(FormulaLength->OutLength, FormulaLen);
  // FormulaReader gives three elements access to the stored text. The senders need it because the
  // event that reaches them started from the length, not from the text.
  Link<&TOZGetData::ValData, 1>(FormulaLength->ArgStr, FormulaReader);

  // Data stays null in both senders: the text is read back from FormulaText.
  Link<&TOZEditMulti::InExit, 2>(FormulaPass->OutData, Edit);
  Link<&TOZGetData::ValData, 3>(FormulaPass->ArgData, FormulaReader);

  Link<&TOZIf_else::InCompare>(FormulaLen->OutData, FormulaEmptyTest);

  FormulaEmptyTest->Type = CompareEqual;
  // "2+3" has length 3, so the test is false and FormulaPass sends "2+3" to exit 2; length 0 takes
  // the other branch.
  MakeInteger(FormulaEmptyTest->Op2, 0);
  Link<&TOZDoData::InDoData>(FormulaEmptyTest->OutTrue, FormulaEmpty);
  Link<&TOZDoData::InDoData>(FormulaEmptyTest->OutFalse, FormulaPass);
  Link<&TOZMemory::ValValue>(FormulaEmptyTest->ArgOp1, FormulaLen);

  Link<&TOZMemory::ValValue>(FormulaReader->ArgData, FormulaText);

  Link<&TOZEditMulti::InExit, 1>(FormulaEmpty->OutData, Edit);
  Link<&TOZGetData::ValData, 2>(FormulaEmpty->ArgData, FormulaReader);

  Boundary = Edit;
}

}  // namespace juv
