#include "calculator/RegisterPanel.h"

#include <utility>

namespace juv {

TRegisterPanel::TRegisterPanel(TControl* parentControl, const TLook& look) {
  auto panel = MakePanel(parentControl, look);
  Boundary = Create<TOZEditMulti>("Boundary");
  ValuePanel = AdoptPanel("ValuePanel", std::move(panel));

  Boundary->ExitCount = 0;
  Boundary->SetEntryCount(1);
  Boundary->ImportCount = 0;
  Boundary->SetExportCount(0);
  Link<&TOZPanel::InText>(Boundary->OutEntry(EntryValue), ValuePanel);
}

}  // namespace juv
