// Window messages turned into the controls' user actions: the mouse, the focus, the keys and the
// notifications of the system's controls.

#include "toolkit/Palette.h"
#include "toolkit/win32/Internal.h"

namespace juv {

using namespace win32;

namespace {

std::string WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(hwnd, wide.data(), length + 1);
  return Utf8(wide.data(), got);
}

TMouseInfo MouseInfo(std::uint8_t button, WPARAM wParam, LPARAM lParam) {
  std::uint32_t shift = static_cast<std::uint32_t>(wParam) &
                        (MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL | MK_MBUTTON);
  if (GetKeyState(VK_MENU) < 0) shift |= MkAlt;
  return TMouseInfo{button, shift, static_cast<std::int16_t>(LOWORD(lParam)),
                    static_cast<std::int16_t>(HIWORD(lParam))};
}

}  // namespace

namespace win32 {

LRESULT TNative::Common(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  TControl& model = Model();
  if (tooltip_ && msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) {
    MSG relay{hwnd_, msg, wParam, lParam, 0, {0, 0}};
    SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relay));
  }
  if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) lParam = ModelPoint(lParam);
  switch (msg) {
    case WM_LBUTTONDOWN:
      pressed_ = true;
      model.UserMouseDown(MouseInfo(MouseLeft, wParam, lParam));
      break;
    case WM_RBUTTONDOWN:
      model.UserMouseDown(MouseInfo(MouseRight, wParam, lParam));
      break;
    case WM_MBUTTONDOWN:
      model.UserMouseDown(MouseInfo(MouseMiddle, wParam, lParam));
      break;
    case WM_LBUTTONUP: {
      model.UserMouseUp(MouseInfo(MouseLeft, wParam, lParam));
      // A panel has no click notification of its own: a press and release inside it is one.
      const bool click = pressed_ && model.Kind() == TControlKind::Panel;
      pressed_ = false;
      if (click) model.UserClick();
      break;
    }
    case WM_RBUTTONUP:
      model.UserMouseUp(MouseInfo(MouseRight, wParam, lParam));
      break;
    case WM_MBUTTONUP:
      model.UserMouseUp(MouseInfo(MouseMiddle, wParam, lParam));
      break;
    case WM_LBUTTONDBLCLK:
      model.UserDblClick(MouseInfo(MouseLeft, wParam, lParam));
      break;
    case WM_RBUTTONDBLCLK:
      model.UserDblClick(MouseInfo(MouseRight, wParam, lParam));
      break;
    case WM_MBUTTONDBLCLK:
      model.UserDblClick(MouseInfo(MouseMiddle, wParam, lParam));
      break;
    case WM_MOUSEMOVE:
      if (!tracking_) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd_, 0};
        tracking_ = TrackMouseEvent(&track) != FALSE;
        model.UserMouseEnter();
      }
      model.UserMouseMove(MouseInfo(0, wParam, lParam));
      break;
    case WM_MOUSELEAVE:
      tracking_ = false;
      pressed_ = false;
      model.UserMouseLeave();
      break;
    case WM_SETFOCUS:
      // The focus came by the system (a click, activation): the model follows. A form passes
      // its focus on to its control instead (see OwnClassProc).
      if (model.Kind() != TControlKind::Form && model.Platform().Focused() != &model) {
        model.SetFocus();
      }
      break;
    case WM_CHAR:
      // What the layout typed on a key or radio button goes to the form (TFormWindow::OnTyped);
      // an edit takes its characters itself. Ctrl without Alt (AltGr is both) makes commands of
      // keys, not characters.
      if (model.Pressable() && wParam < 0x80 &&
          !(GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0)) {
        model.UserChar(static_cast<char>(wParam));
      }
      break;
    case WM_SETCURSOR:
      if (model.Cursor() != 0 && reinterpret_cast<HWND>(wParam) == hwnd_) {
        SetCursor(reinterpret_cast<HCURSOR>(model.Cursor()));
        handled = true;
        return TRUE;
      }
      break;
    default:
      break;
  }
  return 0;
}

