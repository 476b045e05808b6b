/*
 * Makes a push button and ties its click to Click; SetControl must have run before SetCaption,
 * which reaches the control through Control().
 */
#include "elements/visual/ozButton.h"

namespace juv {

TOZButton::TOZButton(TControl* parentControl) : TOZWin(parentControl) {
  TButtonControl* button = Platform().CreateButton(parentControl, "Push", StyleTabStop);
  SetControl(button);
  button->SetOnClick(MakeMethod<&TOZButton::Click>(this));
}

void TOZButton::SetCaption(const SharedString& caption) {
  Control()->SetText(caption);
}

void TOZButton::Click() {
  TData value = Data;
  FireValue(OutClick, value);
}

}  // namespace juv
