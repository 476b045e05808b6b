/*
 * Builds a second kind of value panel, set in italics, whose only input is entry 1: the value that
 * arrives there becomes the panel's text.
 */
#include "calculator/ozChildPanel_7855.h"

#include <memory>
#include <utility>

namespace juv {

TChildFor_ozChildPanel_7855::TChildFor_ozChildPanel_7855(TControl* parentControl) {
  auto panel = std::make_unique<TOZPanel>(parentControl);
  panel->SetRoleName("YValuePanel");
  panel->Left = 30;
  panel->Top = 190;
  panel->Width = 110;
  panel->Height = 20;
  panel->Align = 0;
  panel->Color = 0x800000;
  panel->Hint = "";
  panel->Font = MakeFont("Arial", 10, FontItalic, 0x00FF00);
  panel->Visible = 1;
  panel->Enabled = 1;
  // Shown until the first value arrives on entry 1.
  panel->Caption = "0";
  panel->BorderStyle = 0;
  panel->BorderWidth = 1;
  panel->BevelInner = 2;
  panel->BevelOuter = 0;
  panel->BevelWidth = 1;
  panel->TextAlign = 0;
  panel->Init();

  Edit = Create<TOZEditMulti>();
  // The panel was made first but is adopted second, after the boundary, to keep the declaration
  // order.
  YValuePanel = Adopt(std::move(panel));

  Edit->ExitCount = 0;
  Edit->SetEntryCount(1);
  Edit->ImportCount = 0;
  Edit->SetExportCount(0);
  Link<&TOZPanel::InText>(Edit->OutEntry(1), YValuePanel);

  Boundary = Edit;
  Panel = YValuePanel;
}

}  // namespace juv
