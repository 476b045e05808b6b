#include "calculator/blocks/EntryModeFlag.h"

namespace juv {

TEntryModeFlag::TEntryModeFlag() {
  Boundary = Create<TOZEditMulti>();
  NewNumberHub = Create<TOZHub>();
  AppendModeHub = Create<TOZHub>();
  ModeZero = Create<TOZDoData>();
  ModeCell = Create<TOZMemory>();

  Boundary->ExitCount = 1;
  Boundary->SetEntryCount(4);
  Boundary->ImportCount = 0;
  Boundary->SetExportCount(1);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(1), NewNumberHub);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(2), NewNumberHub);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(3), AppendModeHub);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(4), AppendModeHub);
  Link<&TOZMemory::ValValue>(Boundary->ArgExport(1), ModeCell);

  NewNumberHub->SetOutCount(1);
  Link<&TOZDoData::InDoData>(NewNumberHub->OutEvent(1), ModeZero);

  AppendModeHub->SetOutCount(1);
  Link<&TOZMemory::InClear>(AppendModeHub->OutEvent(1), ModeCell);

  MakeInteger(ModeZero->Data, 0);
  Link<&TOZMemory::InValue>(ModeZero->OutData, ModeCell);

  TData appendMode;
  MakeInteger(appendMode, 1);
  ModeCell->SetDefault(appendMode);
  Link<&TOZEditMulti::InExit, 1>(ModeCell->OutData, Boundary);
}

}  // namespace juv
