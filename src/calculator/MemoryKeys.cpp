#include "calculator/MemoryKeys.h"

#include <utility>

#include "calculator/Look.h"

namespace juv {

namespace {

// One column of keys as wide as the panel, from the top MC, MS, MR, M- and M+; "MC" is red, the
// others blue.
constexpr TLook kPanelLook = {.Role = "MemoryKeysPanel",
                              .Name = "Memory keys",
                              .Bounds = {270, 60, 30, 115},
                              .Color = kNavy,
                              .BorderWidth = 1};
constexpr TFontLook kBlueKey = {.Size = 10, .Color = kBlue};
constexpr TLook kKeyLooks[] = {
    {.Role = "KeyMC",
     .Name = "Memory clear",
     .Bounds = {0, 0, 30, 15},
     .Caption = "MC",
     .Font = {.Size = 10, .Color = kRed}},
    {.Role = "KeyMS",
     .Name = "Memory store",
     .Bounds = {0, 20, 30, 20},
     .Caption = "MS",
     .Font = kBlueKey},
    {.Role = "KeyMR",
     .Name = "Memory recall",
     .Bounds = {0, 45, 30, 20},
     .Caption = "MR",
     .Font = kBlueKey},
    {.Role = "KeyMMinus",
     .Name = "Memory subtract",
     .Bounds = {0, 70, 30, 15},
     .Caption = "M-",
     .Font = kBlueKey},
    {.Role = "KeyMPlus",
     .Name = "Memory add",
     .Bounds = {0, 90, 30, 25},
     .Caption = "M+",
     .Font = kBlueKey},
};

void MemoryMath(TOZMath* math, std::uint8_t opType) {
  math->OpType = opType;
  math->Op1 = 0.0;
  math->Op2 = 0.0;
  math->ResultType = 1;
  math->SetDefault(0.0);
}

}  // namespace

TMemoryKeys::TMemoryKeys(TControl* parentControl) {
  auto panel = MakePanel(parentControl, kPanelLook);
  Boundary = Create<TOZEditMulti>();
  MemoryKeysPanel = AdoptPanel(std::move(panel));
  TControl* column = MemoryKeysPanel->Control();
  MemRecall = Create<TOZDoData>();
  MemAdd = Create<TOZMath>();
  KeyMR = Create<TOZButton>(column);
  KeyMC = Create<TOZButton>(column);
  MemStoreX = Create<TOZDoData>();
  KeyMS = Create<TOZButton>(column);
  MemRelay = Create<TOZGetData>();
  MemWriteHub = Create<TOZHub>();
  KeyMMinus = Create<TOZButton>(column);
  MemXRead = Create<TOZGetData>();
  MemRead = Create<TOZGetData>();
  KeyMPlus = Create<TOZButton>(column);
  MemSubtract = Create<TOZMath>();
  MemoryCell = Create<TOZMemory>();
  MemXCheck = Create<TOZMath>();
  MemXFinite = Create<TOZIf_else>();

  // The keys take their looks in the order of the table; Tab still follows the order they were
  // made in.
  ApplyLooks(kKeyLooks, KeyMC, KeyMS, KeyMR, KeyMMinus, KeyMPlus);

  Boundary->ExitCount = 2;
  Boundary->SetEntryCount(0);
  Boundary->ImportCount = 1;
  Boundary->SetExportCount(0);

  MemRecall->Data = TData();
  Link<&TOZEditMulti::InExit, ExitRecall>(MemRecall->OutData, Boundary);
  Link<&TOZGetData::ValData, 2>(MemRecall->ArgData, MemRead);

  // X + M: Op1 is X, Op2 is M.
  MemoryMath(MemAdd, TOZMath::OpAdd);
  Link<&TOZHub::InEvent>(MemAdd->OutResult, MemWriteHub);
  Link<&TOZGetData::ValData, 2>(MemAdd->ArgOp1, MemXRead);
  Link<&TOZGetData::ValData, 1>(MemAdd->ArgOp2, MemRelay);

  Link<&TOZDoData::InDoData>(KeyMR->OutClick, MemRecall);

  Link<&TOZMemory::InClear>(KeyMC->OutClick, MemoryCell);

  MemStoreX->Data = TData();
  Link<&TOZHub::InEvent>(MemStoreX->OutData, MemWriteHub);
  Link<&TOZGetData::ValData, 1>(MemStoreX->ArgData, MemXRead);

  Link<&TOZDoData::InDoData>(KeyMS->OutClick, MemStoreX);

  Link<&TOZGetData::ValData, 1>(MemRelay->ArgData, MemRead);

  // X is checked first, then the new M passes the check or not.
  MemWriteHub->SetOutCount(2);
  Link<&TOZMath::InDoOperation>(MemWriteHub->OutEvent(1), MemXCheck);
  Link<&TOZIf_else::InCompare>(MemWriteHub->OutEvent(2), MemXFinite);

  Link<&TOZMath::InDoOperation>(KeyMMinus->OutClick, MemSubtract);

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

  MemXFinite->Type = CompareEqual;
  MemXFinite->Op2 = RealValue(0.0);
  Link<&TOZMemory::InValue>(MemXFinite->OutTrue, MemoryCell);
  Link<&TOZMath::ValResult>(MemXFinite->ArgOp1, MemXCheck);
}

}  // namespace juv
