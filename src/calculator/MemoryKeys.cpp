/*
 * Wires the memory column as a net of linked elements: a click starts a chain, whose elements pull
 * M and X through their argument links when they need them. MS, M+ and M- bring their candidate
 * value to one hub, which has X tested before the cell is written; MC, MR and the restore entry
 * bypass it. The cell reports each new value through its own output link.
 */
#include "calculator/MemoryKeys.h"

#include <utility>

#include "calculator/Face.h"

namespace juv {

namespace {

// Sets what the three math elements share; the constructor then links both operands of each to
// their sources.
void MemoryMath(TOZMath* math, std::uint8_t opType) {
  math->OpType = opType;
  math->Op1 = 0.0;
  math->Op2 = 0.0;
  math->ResultType = 1;
  math->SetDefault(0.0);
}

}  // namespace

TMemoryKeys::TMemoryKeys(TControl* parentControl) {
  auto panel = MakePanel(parentControl, face::kMemoryKeysPanel);
  Boundary = Create<TOZEditMulti>("Boundary");
  MemoryKeysPanel = AdoptPanel("MemoryKeysPanel", std::move(panel));
  TControl* column = MemoryKeysPanel->Control();
  MemRecall = Create<TOZDoData>("MemRecall");
  MemAdd = Create<TOZMath>("MemAdd");
  KeyMR = Create<TOZButton>("KeyMR", column);
  KeyMC = Create<TOZButton>("KeyMC", column);
  MemStoreX = Create<TOZDoData>("MemStoreX");
  KeyMS = Create<TOZButton>("KeyMS", column);
  MemRelay = Create<TOZGetData>("MemRelay");
  MemWriteHub = Create<TOZHub>("MemWriteHub");
  KeyMMinus = Create<TOZButton>("KeyMMinus", column);
  MemXRead = Create<TOZGetData>("MemXRead");
  MemRead = Create<TOZGetData>("MemRead");
  KeyMPlus = Create<TOZButton>("KeyMPlus", column);
  MemSubtract = Create<TOZMath>("MemSubtract");
  MemoryCell = Create<TOZMemory>("MemoryCell");
  MemXCheck = Create<TOZMath>("MemXCheck");
  MemXFinite = Create<TOZIf_else>("MemXFinite");

  // The keys take their looks in the order of the table; Tab still follows the order they were
  // made in.
  ApplyLooks(Elements(), face::kMemoryKeys);

  SetBoundaryCounts(*Boundary, kBoundary);
  // A restored M goes straight into the cell, as it does not depend on the current X.
  Link<&TOZMemory::InValue>(Boundary->OutEntry(EntryRestore), MemoryCell);
  Link<&TOZMemory::ValValue>(Boundary->ArgExport(ExportM), MemoryCell);

  MemRecall->Data = TData();
  Link<&TOZEditMulti::InExit, ExitRecall>(MemRecall->OutData, Boundary);
  Link<&TOZGetData::ValData, 2>(MemRecall->ArgData, MemRead);

  // X + M: Op1 is X, Op2 is M.
  MemoryMath(MemAdd, TOZMath::OpAdd);
  Link<&TOZHub::InEvent>(MemAdd->OutResult, MemWriteHub);
  Link<&TOZGetData::ValData, 2>(MemAdd->ArgOp1, MemXRead);
  Link<&TOZGetData::ValData, 1>(MemAdd->ArgOp2, MemRelay);

  Link<&TOZDoData::InDoData>(KeyMR->OutClick, MemRecall);

  // Clearing skips the hub, so MC works even while X is an error.
  Link<&TOZMemory::InClear>(KeyMC->OutClick, MemoryCell);

  MemStoreX->Data = TData();
  Link<&TOZHub::InEvent>(MemStoreX->OutData, MemWriteHub);
  Link<&TOZGetData::ValData, 1>(MemStoreX->ArgData, MemXRead);

  Link<&TOZDoData::InDoData>(KeyMS->OutClick, MemStoreX);

  Link<&TOZGetData::ValData, 1>(MemRelay->ArgData, MemRead);

  // X is checked first, then the new M passes the check or not.
  MemWriteHub->SetOutCount(2);
  // MemXCheck's result is not sent on: MemXFinite fetches it through ValResult. In the other order
  // the comparison would use the result left from an earlier key.
  Link<&TOZMath::InDoOperation>(MemWriteHub->OutEvent(1), MemXCheck);
  Link<&TOZIf_else::InCompare>(MemWriteHub->OutEvent(2), MemXFinite);

  Link<&TOZMath::InDoOperation>(KeyMMinus->OutClick, MemSubtract);

  // Every read of X meets here, under points 1 to 5: MS, M+, M- and the two operands of the check.
  Link<&TOZEditMulti::ValImport, ImportX>(MemXRead->ArgData, Boundary);

  Link<&TOZMemory::ValValue>(MemRead->ArgData, MemoryCell);

  Link<&TOZMath::InDoOperation>(KeyMPlus->OutClick, MemAdd);

  // M - X: Op1 is M, Op2 is X.
  MemoryMath(MemSubtract, TOZMath::OpSubtract);
  Link<&TOZHub::InEvent>(MemSubtract->OutResult, MemWriteHub);
  Link<&TOZGetData::ValData, 2>(MemSubtract->ArgOp1, MemRelay);
  Link<&TOZGetData::ValData, 3>(MemSubtract->ArgOp2, MemXRead);

  TData zero;
  MakeReal(zero, 0.0);
  MemoryCell->SetDefault(zero);
  Link<&TOZEditMulti::InExit, ExitNewM>(MemoryCell->OutData, Boundary);

  // X - X: 0 for a finite X, NaN for an infinite one or NaN.
  MemoryMath(MemXCheck, TOZMath::OpSubtract);
  Link<&TOZGetData::ValData, 4>(MemXCheck->ArgOp1, MemXRead);
  Link<&TOZGetData::ValData, 5>(MemXCheck->ArgOp2, MemXRead);

  // With M 5 and X 3, M- brings 2 here; 3 - 3 equals 0, so 2 is stored. With X infinite the check
  // gives NaN, which equals nothing, and as only OutTrue is linked the chain ends with M still 5.
  MemXFinite->Type = CompareEqual;
  MemXFinite->Op2 = RealValue(0.0);
  Link<&TOZMemory::InValue>(MemXFinite->OutTrue, MemoryCell);
  Link<&TOZMath::ValResult>(MemXFinite->ArgOp1, MemXCheck);
}

}  // namespace juv
