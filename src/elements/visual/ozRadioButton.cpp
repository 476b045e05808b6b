/*
 * Wraps a radio box that is made and hooked up in the constructor. A click fires only a null, so a
 * receiver that wants the state reads it through ValChecked, which asks the control at each call.
 */
#include "elements/visual/ozRadioButton.h"

namespace juv {

TOZRadioButton::TOZRadioButton(TControl* parentControl) : TOZWin(parentControl) {
  TRadioBoxControl* radio = Platform().CreateRadioBox(
      parentControl, "RadioButton", ButtonRadio | ButtonNotify | StyleGroup | StyleTabStop);
  SetControl(radio);
  radio->SetOnClick(MakeMethod<&TOZRadioButton::Click>(this));
}

void TOZRadioButton::SetCaption(const SharedString& caption) {
  Control()->SetText(caption);
}

void TOZRadioButton::SetChecked(std::uint8_t checked) {
  RadioControl()->SetChecked(checked == 0);
}

void TOZRadioButton::ValChecked(TData& data, std::uint16_t index) {
  (void)index;
  MakeInteger(data, RadioControl()->Checked() ? 1 : 0);
}

void TOZRadioButton::Click() {
  FireNull(OutClick);
}

}  // namespace juv
