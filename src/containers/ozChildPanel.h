// The element that stands for a container that also shows a panel on the parent's window. It is
// a TOZMultiElement (same relays, same Attach) that also places the container's panel: the panel
// is moved onto the parent control given at construction.
//
// It owns neither the panel element nor any control, and draws nothing itself.
#pragma once

#include "containers/ozMultiElement.h"
#include "elements/visual/ozPanel.h"
#include "toolkit/Control.h"

namespace juv {

class TOZChildPanel : public TOZMultiElement {
 public:
  explicit TOZChildPanel(TControl* parentControl) : parentControl_(parentControl) {}

  // The control the container builds its panel on.
  TControl* ParentControl() const { return parentControl_; }

  // Sets Panel, then makes ParentControl the parent of the panel's control. Call once, after
  // Attach.
  void AttachPanel(TOZPanel* panel);
  TOZPanel* Panel() const { return panel_; }

 private:
  TOZPanel* panel_ = nullptr;
  TControl* parentControl_;
};

}  // namespace juv
