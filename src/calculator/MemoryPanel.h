// MemoryPanel: shows the memory register M beside the caption "M:". Whatever enters through
// entry 1 becomes the panel's text at once, as the panel turns a value into text: an integer in
// decimal, a string as it is, a real in its plain text form. It shows M as stored, not formatted
// like the main display, and keeps no copy of it.
#pragma once

#include "containers/Wiring.h"
#include "elements/visual/ozPanel.h"

namespace juv {

class TMemoryPanel : public TPanelContainer {
 public:
  explicit TMemoryPanel(TControl* parentControl);

  TOZEditMulti* Boundary;
  TOZPanel* MemoryValuePanel;
};

}  // namespace juv
