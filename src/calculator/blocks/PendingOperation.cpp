/*
 * Decides from a single flag whether an operator key starts an operation or completes one. The
 * operator goes into OperatorCell, whose event makes ChainTest either store the index at once or
 * evaluate with the old one first; in the second case ResultFanHub sends the result out and then
 * goes on to the copy of X and the store. Storing an index sets the flag. The three tests read it
 * through PendingReader, so the order of the hub outputs decides what they see.
 */
#include "calculator/blocks/PendingOperation.h"

namespace juv {

TPendingOperation::TPendingOperation() {
  Boundary = Create<TOZEditMulti>("Boundary");
  PendingReader = Create<TOZGetData>("PendingReader");
  StoreOperator = Create<TOZDoData>("StoreOperator");
  PendingFlag = Create<TOZMemory>("PendingFlag");
  AcceptHub = Create<TOZHub>("AcceptHub");
  PendingOne = Create<TOZDoData>("PendingOne");
  StoreHub = Create<TOZHub>("StoreHub");
  PendingClearHub = Create<TOZHub>("PendingClearHub");
  OperatorCell = Create<TOZMemory>("OperatorCell");
  ChainHub = Create<TOZHub>("ChainHub");
  ChainTest = Create<TOZIf_else>("ChainTest");
  ResultFanHub = Create<TOZHub>("ResultFanHub");
  OperatorInHub = Create<TOZHub>("OperatorInHub");
  AfterResultTest = Create<TOZIf_else>("AfterResultTest");
  FirstOperatorTest = Create<TOZIf_else>("FirstOperatorTest");
  EqualsInHub = Create<TOZHub>("EqualsInHub");
  OperationEval = Create<TOZMultiElement>("OperationEval");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryOperator), OperatorInHub);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryEquals), EqualsInHub);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryClear), PendingClearHub);
  Link<&TOZMultiElement::ValExport, TOperationEval::ExportFormula>(
      Boundary->ArgExport(ExportFormula), OperationEval);

  Link<&TOZMemory::ValValue>(PendingReader->ArgData, PendingFlag);

  // Data stays null: the operator comes from OperatorCell.
  Link<&TOZMultiElement::InEntry, TOperationEval::EntryStoreIndex>(StoreOperator->OutData,
                                                                   OperationEval);
  Link<&TOZMemory::ValValue>(StoreOperator->ArgData, OperatorCell);

  PendingFlag->SetDefault(IntegerValue(0));

  AcceptHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitCopyXToY>(AcceptHub->OutEvent(1), Boundary);

  PendingOne->Data = IntegerValue(1);
  Link<&TOZMemory::InValue>(PendingOne->OutData, PendingFlag);

  StoreHub->SetOutCount(1);
  Link<&TOZDoData::InDoData>(StoreHub->OutEvent(1), StoreOperator);

  PendingClearHub->SetOutCount(1);
  Link<&TOZMemory::InClear>(PendingClearHub->OutEvent(1), PendingFlag);

  Link<&TOZIf_else::InCompare>(OperatorCell->OutData, ChainTest);

  ChainHub->SetOutCount(2);
  Link<&TOZHub::InEvent>(ChainHub->OutEvent(1), AcceptHub);
  Link<&TOZHub::InEvent>(ChainHub->OutEvent(2), StoreHub);

  // For 2 + 3 x, the "+" finds the flag at 0, so index 0 is stored at once. The "x" finds it at 1,
  // so Y + X = 5 is evaluated while OperationEval still holds index 0; index 2 waits in
  // OperatorCell until the result is out.
  ChainTest->Type = CompareEqual;
  ChainTest->Op2 = IntegerValue(1);
  Link<&TOZMultiElement::InEntry, TOperationEval::EntryChain>(ChainTest->OutTrue, OperationEval);
  Link<&TOZHub::InEvent>(ChainTest->OutFalse, StoreHub);
  Link<&TOZGetData::ValData, 1>(ChainTest->ArgOp1, PendingReader);

  ResultFanHub->SetOutCount(3);
  Link<&TOZEditMulti::InExit, ExitResult>(ResultFanHub->OutEvent(1), Boundary);
  Link<&TOZEditMulti::InExit, ExitResultAgain>(ResultFanHub->OutEvent(2), Boundary);
  Link<&TOZIf_else::InCompare>(ResultFanHub->OutEvent(3), AfterResultTest);

  // The test has to run before the store: storing can run through to PendingOne and set the flag
  // to 1, and the test would then skip the copy of X into Y that a first operator needs.
  OperatorInHub->SetOutCount(2);
  Link<&TOZIf_else::InCompare>(OperatorInHub->OutEvent(1), FirstOperatorTest);
  Link<&TOZMemory::InValue>(OperatorInHub->OutEvent(2), OperatorCell);

  // Tells a chained result from that of "=": after "=" the flag is already 0 and, with OutFalse
  // unlinked, the path ends here.
  AfterResultTest->Type = CompareEqual;
  AfterResultTest->Op2 = IntegerValue(1);
  Link<&TOZHub::InEvent>(AfterResultTest->OutTrue, ChainHub);
  Link<&TOZGetData::ValData, 3>(AfterResultTest->ArgOp1, PendingReader);

  FirstOperatorTest->Type = CompareEqual;
  FirstOperatorTest->Op2 = IntegerValue(1);
  Link<&TOZHub::InEvent>(FirstOperatorTest->OutFalse, AcceptHub);
  Link<&TOZGetData::ValData, 2>(FirstOperatorTest->ArgOp1, PendingReader);

  // The flag is cleared before the evaluation because the result reaches AfterResultTest, which
  // would otherwise copy X and store OperatorCell's index as if an operator had been pressed.
  EqualsInHub->SetOutCount(2);
  Link<&TOZHub::InEvent>(EqualsInHub->OutEvent(1), PendingClearHub);
  Link<&TOZMultiElement::InEntry, TOperationEval::EntryEquals>(EqualsInHub->OutEvent(2),
                                                               OperationEval);

  Nest<TOperationEval>(OperationEval);
  Link<&TOZHub::InEvent>(OperationEval->OutExit(TOperationEval::ExitResult), ResultFanHub);
  // Errors go past ResultFanHub, so the steps that follow a result do not run. OperatorCell
  // already holds the new operator by then, OperationEval still the old index.
  Link<&TOZEditMulti::InExit, ExitError>(OperationEval->OutExit(TOperationEval::ExitError),
                                         Boundary);
  Link<&TOZDoData::InDoData>(OperationEval->OutExit(TOperationEval::ExitStoredIndex), PendingOne);
  Link<&TOZEditMulti::ValImport, ImportX>(OperationEval->ArgImport(TOperationEval::ImportX),
                                          Boundary);
  Link<&TOZEditMulti::ValImport, ImportY>(OperationEval->ArgImport(TOperationEval::ImportY),
                                          Boundary);
}

}  // namespace juv
