/*
 * Keeps the mode in one cell and sorts the four entries into two routes: one writes 0, the other
 * clears the cell to its default. Both end in the cell, whose output reports the mode.
 */
#include "calculator/blocks/EntryModeFlag.h"

namespace juv {

TEntryModeFlag::TEntryModeFlag() {
  Boundary = Create<TOZEditMulti>("Boundary");
  NewNumberHub = Create<TOZHub>("NewNumberHub");
  AppendModeHub = Create<TOZHub>("AppendModeHub");
  ModeZero = Create<TOZDoData>("ModeZero");
  ModeCell = Create<TOZMemory>("ModeCell");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryOperator), NewNumberHub);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryResult), NewNumberHub);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryClear), AppendModeHub);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryDigit), AppendModeHub);
  Link<&TOZMemory::ValValue>(Boundary->ArgExport(ExportMode), ModeCell);

  NewNumberHub->SetOutCount(1);
  Link<&TOZDoData::InDoData>(NewNumberHub->OutEvent(1), ModeZero);

  AppendModeHub->SetOutCount(1);
  Link<&TOZMemory::InClear>(AppendModeHub->OutEvent(1), ModeCell);

  // The fixed 0 is stored in place of whatever value the operator or result event carries.
  MakeInteger(ModeZero->Data, 0);
  Link<&TOZMemory::InValue>(ModeZero->OutData, ModeCell);

  TData appendMode;
  MakeInteger(appendMode, 1);
  // This default is both the starting mode and what InClear restores.
  ModeCell->SetDefault(appendMode);
  Link<&TOZEditMulti::InExit, ExitMode>(ModeCell->OutData, Boundary);
}

}  // namespace juv
