// TRegisterPanel: what the Y and M panels have in common. Each shows a register beside its
// caption ("Y:", "M:"): whatever enters through entry 1 becomes the panel's text at once, as the
// panel turns a value into text: an integer in decimal, a string as it is, a real in its plain
// text form. It does not format the value like the main display (no digit groups, "." as
// decimal point) and keeps no copy of it. The two differ only in their look.
#pragma once

#include <cstdint>

#include "calculator/Look.h"
#include "containers/Wiring.h"
#include "elements/visual/ozPanel.h"

namespace juv {

class TRegisterPanel : public TPanelContainer {
 public:
  static constexpr std::uint16_t EntryValue = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {.Entries = EntryValue};

  TOZEditMulti* Boundary;
  TOZPanel* ValuePanel;

 protected:
  TRegisterPanel(TControl* parentControl, const TLook& look);
};

}  // namespace juv
