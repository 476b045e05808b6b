#include "containers/ozChildPanel.h"

namespace juv {

void TOZChildPanel::AttachPanel(TOZPanel* panel) {
  panel_ = panel;
  // A panel whose window was never made has no control to move.
  if (TControl* control = panel->Control()) control->SetParent(parentControl_);
}

}  // namespace juv
