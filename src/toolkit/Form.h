// The windows of the program: the application window, which owns the forms and runs the message
// loop, and the form, a top-level window with its own focus, tab navigation, shortcuts and close
// query. Both are controls of the platform layer (Control.h) and are made the same way.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Helpers.h"
#include "core/SharedString.h"
#include "toolkit/Control.h"
#include "toolkit/Delegate.h"
#include "toolkit/Keys.h"

namespace juv {

// The handler may set `accept` to false to refuse the close.
using TCloseQueryHandler = TDelegate<void(bool& accept)>;
// Returns true when it took the key as a shortcut.
using TShortcutHandler = TDelegate<bool(const TKeyPress& press)>;
using TTypedHandler = TDelegate<void(char ch)>;

// The invisible owner window of the program's forms: it gives the program its task-bar entry and
// runs the message loop, which ends when the application window closes.
class TAppletWindow : public TControl {
 public:
  TIconHandle Icon() const { return icon_; }
  void SetIcon(TIconHandle icon);
  // The first form created on the application window: closing it closes the application.
  TFormWindow* MainForm() const { return mainForm_; }
  bool Closed() const { return closed_; }
  // Ends the message loop.
  void Close();

 protected:
  TAppletWindow(TPlatform& platform, const SharedString& caption);

 private:
  friend class TFormWindow;
  TIconHandle icon_ = 0;
  TFormWindow* mainForm_ = nullptr;
  bool closed_ = false;
};

class TFormWindow : public TControl {
 public:
  TIconHandle Icon() const { return icon_; }
  void SetIcon(TIconHandle icon);
  // 0 normal, 1 minimized, 2 maximized.
  std::uint8_t WindowState() const { return windowState_; }
  void SetWindowState(std::uint8_t state);
  // Opacity of a layered window (the form carries ExStyleLayered); 255 = opaque.
  std::uint8_t LayeredAlpha() const { return alpha_; }
  void SetLayeredAlpha(std::uint8_t alpha);
  // Tab and Shift+Tab move the focus between the form's tab stops.
  bool TabNavigation() const { return tabNavigation_; }
  void EnableTabNavigation();
  // Moves the focus to the next (or previous) tab stop; false when there is none.
  bool Tabulate(bool backwards);
  // The tab stops of the form in navigation order: depth first, siblings by tab order.
  std::vector<TControl*> TabStops();

  // Has been shown on screen and not hidden since.
  bool OnScreen() const { return onScreen_; }
  void SetVisible(bool value) override;

  TMethod OnShow() const { return onShow_; }
  void SetOnShow(TMethod handler) { onShow_ = handler; }
  TMethod OnResize() const { return onResize_; }
  void SetOnResize(TMethod handler) { onResize_ = handler; }
  TMethod OnPaint() const { return onPaint_; }
  void SetOnPaint(TMethod handler) { onPaint_ = handler; }
  TCloseQueryHandler OnCloseQuery() const { return onCloseQuery_; }
  void SetOnCloseQuery(TCloseQueryHandler handler) { onCloseQuery_ = handler; }
  // The form's shortcuts: every key pressed while the form or one of its controls has the focus
  // goes to this handler first, and a key it takes reaches no control.
  TShortcutHandler OnShortcut() const { return onShortcut_; }
  void SetOnShortcut(TShortcutHandler handler) { onShortcut_ = handler; }
  // A character typed while a control that takes no text (a key, a radio button, a list) has
  // the focus, as the keyboard layout made it: a key press's character is the layout's to say,
  // not the key's, so the backends hand it here after the control has had the key.
  TTypedHandler OnTyped() const { return onTyped_; }
  void SetOnTyped(TTypedHandler handler) { onTyped_ = handler; }
  // The control that gets the focus when the form appears with none of its controls focused.
  TControl* FirstFocus() const { return firstFocus_; }
  void SetFirstFocus(TControl* control) { firstFocus_ = control; }

  // Shows the form on screen if it is visible and not shown yet: the show notification (the
  // window is about to appear), the first focus, then activation. Called by the message loop and
  // by SetVisible.
  void Reveal();
  // The user asks to close the form: the close query decides; an accepted close hides the form
  // and, for the application's main form, closes the application window. Returns the decision.
  bool UserClose();
  // A key goes down in the form, before the focused control sees it: the backend then gives it
  // to that control only when this returns false (no shortcut took it). Every key press comes
  // here first, a key without a virtual-key code (0) too: it begins an input
  // (TPlatform::InputBegins).
  bool UserShortcut(const TKeyPress& press);
  // The user (de)activates the form; wParam as WM_ACTIVATE carries it (0 deactivated).
  void UserActivate(std::intptr_t wParam);
  // The window needs painting.
  void UserPaint();
  // The user dragged the sizing frame until the client area was `client` (in the model's
  // pixels): the form takes the size and tells its resize handler. A form without a sizing
  // frame keeps its size whatever the window manager reports.
  void UserResize(TSize client);
  // The client area: the size less the frame and caption its styles give it.
  TSize ClientSize() const;

 protected:
  TFormWindow(TPlatform& platform, TControl* parent, const SharedString& caption);
  std::intptr_t DefaultMessage(TMessage& message) override;

 private:
  TIconHandle icon_ = 0;
  std::uint8_t windowState_ = 0;
  std::uint8_t alpha_ = 255;
  bool tabNavigation_ = false;
  bool onScreen_ = false;
  TMethod onShow_, onResize_, onPaint_;
  TCloseQueryHandler onCloseQuery_;
  TShortcutHandler onShortcut_;
  TTypedHandler onTyped_;
  TControl* firstFocus_ = nullptr;
};

}  // namespace juv
