#include "elements/visual/ozPanel.h"

#include "toolkit/Delegate.h"

namespace juv {

void TOZPanel::Init() {
  const TBevel bevel{BevelOuter, BevelInner, static_cast<std::uint16_t>(BevelWidth), BorderStyle,
                     static_cast<std::uint16_t>(BorderWidth)};
  TPanelControl* panel = Platform().CreatePanel(ParentControl(), bevel);
  SetControl(panel);
  TOZWin::Init();
  panel->SetText(Caption);
  panel->SetFontHeight(-11);
  panel->SetVerticalAlign(1);
  panel->SetTextAlign(TextAlign);
  panel->SetOnClick(MakeMethod<&TOZPanel::Click>(this));
}

std::intptr_t TOZPanel::HandleMessage(TMessage& message) {
  // The bevels are drawn from the edges in: a new size must repaint all of it.
  if (message.Msg == MsgSize) Control()->Invalidate();
  return TOZWin::HandleMessage(message);
}

void TOZPanel::InText(TData& data, std::uint16_t index) {
  (void)index;
  Control()->SetWindowText(AsText(data));
  Control()->Invalidate();
}

void TOZPanel::Click() {
  FireNull(OutClick);
}

}  // namespace juv