bool TNative::ChildNotification(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (msg) {
    case WM_COMMAND: {
      TNative* child = Of(reinterpret_cast<HWND>(lParam));
      if (!child || child->Applying()) return false;
      TControl& model = child->Model();
      const UINT code = HIWORD(wParam);
      switch (model.Kind()) {
        case TControlKind::Button:
        case TControlKind::RadioBox:
          if (code == BN_CLICKED) model.UserClick();
          break;
        case TControlKind::Label:
          if (code == STN_CLICKED) model.UserClick();
          break;
        case TControlKind::Edit:
          if (code == EN_CHANGE) {
            static_cast<TEditControl&>(model).UserTextChanged(WindowText(child->Window()));
          }
          break;
        case TControlKind::ListBox:
          if (code == LBN_SELCHANGE) {
            const LRESULT selected = SendMessageW(child->Window(), LB_GETCURSEL, 0, 0);
            static_cast<TListBoxControl&>(model).UserSelect(static_cast<std::int32_t>(selected));
          }
          break;
        default:
          break;
      }
      result = 0;
      return true;
    }
    default:
      return false;
  }
}

LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TNative* native = TNative::Of(hwnd);
  if (!native) return DefWindowProcW(hwnd, msg, wParam, lParam);
  const WNDPROC original = native->Original();
  if (!g_destroying && native->Model().Kind() == TControlKind::ListBox) {
    switch (msg) {
      case WM_LBUTTONDBLCLK: {
        // The list box's own processing of the second press first (it selects and takes the
        // focus), then the notification, whose handler may move the focus on and keep it there.
        const LRESULT result = CallWindowProcW(original, hwnd, msg, wParam, lParam);
        bool handled = false;
        native->Common(msg, wParam, lParam, handled);
        return result;
      }
      case WM_MOUSEWHEEL:
      case WM_VSCROLL:
      case WM_KEYDOWN: {
        // The list box scrolls itself (the wheel, its scroll bar, its keys): the model's top
        // row follows.
        const LRESULT result = CallWindowProcW(original, hwnd, msg, wParam, lParam);
        auto& list = static_cast<TListBoxControl&>(native->Model());
        const auto top = static_cast<std::int32_t>(SendMessageW(hwnd, LB_GETTOPINDEX, 0, 0));
        if (top >= 0 && top != list.TopIndex()) list.SetTopIndex(top);
        return result;
      }
      default:
        break;
    }
  }
  if (!g_destroying) {
    LRESULT object = 0;
    if (msg == WM_GETOBJECT && native->AccessibleObject(wParam, lParam, object)) return object;
    bool handled = false;
    const LRESULT result = native->Common(msg, wParam, lParam, handled);
    if (handled) return result;
  }
  return CallWindowProcW(original, hwnd, msg, wParam, lParam);
}

