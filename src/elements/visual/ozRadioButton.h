// TOZRadioButton: one choice of a group of mutually exclusive options, readable by the network as
// an integer. The group is every radio box on the same parent control: the first one created
// starts checked, and a click checks the clicked box and unchecks the others.
//
// The control is made at once by the constructor, with the text "RadioButton". Caption and
// checked state live in the control.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "shell/Win.h"

namespace juv {

class TOZRadioButton : public TOZWin {
 public:
  explicit TOZRadioButton(TControl* parentControl);

  TPointLink OutClick;  // null
  void ListPoints(TPointList& list) const override {
    TOZWin::ListPoints(list);
    list.Point("OutClick", OutClick);
  }

  void SetCaption(const SharedString& caption);
  // 0 checks this box, any other value unchecks it; the rest of the group keeps its state.
  void SetChecked(std::uint8_t checked);

  // The integer 1 when the box is checked, 0 when it is not.
  void ValChecked(TData& data, std::uint16_t index);

  TRadioBoxControl* RadioControl() const { return static_cast<TRadioBoxControl*>(Control()); }

 private:
  void Click();
};

}  // namespace juv
