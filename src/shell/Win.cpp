/*
 * Connects an element's properties and links to a toolkit control. A subclass makes the control
 * and passes it to SetControl; Init then hooks the handlers and copies the properties over. From
 * there the handlers turn mouse and focus notifications into values on the Out links, and the
 * destructor takes the hooks back.
 */
#include "shell/Win.h"

#include <cassert>

#include "toolkit/Delegate.h"

namespace juv {

TOZWin::TOZWin(TControl* parentControl) : parentControl_(parentControl) {}

TOZWin::~TOZWin() {
  if (!control_) return;
  // Unhook every notification that would still call this element.
  TControl* c = control_;
  // The earlier handler is put back, not just cleared. The Object test leaves alone a handler that
  // something else has installed since.
  if (c->OnMessage().Object == this) c->SetOnMessage(previousHandler_);
  if (c->OnMouseDown().Object == this) c->SetOnMouseDown({});
  if (c->OnMouseMove().Object == this) c->SetOnMouseMove({});
  if (c->OnMouseUp().Object == this) c->SetOnMouseUp({});
  if (c->OnDblClick().Object == this) c->SetOnDblClick({});
  if (c->OnMouseEnter().Object == this) c->SetOnMouseEnter({});
  if (c->OnMouseLeave().Object == this) c->SetOnMouseLeave({});
  if (c->OnClick().Object == this) c->SetOnClick({});
  if (c->OnKeyDown().Object == this) c->SetOnKeyDown({});
  if (c->OnKeyUp().Object == this) c->SetOnKeyUp({});
}

TPlatform& TOZWin::Platform() {
  TPlatform* platform = TPlatform::Current();
  assert(platform && "a platform must be installed before windowed elements are made");
  return *platform;
}

void TOZWin::SetControl(TControl* control) {
  control_ = control;
  // A role name given before the control existed is applied now.
  if (!roleName_.empty()) control_->SetRoleName(roleName_);
}

void TOZWin::SetRoleName(const SharedString& name) {
  roleName_ = name;
  if (control_) control_->SetRoleName(name);
}

void TOZWin::InstallHandlers() {
  TControl* c = control_;
  // Read before SetOnMessage below replaces it, since HandleMessage passes messages on to it. This
  // must run once per control: a second run would save the element's own handler here, and
  // HandleMessage would then call itself without end.
  previousHandler_ = c->OnMessage();
  c->SetOnMouseDown(MakeDelegate<&TOZWin::MouseDown>(this));
  c->SetOnMouseMove(MakeDelegate<&TOZWin::MouseMove>(this));
  c->SetOnMouseUp(MakeDelegate<&TOZWin::MouseUp>(this));
  c->SetOnDblClick(MakeDelegate<&TOZWin::DblClick>(this));
  c->SetOnMessage(MakeDelegate<&TOZWin::HandleMessage>(this));
}

void TOZWin::ApplyFont() {
  TControl* c = control_;
  c->SetFontColor(Font.Color);
  c->SetFontStyle(Font.Style);
  c->SetFontName(Font.Name);
  // A Size of 10 gives a height of 16.
  c->SetFontHeight(Font.Size + 6);
}

void TOZWin::Init() {
  InstallHandlers();
  TControl* c = control_;
  c->SetLeft(Left);
  c->SetTop(Top);
  // A width or height of zero or less keeps the size the control was made with.
  if (Width > 0) c->SetWidth(Width);
  if (Height > 0) c->SetHeight(Height);
  c->SetAlign(Align);
  c->SetColor(Color);
  c->SetThinBorder(Ctl3D != 0);
  c->SetTransparent(Transparent != 0);
  c->SetEnabled(Enabled != 0);
  c->SetVisible(Visible != 0);
  ApplyFont();
  // With a TabOrder of 0 the control keeps the tab stop and order it was made with.
  if (TabOrder > 0) {
    c->SetTabStop(true);
    c->SetTabOrder(TabOrder);
  }
  if (!Hint.empty()) {
    tooltip_ = Platform().CreateTooltip(c);
    tooltip_->SetText(Hint);
  }
}

void TOZWin::MouseDown(const TMouseInfo& info) {
  mouseState_ = info;
  // Button 1 goes out as 0 and Button 2 as 1.
  FireInteger(OutMouseDown, info.Button - 1);
}

void TOZWin::MouseUp(const TMouseInfo& info) {
  mouseState_ = info;
  FireInteger(OutMouseUp, info.Button - 1);
}

void TOZWin::MouseMove(const TMouseInfo& info) {
  // The button code comes from the notification before this one.
  std::int32_t code;
  // The whole Shift value is compared, so two flags set together give -1. MouseDown and MouseUp
  // also store this state: the first move after a press that left just MkLButton in Shift sends 0.
  switch (mouseState_.Shift) {
    case MkLButton:
      code = 0;
      break;
    case MkRButton:
      code = 1;
      break;
    case MkMButton:
      code = 2;
      break;
    default:
      code = -1;
      break;
  }
  mouseState_ = info;
  FireInteger(OutMouseMove, code);
}

void TOZWin::DblClick(const TMouseInfo& info) {
  (void)info;
  FireNull(OutDblClick);
}

std::intptr_t TOZWin::HandleMessage(TMessage& message) {
  if (message.Msg == MsgSetFocus) {
    FireNull(OutSetFocus);
  } else if (message.Msg == MsgKillFocus) {
    FireNull(OutKillFocus);
  }
  // Focus messages are only observed: they too go on to the earlier handler, whose result is
  // returned, or 0 when there was none.
  return previousHandler_ ? previousHandler_(message) : 0;
}

}  // namespace juv
