#include "calculator/MemoryKeys.h"

#include <memory>
#include <utility>

namespace juv {

namespace {
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 0x0000FF;

// What every memory key shares; place, size and font colour differ.
void KeySettings(TOZButton* key, const char* roleName, std::int32_t left, std::int32_t top,
                 std::int32_t width, std::int32_t height, TColor fontColor) {
  key->SetRoleName(roleName);
  key->Left = left;
  key->Top = top;
  key->Width = width;
  key->Height = height;
  key->Align = 0;
  key->TabOrder = 0;
  key->Hint = "";
  key->Font = MakeFont("Arial", 10, 0, fontColor);
  key->Visible = 1;
  key->Enabled = 1;
  key->Data = TData();
}

void MemoryMath(TOZMath* math, std::uint8_t opType) {
  math->OpType = opType;
  math->Op1 = 0.0;
  math->Op2 = 0.0;
  math->ResultType = 1;
  math->SetDefault(0.0);
}
}  // namespace

TMemoryKeys::TMemoryKeys(TControl* parentControl) {
  auto panel = std::make_unique<TOZPanel>(parentControl);
  panel->SetRoleName("MemoryKeysPanel");
  panel->Left = 270;
  panel->Top = 60;
  panel->Width = 30;
  panel->Height = 115;
  panel->Align = 0;
  panel->Color = 0x800000;
  panel->Hint = "";
  panel->Font = MakeFont("Arial", 8, 0, 0x000000);
  panel->Visible = 1;
  panel->Enabled = 1;
  panel->Caption = "";
  panel->BorderStyle = 0;
  panel->BorderWidth = 1;
  panel->BevelInner = 0;
  panel->BevelOuter = 0;
  panel->BevelWidth = 1;
  panel->TextAlign = 0;
  panel->Init();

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

  Boundary->ExitCount = 2;
  Boundary->SetEntryCount(0);
  Boundary->ImportCount = 1;
  Boundary->SetExportCount(0);

  MemRecall->Data = TData();
  Link<&TOZEditMulti::InExit, 1>(MemRecall->OutData, Boundary);
  Link<&TOZGetData::ValData, 2>(MemRecall->ArgData, MemRead);

  // X + M: Op1 is X, Op2 is M.
  MemoryMath(MemAdd, TOZMath::OpAdd);
  Link<&TOZHub::InEvent>(MemAdd->OutResult, MemWriteHub);
  Link<&TOZGetData::ValData, 2>(MemAdd->ArgOp1, MemXRead);
  Link<&TOZGetData::ValData, 1>(MemAdd->ArgOp2, MemRelay);

  KeySettings(KeyMR, "KeyMR", 0, 45, 30, 20, kBlue);
  KeyMR->SetCaption("MR");
  KeyMR->Init();
  Link<&TOZDoData::InDoData>(KeyMR->OutClick, MemRecall);

  KeySettings(KeyMC, "KeyMC", 0, 0, 30, 15, kRed);
  KeyMC->SetCaption("MC");
  KeyMC->Init();
  Link<&TOZMemory::InClear>(KeyMC->OutClick, MemoryCell);

  MemStoreX->Data = TData();
  Link<&TOZHub::InEvent>(MemStoreX->OutData, MemWriteHub);
  Link<&TOZGetData::ValData, 1>(MemStoreX->ArgData, MemXRead);

  KeySettings(KeyMS, "KeyMS", 0, 20, 30, 20, kBlue);
  KeyMS->SetCaption("MS");
  KeyMS->Init();
  Link<&TOZDoData::InDoData>(KeyMS->OutClick, MemStoreX);

  Link<&TOZGetData::ValData, 1>(MemRelay->ArgData, MemRead);

  MemWriteHub->SetOutCount(1);
  Link<&TOZMemory::InValue>(MemWriteHub->OutEvent(1), MemoryCell);

  KeySettings(KeyMMinus, "KeyMMinus", 0, 70, 30, 15, kBlue);
  KeyMMinus->SetCaption("M-");
  KeyMMinus->Init();
  Link<&TOZMath::InDoOperation>(KeyMMinus->OutClick, MemSubtract);

  Link<&TOZEditMulti::ValImport, 1>(MemXRead->ArgData, Boundary);

  Link<&TOZMemory::ValValue>(MemRead->ArgData, MemoryCell);

  KeySettings(KeyMPlus, "KeyMPlus", 0, 90, 30, 25, kBlue);
  KeyMPlus->SetCaption("M+");
  KeyMPlus->Init();
  Link<&TOZMath::InDoOperation>(KeyMPlus->OutClick, MemAdd);

  // M - X: Op1 is M, Op2 is X.
  MemoryMath(MemSubtract, TOZMath::OpSubtract);
  Link<&TOZHub::InEvent>(MemSubtract->OutResult, MemWriteHub);
  Link<&TOZGetData::ValData, 2>(MemSubtract->ArgOp1, MemRelay);
  Link<&TOZGetData::ValData, 3>(MemSubtract->ArgOp2, MemXRead);

  TData zero;
  MakeReal(zero, 0.0);
  MemoryCell->SetDefault(zero);
  Link<&TOZEditMulti::InExit, 2>(MemoryCell->OutData, Boundary);
}

}  // namespace juv
