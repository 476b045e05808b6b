/*
 * Keeps a two-valued entry mode in ModeCell, which export 1 lets the parent read at any time.
 * Entries 1 and 2 store 0 in it; entries 3 and 4 clear it back to its default, 1.
 */
#include "calculator/blocks/ozMultiElement_231.h"

namespace juv {

TChildFor_ozMultiElement_231::TChildFor_ozMultiElement_231() {
  Edit = Create<TOZEditMulti>();
  NewNumberHub = Create<TOZHub>();
  AppendModeHub = Create<TOZHub>();
  ModeZero = Create<TOZDoData>();
  ModeCell = Create<TOZMemory>();

  Edit->ExitCount = 1;
  Edit->SetEntryCount(4);
  Edit->ImportCount = 0;
  Edit->SetExportCount(1);
  Link<&TOZHub::InEvent>(Edit->OutEntry(1), NewNumberHub);
  Link<&TOZHub::InEvent>(Edit->OutEntry(2), NewNumberHub);
  Link<&TOZHub::InEvent>(Edit->OutEntry(3), AppendModeHub);
  Link<&TOZHub::InEvent>(Edit->OutEntry(4), AppendModeHub);
  Link<&TOZMemory::ValValue>(Edit->ArgExport(1), ModeCell);

  NewNumberHub->SetOutCount(1);
  Link<&TOZDoData::InDoData>(NewNumberHub->OutEvent(1), ModeZero);

  AppendModeHub->SetOutCount(1);
  Link<&TOZMemory::InClear>(AppendModeHub->OutEvent(1), ModeCell);

  MakeInteger(ModeZero->Data, 0);
  Link<&TOZMemory::InValue>(ModeZero->OutData, ModeCell);

  TData appendMode;
  MakeInteger(appendMode, 1);
  // The default is what InClear restores, so it must stay different from the 0 that ModeZero
  // stores, or the two pairs of entries would have the same effect.
  ModeCell->SetDefault(appendMode);
  Link<&TOZEditMulti::InExit, 1>(ModeCell->OutData, Edit);

  Boundary = Edit;
}

}  // namespace juv