// The application window, forms and panels: windows of our own classes.
LRESULT CALLBACK OwnClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetPropW(hwnd, kNativeProp, create->lpCreateParams);
  }
  TNative* native = TNative::Of(hwnd);
  if (!native || g_destroying) return DefWindowProcW(hwnd, msg, wParam, lParam);
  TControl& model = native->Model();
  const TControlKind kind = model.Kind();
  if (kind == TControlKind::Applet) return DefWindowProcW(hwnd, msg, wParam, lParam);
  if (native->Window() == nullptr) return DefWindowProcW(hwnd, msg, wParam, lParam);

  LRESULT result = 0;
  if (msg == WM_GETOBJECT && native->AccessibleObject(wParam, lParam, result)) return result;
  if (native->ChildNotification(msg, wParam, lParam, result) ||
      native->ChildDrawing(msg, wParam, lParam, result)) {
    return result;
  }
  bool handled = false;
  result = native->Common(msg, wParam, lParam, handled);
  if (handled) return result;

  switch (msg) {
    case WM_ERASEBKGND: {
      if (kind == TControlKind::Panel) return 1;  // the paint plan fills it
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(reinterpret_cast<HDC>(wParam), &r,
               reinterpret_cast<HBRUSH>(native->Platform().Brush(BackgroundColor(model))));
      return 1;
    }
    case WM_PAINT:
      if (kind == TControlKind::Panel) {
        PaintPanelWindow(hwnd, *native);
        return 0;
      } else {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        static_cast<TFormWindow&>(model).UserPaint();
        return 0;
      }
    default:
      break;
  }
  if (kind != TControlKind::Form) return DefWindowProcW(hwnd, msg, wParam, lParam);

  auto& form = static_cast<TFormWindow&>(model);
  switch (msg) {
    case WM_CLOSE:
      form.UserClose();
      return 0;
    case WM_ACTIVATE: {
      if (!native->Applying()) form.UserActivate(static_cast<std::intptr_t>(wParam));
      const LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
      // Back to the control that had the focus when the form was left.
      TControl* focused = model.Platform().Focused();
      if (LOWORD(wParam) != WA_INACTIVE && focused && focused->Form() == &form &&
          focused->HandleAllocated()) {
        SetFocus(reinterpret_cast<HWND>(focused->Handle()));
      }
      return r;
    }
    case WM_SETFOCUS: {
      TControl* focused = model.Platform().Focused();
      if (focused && focused != &form && focused->Form() == &form && focused->HandleAllocated()) {
        SetFocus(reinterpret_cast<HWND>(focused->Handle()));
      }
      return 0;
    }
    case WM_SIZE:
      // The user dragged the sizing frame: the model takes the client area's size, measured
      // as Bounds builds the window from it, so the window stays as the user left it.
      if (!native->Applying() && wParam != SIZE_MINIMIZED) {
        const TScale& scale = native->Platform().Scale();
        TSize client{scale.Model(LOWORD(lParam)), scale.Model(HIWORD(lParam))};
        if (scale.IsOne()) {
          RECT r;
          GetWindowRect(hwnd, &r);
          const TNonClient nc = TopLevelFrame(form.Style(), form.ExStyle());
          client = {r.right - r.left - 2 * nc.Frame, r.bottom - r.top - 2 * nc.Frame - nc.Caption};
        }
        form.UserResize(client);
      }
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // The user may have turned high contrast on or off, or chosen other colours.
      native->Platform().SystemColorsChanged();
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_MOVE:
      // The user dragged the window: the model learns where it is now.
      if (!native->Applying() && !IsIconic(hwnd)) {
        RECT r;
        GetWindowRect(hwnd, &r);
        form.SetLeft(r.left);
        form.SetTop(r.top);
      }
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

// Keys go to the model before the window sees them: the form's shortcuts first, then Tab moves
// the focus between the form's tab stops, and a key-down handler may swallow its key (Enter in
// the entry field). A key taken here is never translated into a character.
bool RouteKey(const MSG& msg) {
  const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
  const bool up = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
  if (!down && !up) return false;
  TNative* native = TNative::Of(msg.hwnd);
  if (!native) return false;
  TControl& control = native->Model();
  if (!control.Enabled()) return false;
  auto key = static_cast<std::int32_t>(msg.wParam);
  if (up) {
    if (TKeyHandler handler = control.OnKeyUp()) handler(key);
    return false;
  }
  TFormWindow* form = control.Form();
  std::uint32_t modifiers = 0;
  if (GetKeyState(VK_SHIFT) < 0) modifiers |= MkShift;
  if (GetKeyState(VK_CONTROL) < 0) modifiers |= MkControl;
  if (GetKeyState(VK_MENU) < 0) modifiers |= MkAlt;
  if (form && form->UserShortcut(TKeyPress{key, modifiers})) return true;
  if (key == VK_TAB) {
    if (form && form->TabNavigation() && control.TabKeyLeaves()) {
      form->Tabulate((modifiers & MkShift) != 0);
      return true;
    }
  }
  if (TKeyHandler handler = control.OnKeyDown()) {
    handler(key);
    if (key == 0) return true;
  }
  return false;
}

}  // namespace win32
}  // namespace juv
