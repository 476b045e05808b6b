// YPanel: shows the Y register, the pending operand, beside the caption "Y:". Whatever enters
// through entry 1 becomes the panel's text at once, as the panel turns a value into text: an
// integer in decimal, a string as it is, a real in its plain text form. It does not format the
// value like the main display (no digit groups, "." as decimal point) and keeps no copy of it.
#pragma once

#include "containers/Wiring.h"
#include "elements/visual/ozPanel.h"

namespace juv {

class TYPanel : public TPanelContainer {
 public:
  explicit TYPanel(TControl* parentControl);

  TOZEditMulti* Boundary;
  TOZPanel* YValuePanel;
};

}  // namespace juv
