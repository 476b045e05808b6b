/*
 * Implements an applet window and the forms it can own. Most setters store a value and then call
 * Apply with the matching TSetting to pass the change on. A form becomes visible in two stages:
 * SetVisible records the wish, and Reveal carries it out only while the message loop runs, with
 * onScreen_ remembering that it has happened. The User methods turn outside events into handler
 * calls, dispatched messages or a resize, and closing an applet's main form closes the applet and
 * so ends the loop.
 */
#include "toolkit/Form.h"

#include <algorithm>

#include "toolkit/PanelPaint.h"
#include "toolkit/Platform.h"

namespace juv {

namespace {

constexpr TSize kFormSize{528, 350};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TAppletWindow

TAppletWindow::TAppletWindow(TPlatform& platform, const SharedString& caption)
    : TControl(platform, TControlKind::Applet, nullptr, StylePopup | StyleVisible, 0, caption,
               TSize{0, 0}) {}

void TAppletWindow::SetIcon(TIconHandle icon) {
  icon_ = icon;
  Apply(TSetting::Icon);
}

void TAppletWindow::Close() {
  // The flag is set before Apply, so a repeated or nested call stops here and the loop is told to
  // quit once.
  if (closed_) return;
  closed_ = true;
  Apply(TSetting::Close);
  Platform().QuitMessageLoop();
}

// ---------------------------------------------------------------------------------------------
// TFormWindow

TFormWindow::TFormWindow(TPlatform& platform, TControl* parent, const SharedString& caption)
    : TControl(platform, TControlKind::Form, parent,
               StyleCaption | StyleThickFrame | StyleSysMenu | StyleMinimizeBox | StyleMaximizeBox |
                   StyleVisible,
               0, caption, kFormSize) {
  if (parent && parent->Kind() == TControlKind::Applet) {
    auto* applet = static_cast<TAppletWindow*>(parent);
    // The first form created under the applet keeps this slot; later ones leave it alone.
    if (!applet->mainForm_) applet->mainForm_ = this;
  }
}

void TFormWindow::SetIcon(TIconHandle icon) {
  icon_ = icon;
  Apply(TSetting::Icon);
}

void TFormWindow::SetWindowState(std::uint8_t state) {
  windowState_ = state;
  Apply(TSetting::WindowState);
}

void TFormWindow::SetLayeredAlpha(std::uint8_t alpha) {
  alpha_ = alpha;
  Apply(TSetting::LayeredAlpha);
}

void TFormWindow::EnableTabNavigation() {
  tabNavigation_ = true;
  Apply(TSetting::TabNavigation);
}

std::vector<TControl*> TFormWindow::TabStops() {
  std::vector<TControl*> stops;
  auto walk = [&stops](auto&& self, TControl* parent) -> void {
    // Sorting works on a local list, and the stable sort keeps controls with equal TabOrder in
    // their Children order.
    std::vector<TControl*> children = parent->Children();
    std::stable_sort(children.begin(), children.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TControl* child : children) {
      // Skipping happens before the recursion, so a hidden or disabled container takes its whole
      // subtree out of the tab order.
      if (!child->Visible() || !child->Enabled() || child->Kind() == TControlKind::Form) continue;
      if (child->TabStop()) stops.push_back(child);
      self(self, child);
    }
  };
  walk(walk, this);
  return stops;
}

bool TFormWindow::Tabulate(bool backwards) {
  const std::vector<TControl*> stops = TabStops();
  if (stops.empty()) return false;
  const auto n = static_cast<std::ptrdiff_t>(stops.size());
  // If the focused control is not a stop, find yields the end and at equals n; tabbing then enters
  // at the first or last stop.
  const auto at = std::find(stops.begin(), stops.end(), Platform().Focused()) - stops.begin();
  std::ptrdiff_t next;
  if (at == n) {
    next = backwards ? n - 1 : 0;
  } else {
    // Adding n keeps the dividend from going negative: with 3 stops, backwards from 0 gives (0 + 3
    // - 1) % 3 = 2.
    next = backwards ? (at + n - 1) % n : (at + 1) % n;
  }
  stops[static_cast<std::size_t>(next)]->SetFocus();
  return true;
}

void TFormWindow::SetVisible(bool value) {
  TControl::SetVisible(value);
  if (value) {
    Reveal();
  } else if (onScreen_) {
    onScreen_ = false;
    Apply(TSetting::Hide);
  }
}

void TFormWindow::Reveal() {
  if (!Visible() || onScreen_ || !Platform().LoopRunning()) return;
  Handle();
  Invoke(onShow_);
  // The show handler may have hidden the form again.
  if (!Visible()) return;
  // Set only after the show handler, so a handler that hides the form does not trigger a Hide for
  // a window not yet shown.
  onScreen_ = true;
  Apply(TSetting::Show);
  TControl* focused = Platform().Focused();
  // Focus already inside this form, perhaps placed by the show handler, is left where it is.
  if (firstFocus_ && !(focused && focused->Form() == this) && firstFocus_->Enabled() &&
      firstFocus_->VisibleTree()) {
    firstFocus_->SetFocus();
    // As a dialog focuses its first control: an edit's text is selected, so typing replaces it.
    if (firstFocus_->Kind() == TControlKind::Edit)
      static_cast<TEditControl*>(firstFocus_)->SelectAll();
  }
  Dispatch(MsgActivate, 1);
  UserPaint();
}

bool TFormWindow::UserClose() {
  bool accept = true;
  // Without a handler accept stays true and the close goes ahead.
  if (onCloseQuery_) onCloseQuery_(accept);
  if (!accept) return false;
  onScreen_ = false;
  Apply(TSetting::Close);
  TControl* parent = Parent();
  if (parent && parent->Kind() == TControlKind::Applet &&
      static_cast<TAppletWindow*>(parent)->MainForm() == this) {
    static_cast<TAppletWindow*>(parent)->Close();
  } else {
    TControl::SetVisible(false);
  }
  return true;
}

bool TFormWindow::UserShortcut(const TKeyPress& press) {
  Platform().InputBegins();
  return press.Key != 0 && Enabled() && onShortcut_ && onShortcut_(press);
}

void TFormWindow::UserActivate(std::intptr_t wParam) {
  Dispatch(MsgActivate, wParam);
}

void TFormWindow::UserPaint() {
  Invoke(onPaint_);
}

TSize TFormWindow::ClientSize() const {
  const TNonClient nc = TopLevelFrame(Style(), ExStyle());
  // The frame counts on both sides, the caption once: 528 x 350 with a frame of 8 and a caption of
  // 23 leaves 512 x 311.
  return {Width() - 2 * nc.Frame, Height() - 2 * nc.Frame - nc.Caption};
}

void TFormWindow::UserResize(TSize client) {
  if (!(Style() & StyleThickFrame) || !Enabled()) return;
  const TSize now = ClientSize();
  // An unchanged size ends here; otherwise the difference is added to the outer size, which keeps
  // the frame's share intact.
  if (client.Width == now.Width && client.Height == now.Height) return;
  // The size's own change notification (MsgSize) reaches the resize handler.
  ResizeTo(Width() + client.Width - now.Width, Height() + client.Height - now.Height);
}

std::intptr_t TFormWindow::DefaultMessage(TMessage& message) {
  if (message.Msg == MsgSize) {
    Invoke(onResize_);
  } else if (message.Msg == MsgSysCommand && message.WParam == SysCommandDragMove) {
    Apply(TSetting::DragMove);
  }
  return 0;
}

}  // namespace juv
