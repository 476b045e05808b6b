/*
 * Builds a panel from the look it is given and links its one entry straight to the panel's text.
 */
#include "calculator/RegisterPanel.h"

#include <utility>

namespace juv {

TRegisterPanel::TRegisterPanel(TControl* parentControl, const TLook& look) {
  auto panel = MakePanel(parentControl, look);
  Boundary = Create<TOZEditMulti>("Boundary");
  ValuePanel = AdoptPanel("ValuePanel", std::move(panel));

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZPanel::InText>(Boundary->OutEntry(EntryValue), ValuePanel);
}

}  // namespace juv
