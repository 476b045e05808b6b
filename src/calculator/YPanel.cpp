/*
 * Builds a panel captioned "0" and a boundary whose one entry leads to the panel's text input, so
 * a value sent to that entry becomes the text shown.
 */
#include "calculator/YPanel.h"

#include <memory>
#include <utility>

namespace juv {

TYPanel::TYPanel(TControl* parentControl) {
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
  panel->Caption = "0";
  panel->BorderStyle = 0;
  panel->BorderWidth = 1;
  panel->BevelInner = 2;
  panel->BevelOuter = 0;
  panel->BevelWidth = 1;
  panel->TextAlign = 0;
  panel->Init();

  Boundary = Create<TOZEditMulti>();
  // The move leaves the local `panel` empty, so the link below has to go through YValuePanel.
  YValuePanel = AdoptPanel(std::move(panel));

  Boundary->ExitCount = 0;
  Boundary->SetEntryCount(1);
  Boundary->ImportCount = 0;
  Boundary->SetExportCount(0);
  Link<&TOZPanel::InText>(Boundary->OutEntry(1), YValuePanel);
}

}  // namespace juv
