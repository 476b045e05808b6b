// MemoryPanel: shows the memory register M beside the caption "M:", as a register panel does: as
// stored, not formatted like the main display.
#pragma once

#include "calculator/Face.h"
#include "calculator/RegisterPanel.h"

namespace juv {

class TMemoryPanel : public TRegisterPanel {
 public:
  explicit TMemoryPanel(TControl* parentControl)
      : TRegisterPanel(parentControl, face::kMemoryPanel) {}
};

}  // namespace juv
