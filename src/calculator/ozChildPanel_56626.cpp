/*
 * Builds a small text panel on the parent's control and lets the parent set its text through entry
 * 1. With no exits, imports or exports, nothing comes back out.
 */
#include "calculator/ozChildPanel_56626.h"

#include <memory>
#include <utility>

namespace juv {

TChildFor_ozChildPanel_56626::TChildFor_ozChildPanel_56626(TControl* parentControl) {
  auto panel = std::make_unique<TOZPanel>(parentControl);
  panel->SetRoleName("MemoryValuePanel");
  panel->Left = 190;
  panel->Top = 190;
  panel->Width = 110;
  panel->Height = 20;
  panel->Align = 0;
  panel->Color = 0xFF00001A;  // system colour 26, hot-tracked item
  panel->Hint = "";
  panel->Font = MakeFont("Arial", 10, 0, 0xFFFF00);
  panel->Visible = 1;
  panel->Enabled = 1;
  panel->Caption = "0";
  panel->BorderStyle = 0;
  panel->BorderWidth = 1;
  panel->BevelInner = 1;
  panel->BevelOuter = 0;
  panel->BevelWidth = 1;
  panel->TextAlign = 0;
  // Init follows all the settings above, and both come before Adopt, because the move leaves the
  // local pointer null.
  panel->Init();

  Edit = Create<TOZEditMulti>();
  MemoryValuePanel = Adopt(std::move(panel));

  Edit->ExitCount = 0;
  Edit->SetEntryCount(1);
  Edit->ImportCount = 0;
  Edit->SetExportCount(0);
  Link<&TOZPanel::InText>(Edit->OutEntry(1), MemoryValuePanel);

  Boundary = Edit;
  // The parent reads Panel to place it.
  Panel = MemoryValuePanel;
}

}  // namespace juv
