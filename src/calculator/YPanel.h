// YPanel: shows the Y register, the pending operand, beside the caption "Y:", as a register
// panel does.
#pragma once

#include "calculator/Face.h"
#include "calculator/RegisterPanel.h"

namespace juv {

class TYPanel : public TRegisterPanel {
 public:
  explicit TYPanel(TControl* parentControl) : TRegisterPanel(parentControl, face::kYPanel) {}
};

}  // namespace juv
