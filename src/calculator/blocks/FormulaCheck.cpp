/*
 * Wires a chain that stores the incoming text, measures it, keeps the length and branches on
 * whether that length is 0. What runs along the chain after the first store is a trigger and a
 * length, so each branch ends in a sender that fetches the text again through FormulaReader.
 */
#include "calculator/blocks/FormulaCheck.h"

namespace juv {

TFormulaCheck::TFormulaCheck() {
  Boundary = Create<TOZEditMulti>("Boundary");
  FormulaText = Create<TOZMemory>("FormulaText");
  FormulaLength = Create<TOZLength>("FormulaLength");
  FormulaPass = Create<TOZDoData>("FormulaPass");
  FormulaLen = Create<TOZMemory>("FormulaLen");
  FormulaEmptyTest = Create<TOZIf_else>("FormulaEmptyTest");
  FormulaReader = Create<TOZGetData>("FormulaReader");
  FormulaEmpty = Create<TOZDoData>("FormulaEmpty");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZMemory::InValue>(Boundary->OutEntry(EntryText), FormulaText);

  Link<&TOZLength::InLength>(FormulaText->OutData, FormulaLength);

  Link<&TOZMemory::InValue>(FormulaLength->OutLength, FormulaLen);
  Link<&TOZGetData::ValData, 1>(FormulaLength->ArgStr, FormulaReader);

  // Data stays null in both senders: the text is read back from FormulaText.
  Link<&TOZEditMulti::InExit, ExitFormula>(FormulaPass->OutData, Boundary);
  Link<&TOZGetData::ValData, 3>(FormulaPass->ArgData, FormulaReader);

  Link<&TOZIf_else::InCompare>(FormulaLen->OutData, FormulaEmptyTest);

  // A text such as "2+3" has length 3, so the test fails and FormulaPass sends it on; an empty one
  // has length 0 and goes to FormulaEmpty.
  FormulaEmptyTest->Type = CompareEqual;
  MakeInteger(FormulaEmptyTest->Op2, 0);
  Link<&TOZDoData::InDoData>(FormulaEmptyTest->OutTrue, FormulaEmpty);
  Link<&TOZDoData::InDoData>(FormulaEmptyTest->OutFalse, FormulaPass);
  Link<&TOZMemory::ValValue>(FormulaEmptyTest->ArgOp1, FormulaLen);

  Link<&TOZMemory::ValValue>(FormulaReader->ArgData, FormulaText);

  Link<&TOZEditMulti::InExit, ExitEmpty>(FormulaEmpty->OutData, Boundary);
  Link<&TOZGetData::ValData, 2>(FormulaEmpty->ArgData, FormulaReader);
}

}  // namespace juv
