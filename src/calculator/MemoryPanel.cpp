/*
 * Builds a small text panel with fixed place and looks, and links its single entry to the panel's
 * text, so each value that enters replaces the one shown.
 */
#include "calculator/MemoryPanel.h"

#include <memory>
#include <utility>

namespace juv {

TMemoryPanel::TMemoryPanel(TControl* parentControl) {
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
  // Shown until the first value enters.
  panel->Caption = "0";
  panel->BorderStyle = 0;
  panel->BorderWidth = 1;
  panel->BevelInner = 1;
  panel->BevelOuter = 0;
  panel->BevelWidth = 1;
  panel->TextAlign = 0;
  panel->Init();

  Boundary = Create<TOZEditMulti>();
  MemoryValuePanel = AdoptPanel(std::move(panel));

  // One entry and no other points: the panel receives values and reports nothing back.
  Boundary->ExitCount = 0;
  Boundary->SetEntryCount(1);
  Boundary->ImportCount = 0;
  Boundary->SetExportCount(0);
  Link<&TOZPanel::InText>(Boundary->OutEntry(1), MemoryValuePanel);
}

}  // namespace juv
