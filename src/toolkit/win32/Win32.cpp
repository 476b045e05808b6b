#include "toolkit/win32/Win32.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/LocalTime.h"
#include "toolkit/PanelPaint.h"

// After our own headers: windows.h renames MessageBox, LoadIcon and SetWindowText by macro.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// commctrl.h builds on windows.h.
#include <commctrl.h>
#undef MessageBox
#undef LoadIcon
#undef SetWindowText

namespace juv {

namespace {

const wchar_t kAppletClass[] = L"JuvCalcApplet";
const wchar_t kFormClass[] = L"JuvCalcForm";
const wchar_t kPanelClass[] = L"JuvCalcPanel";
const wchar_t kTimerClass[] = L"JuvCalcTimers";
const wchar_t kNativeProp[] = L"JuvCalcNative";

bool g_destroying = false;

// Our names for the Windows numbers must be the Windows numbers.
static_assert(MsgMove == WM_MOVE && MsgSize == WM_SIZE && MsgActivate == WM_ACTIVATE);
static_assert(MsgSetFocus == WM_SETFOCUS && MsgKillFocus == WM_KILLFOCUS);
static_assert(MsgSysCommand == WM_SYSCOMMAND && MsgUser == WM_USER);
static_assert(MsgListSetHorizontalExtent == LB_SETHORIZONTALEXTENT);
static_assert(StyleTabStop == WS_TABSTOP && StyleGroup == WS_GROUP && StyleBorder == WS_BORDER);
static_assert(StyleThickFrame == WS_THICKFRAME && StyleCaption == WS_CAPTION);
static_assert(StyleMinimizeBox == WS_MINIMIZEBOX && StyleMaximizeBox == WS_MAXIMIZEBOX);
static_assert(StyleSysMenu == WS_SYSMENU && StyleVisible == WS_VISIBLE && StyleChild == WS_CHILD);
static_assert(StylePopup == WS_POPUP && StyleVScroll == WS_VSCROLL);
static_assert(ExStyleDlgModalFrame == WS_EX_DLGMODALFRAME && ExStyleWindowEdge == WS_EX_WINDOWEDGE);
static_assert(ExStyleClientEdge == WS_EX_CLIENTEDGE && ExStyleToolWindow == WS_EX_TOOLWINDOW);
static_assert(ExStyleLayered == WS_EX_LAYERED);
static_assert(LabelNotify == SS_NOTIFY && LabelNoPrefix == SS_NOPREFIX);
static_assert(LabelLeftNoWordWrap == SS_LEFTNOWORDWRAP && LabelRight == SS_RIGHT);
static_assert(EditAutoHScroll == ES_AUTOHSCROLL && EditPassword == ES_PASSWORD);
static_assert(ButtonRadio == BS_RADIOBUTTON && ButtonNotify == BS_NOTIFY);
static_assert(ListNotify == LBS_NOTIFY && ListSort == LBS_SORT && ListHasStrings == LBS_HASSTRINGS);
static_assert(ListNoIntegralHeight == LBS_NOINTEGRALHEIGHT);
static_assert(VkReturn == VK_RETURN && VkTab == VK_TAB && VkBack == VK_BACK);
static_assert(MkLButton == MK_LBUTTON && MkRButton == MK_RBUTTON && MkMButton == MK_MBUTTON);
static_assert(DrawCenter == DT_CENTER && DrawRight == DT_RIGHT && DrawVCenter == DT_VCENTER);
static_assert(DrawBottom == DT_BOTTOM && DrawSingleLine == DT_SINGLELINE);
static_assert(DrawExpandTabs == DT_EXPANDTABS && MessageBoxOk == IDOK);
// The conversions and the formula evaluator work in x87 extended precision where they widen, as
// on x86-64 Linux; the start-up code of mingw-w64 sets the x87 unit to 64-bit precision.
static_assert(std::numeric_limits<long double>::digits == 64);

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Utf8(const wchar_t* wide, int length) {
  if (length <= 0) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), n, nullptr, nullptr);
  return utf8;
}

std::string WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(hwnd, wide.data(), length + 1);
  return Utf8(wide.data(), got);
}

COLORREF Resolve(TColor color) {
  return IsSystemColor(color) ? GetSysColor(static_cast<int>(color & 0xFF)) : (color & 0xFFFFFF);
}

HFONT MakeFont(const TControlFont& font) {
  const std::wstring face = Wide(font.Name.view());
  return CreateFontW(font.Height, 0, 0, 0, font.Weight, (font.Style & FontItalic) != 0,
                     (font.Style & FontUnderline) != 0, (font.Style & FontStrikeOut) != 0,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

TMouseInfo MouseInfo(std::uint8_t button, WPARAM wParam, LPARAM lParam) {
  std::uint32_t shift = static_cast<std::uint32_t>(wParam) &
                        (MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL | MK_MBUTTON);
  if (GetKeyState(VK_MENU) < 0) shift |= MkAlt;
  return TMouseInfo{button, shift, static_cast<std::int16_t>(LOWORD(lParam)),
                    static_cast<std::int16_t>(HIWORD(lParam))};
}

// While the backend itself changes a window, the notifications that change raises are its own
// echo and must not reach the model a second time.
class TApplying {
 public:
  explicit TApplying(int& depth) : depth_(depth) { ++depth_; }
  ~TApplying() { --depth_; }
  TApplying(const TApplying&) = delete;
  TApplying& operator=(const TApplying&) = delete;

 private:
  int& depth_;
};

// The native half of a control: its window and what the backend keeps beside it.
class TNative {
 public:
  explicit TNative(TWin32Platform& platform) : platform_(platform) {}
  virtual ~TNative() = default;

  virtual TControl& Model() = 0;
  TWin32Platform& Platform() { return platform_; }
  HWND Window() const { return hwnd_; }
  HFONT Font() const { return font_; }
  bool Applying() const { return applying_ > 0; }
  WNDPROC Original() const { return original_; }

  static TNative* Of(HWND hwnd) {
    return hwnd ? static_cast<TNative*>(GetPropW(hwnd, kNativeProp)) : nullptr;
  }

  HWND Create();
  void Apply(TSetting setting);
  void Destroy();
  TSize Measure(std::string_view text) const;
  // The mouse, focus and cursor messages every kind of window shares. Sets `handled` when the
  // message must not go on to the window's own procedure.
  LRESULT Common(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
  // Notifications and colour requests of the children of a form or panel.
  bool ChildMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
  HWND TipWindow() const { return tooltip_; }
  void SetTipWindow(HWND tooltip) { tooltip_ = tooltip; }

 private:
  std::uint32_t NativeStyle();
  void RebuildFont();
  void ApplyFrame();
  void FillItems();

  TWin32Platform& platform_;
  HWND hwnd_ = nullptr;
  WNDPROC original_ = nullptr;
  HFONT font_ = nullptr;
  HWND tooltip_ = nullptr;
  int applying_ = 0;
  bool tracking_ = false;
  bool pressed_ = false;
};

LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK OwnClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

template <class Base>
class TWin32 final : public Base, public TNative {
 public:
  template <class... Args>
  explicit TWin32(TWin32Platform& platform, Args&&... args)
      : Base(platform, std::forward<Args>(args)...), TNative(platform) {}
  ~TWin32() override { Destroy(); }

  TControl& Model() override { return *this; }
  TSize MeasureText(std::string_view text) const override { return Measure(text); }

 protected:
  void Apply(TSetting setting) override { TNative::Apply(setting); }
  TWindowHandle CreateWindowHandle() override {
    return reinterpret_cast<TWindowHandle>(TNative::Create());
  }
  void WindowCreated() override {
    Base::WindowCreated();
    // A tooltip made before the window existed is attached now.
    if (TTooltip* tooltip = Base::Tooltip()) tooltip->SetText(tooltip->Text());
  }
};

// ---------------------------------------------------------------------------------------------
// Creating and changing windows

std::uint32_t TNative::NativeStyle() {
  TControl& model = Model();
  std::uint32_t style = model.Style() & ~static_cast<std::uint32_t>(WS_VISIBLE);
  if (hwnd_ && (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE)) style |= WS_VISIBLE;
  switch (model.Kind()) {
    case TControlKind::Button:
      // Drawn by the form or panel, so that the key's font colour shows.
      style = (style & ~static_cast<std::uint32_t>(BS_TYPEMASK)) | BS_OWNERDRAW;
      break;
    case TControlKind::ListBox:
      // The model keeps the order; the window shows the items as the model has them.
      style &= ~static_cast<std::uint32_t>(LBS_SORT);
      break;
    default:
      break;
  }
  return style;
}

HWND TNative::Create() {
  TControl& model = Model();
  TApplying applying(applying_);
  const wchar_t* windowClass = nullptr;
  HWND parent = nullptr;
  std::uint32_t style = NativeStyle();
  std::uint32_t exStyle = model.ExStyle();
  int left = model.Left(), top = model.Top(), width = model.Width(), height = model.Height();
  switch (model.Kind()) {
    case TControlKind::Applet:
      // A stand-in that is never shown: it holds the caption and icon and ends the loop.
      windowClass = kAppletClass;
      style = WS_POPUP;
      left = top = width = height = 0;
      break;
    case TControlKind::Form:
      windowClass = kFormClass;
      style &= ~static_cast<std::uint32_t>(WS_CHILD);
      break;
    case TControlKind::Panel:
      windowClass = kPanelClass;
      break;
    case TControlKind::Button:
    case TControlKind::RadioBox:
      windowClass = WC_BUTTONW;
      break;
    case TControlKind::Label:
      windowClass = WC_STATICW;
      break;
    case TControlKind::Edit:
      windowClass = WC_EDITW;
      break;
    case TControlKind::ListBox:
      windowClass = WC_LISTBOXW;
      break;
  }
  if (model.Kind() != TControlKind::Applet && model.Kind() != TControlKind::Form) {
    parent = model.Parent() ? reinterpret_cast<HWND>(model.Parent()->Handle()) : nullptr;
    if (model.Visible()) style |= WS_VISIBLE;
  }
  const std::wstring text = Wide(model.Text().view());
  hwnd_ = CreateWindowExW(exStyle, windowClass, text.c_str(), style, left, top, width, height,
                          parent, nullptr, GetModuleHandleW(nullptr), this);
  SetPropW(hwnd_, kNativeProp, this);
  if (windowClass != kAppletClass && windowClass != kFormClass && windowClass != kPanelClass) {
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
  }
  RebuildFont();
  switch (model.Kind()) {
    case TControlKind::RadioBox:
      SendMessageW(hwnd_, BM_SETCHECK,
                   static_cast<const TRadioBoxControl&>(model).Checked() ? BST_CHECKED : 0, 0);
      break;
    case TControlKind::ListBox:
      FillItems();
      SendMessageW(hwnd_, LB_SETHORIZONTALEXTENT,
                   static_cast<const TListBoxControl&>(model).HorizontalExtent(), 0);
      break;
    case TControlKind::Applet:
    case TControlKind::Form: {
      const TIconHandle icon = model.Kind() == TControlKind::Form
                                   ? static_cast<const TFormWindow&>(model).Icon()
                                   : static_cast<const TAppletWindow&>(model).Icon();
      if (icon) {
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, static_cast<LPARAM>(icon));
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, static_cast<LPARAM>(icon));
      }
      break;
    }
    default:
      break;
  }
  return hwnd_;
}

void TNative::RebuildFont() {
  if (!hwnd_ || Model().Kind() == TControlKind::Applet) return;
  HFONT old = font_;
  font_ = MakeFont(Model().Font());
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  if (old) DeleteObject(old);
}

void TNative::ApplyFrame() {
  SetWindowLongW(hwnd_, GWL_STYLE, static_cast<LONG>(NativeStyle()));
  SetWindowLongW(hwnd_, GWL_EXSTYLE, static_cast<LONG>(Model().ExStyle()));
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void TNative::FillItems() {
  const auto& list = static_cast<const TListBoxControl&>(Model());
  SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
  for (const SharedString& item : list.Items()) {
    const std::wstring wide = Wide(item.view());
    SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }
  SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(list.ItemIndex()), 0);
}

void TNative::Apply(TSetting setting) {
  if (!hwnd_) return;
  TControl& model = Model();
  TApplying applying(applying_);
  const TControlKind kind = model.Kind();
  switch (setting) {
    case TSetting::Text:
    case TSetting::WindowText: {
      const std::wstring text = Wide(model.Text().view());
      SetWindowTextW(hwnd_, text.c_str());
      if (kind == TControlKind::Panel) InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    }
    case TSetting::Left:
    case TSetting::Top:
    case TSetting::Width:
    case TSetting::Height:
      if (kind != TControlKind::Applet) {
        SetWindowPos(hwnd_, nullptr, model.Left(), model.Top(), model.Width(), model.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
    case TSetting::Ctl3D:
    case TSetting::Style:
    case TSetting::ExStyle:
    case TSetting::TabStop:
      if (kind != TControlKind::Applet) ApplyFrame();
      break;
    case TSetting::TextAlign:
      if (kind == TControlKind::Label) {
        ApplyFrame();
      } else {
        InvalidateRect(hwnd_, nullptr, TRUE);
      }
      break;
    case TSetting::Color:
    case TSetting::Transparent:
    case TSetting::FontColor:
    case TSetting::VerticalAlign:
    case TSetting::Invalidate:
      InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case TSetting::FontStyle:
    case TSetting::FontName:
    case TSetting::FontHeight:
      RebuildFont();
      InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case TSetting::Enabled:
      EnableWindow(hwnd_, model.Enabled() ? TRUE : FALSE);
      break;
    case TSetting::Visible:
      // A form appears through Show, once the message loop runs; the application window never.
      if (kind == TControlKind::Form) {
        if (!model.Visible()) ShowWindow(hwnd_, SW_HIDE);
      } else if (kind != TControlKind::Applet) {
        ShowWindow(hwnd_, model.Visible() ? SW_SHOWNA : SW_HIDE);
      }
      break;
    case TSetting::Parent:
      if (model.Parent() && model.Parent()->HandleAllocated() && kind != TControlKind::Form) {
        SetParent(hwnd_, reinterpret_cast<HWND>(model.Parent()->Handle()));
      }
      break;
    case TSetting::Icon: {
      const TIconHandle icon = kind == TControlKind::Form
                                   ? static_cast<const TFormWindow&>(model).Icon()
                                   : static_cast<const TAppletWindow&>(model).Icon();
      SendMessageW(hwnd_, WM_SETICON, ICON_BIG, static_cast<LPARAM>(icon));
      SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, static_cast<LPARAM>(icon));
      break;
    }
    case TSetting::WindowState: {
      const std::uint8_t state = static_cast<const TFormWindow&>(model).WindowState();
      ShowWindow(hwnd_, state == 1 ? SW_MINIMIZE : state == 2 ? SW_MAXIMIZE : SW_RESTORE);
      break;
    }
    case TSetting::LayeredAlpha: {
      // Looked up at run time: older systems have no layered windows, and then it does nothing.
      using TSetLayered = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
      HMODULE user32 = GetModuleHandleW(L"user32.dll");
      const auto set = user32 ? reinterpret_cast<TSetLayered>(reinterpret_cast<void*>(
                                    GetProcAddress(user32, "SetLayeredWindowAttributes")))
                              : nullptr;
      if (set && (model.ExStyle() & ExStyleLayered)) {
        set(hwnd_, 0, static_cast<const TFormWindow&>(model).LayeredAlpha(), LWA_ALPHA);
      }
      break;
    }
    case TSetting::Checked:
      SendMessageW(hwnd_, BM_SETCHECK,
                   static_cast<const TRadioBoxControl&>(model).Checked() ? BST_CHECKED : 0, 0);
      break;
    case TSetting::Items:
      FillItems();
      break;
    case TSetting::ItemIndex:
      SendMessageW(hwnd_, LB_SETCURSEL,
                   static_cast<WPARAM>(static_cast<const TListBoxControl&>(model).ItemIndex()), 0);
      break;
    case TSetting::HorizontalExtent:
      SendMessageW(
          hwnd_, LB_SETHORIZONTALEXTENT,
          static_cast<WPARAM>(static_cast<const TListBoxControl&>(model).HorizontalExtent()), 0);
      break;
    case TSetting::Focus:
      if (GetFocus() != hwnd_) SetFocus(hwnd_);
      break;
    case TSetting::DragMove:
      SendMessageW(hwnd_, WM_SYSCOMMAND, SysCommandDragMove, 0);
      break;
    case TSetting::Show:
      ShowWindow(hwnd_, SW_SHOW);
      UpdateWindow(hwnd_);
      break;
    case TSetting::Hide:
    case TSetting::Close:
      if (kind == TControlKind::Form) ShowWindow(hwnd_, SW_HIDE);
      break;
    case TSetting::Align:
    case TSetting::TabOrder:
    case TSetting::Margin:
    case TSetting::Cursor:
    case TSetting::RoleName:
    case TSetting::AutoSize:
    case TSetting::TabNavigation:
      // The model keeps these; the windows need nothing (tab order and the cursor are read when
      // Tab is pressed and when the pointer moves).
      break;
  }
}

void TNative::Destroy() {
  if (tooltip_) {
    DestroyWindow(tooltip_);
    tooltip_ = nullptr;
  }
  if (hwnd_) {
    RemovePropW(hwnd_, kNativeProp);
    if (original_) SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
  }
  if (font_) {
    DeleteObject(font_);
    font_ = nullptr;
  }
}

TSize TNative::Measure(std::string_view text) const {
  HDC dc = GetDC(hwnd_);
  HFONT font = font_ ? font_ : MakeFont(const_cast<TNative*>(this)->Model().Font());
  HGDIOBJ old = SelectObject(dc, font);
  const std::wstring wide = Wide(text);
  SIZE size{0, 0};
  if (wide.empty()) {
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
  } else {
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  }
  SelectObject(dc, old);
  if (font != font_) DeleteObject(font);
  ReleaseDC(hwnd_, dc);
  return TSize{size.cx, size.cy};
}

// ---------------------------------------------------------------------------------------------
// Messages

LRESULT TNative::Common(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  TControl& model = Model();
  if (tooltip_ && msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) {
    MSG relay{hwnd_, msg, wParam, lParam, 0, {0, 0}};
    SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relay));
  }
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

void DrawKey(const DRAWITEMSTRUCT& item, TNative& key) {
  TControl& model = key.Model();
  RECT r = item.rcItem;
  UINT state = DFCS_BUTTONPUSH;
  if (item.itemState & ODS_SELECTED) state |= DFCS_PUSHED;
  if (item.itemState & ODS_DISABLED) state |= DFCS_INACTIVE;
  DrawFrameControl(item.hDC, &r, DFC_BUTTON, state);
  RECT text = r;
  if (item.itemState & ODS_SELECTED) OffsetRect(&text, 1, 1);
  HGDIOBJ old = SelectObject(item.hDC, key.Font());
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT)
                                                         : Resolve(model.Font().Color));
  const std::wstring caption = Wide(model.Text().view());
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(item.hDC, old);
  if (item.itemState & ODS_FOCUS) {
    InflateRect(&r, -3, -3);
    DrawFocusRect(item.hDC, &r);
  }
}

bool TNative::ChildMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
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
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: {
      TNative* child = Of(reinterpret_cast<HWND>(lParam));
      if (!child) return false;
      const TControl& model = child->Model();
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, Resolve(model.Font().Color));
      TColor background = model.Color();
      if (model.Transparent()) {
        // Drawn over its parent: the parent's colour shows through.
        SetBkMode(dc, TRANSPARENT);
        background = Model().Color();
      } else {
        SetBkColor(dc, Resolve(background));
      }
      result = static_cast<LRESULT>(Platform().Brush(background));
      return true;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      TNative* child = Of(item->hwndItem);
      if (!child || item->CtlType != ODT_BUTTON) return false;
      DrawKey(*item, *child);
      result = TRUE;
      return true;
    }
    default:
      return false;
  }
}

void PaintPanelWindow(HWND hwnd, TNative& native) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const auto& panel = static_cast<const TPanelControl&>(native.Model());
  TWin32Platform& platform = native.Platform();
  const auto line = [&](int left, int top, int right, int bottom, TColor color) {
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, reinterpret_cast<HBRUSH>(platform.Brush(color)));
  };
  for (const TPaintStep& step : PaintPanel(panel)) {
    const TPaintRect& r = step.Rect;
    switch (step.Kind) {
      case TPaintStep::TKind::Frame:
        if (r.Right <= r.Left || r.Bottom <= r.Top) break;
        // Top and left edges, then right and bottom, as a three-dimensional frame draws them.
        line(r.Left, r.Top, r.Right - 1, r.Top + 1, step.TopLeft);
        line(r.Left, r.Top, r.Left + 1, r.Bottom, step.TopLeft);
        line(r.Right - 1, r.Top, r.Right, r.Bottom, step.BottomRight);
        line(r.Left + 1, r.Bottom - 1, r.Right, r.Bottom, step.BottomRight);
        break;
      case TPaintStep::TKind::Fill:
        line(r.Left, r.Top, r.Right, r.Bottom, step.Color);
        break;
      case TPaintStep::TKind::Text: {
        RECT box{r.Left, r.Top, r.Right, r.Bottom};
        HGDIOBJ old = SelectObject(dc, native.Font());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, Resolve(step.Color));
        const std::wstring text = Wide(step.Text.view());
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, step.Format);
        SelectObject(dc, old);
        break;
      }
    }
  }
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TNative* native = TNative::Of(hwnd);
  if (!native) return DefWindowProcW(hwnd, msg, wParam, lParam);
  const WNDPROC original = native->Original();
  if (!g_destroying) {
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
  if (native->ChildMessage(msg, wParam, lParam, result)) return result;
  bool handled = false;
  result = native->Common(msg, wParam, lParam, handled);
  if (handled) return result;

  switch (msg) {
    case WM_ERASEBKGND: {
      if (kind == TControlKind::Panel) return 1;  // the paint plan fills it
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(reinterpret_cast<HDC>(wParam), &r,
               reinterpret_cast<HBRUSH>(native->Platform().Brush(model.Color())));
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

LRESULT CALLBACK TimerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (msg == WM_TIMER && !g_destroying) {
    auto* platform = reinterpret_cast<TWin32Platform*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (platform) platform->TimerTick(static_cast<std::uintptr_t>(wParam));
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void RegisterClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpfnWndProc = &OwnClassProc;
  wc.lpszClassName = kAppletClass;
  RegisterClassExW(&wc);
  wc.style = CS_DBLCLKS;
  wc.lpszClassName = kFormClass;
  RegisterClassExW(&wc);
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpszClassName = kPanelClass;
  RegisterClassExW(&wc);
  wc.style = 0;
  wc.lpfnWndProc = &TimerProc;
  wc.lpszClassName = kTimerClass;
  RegisterClassExW(&wc);

  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
}

TSystemTime WindowsLocalTime() {
  SYSTEMTIME st;
  ::GetLocalTime(&st);
  return TSystemTime{st.wYear, st.wMonth,  st.wDayOfWeek, st.wDay,
                     st.wHour, st.wMinute, st.wSecond,    st.wMilliseconds};
}

class TWin32Tooltip final : public TTooltip {
 public:
  explicit TWin32Tooltip(TControl* control) : TTooltip(control) {}
  ~TWin32Tooltip() override {
    if (TNative* native = Native()) {
      if (native->TipWindow()) DestroyWindow(native->TipWindow());
      native->SetTipWindow(nullptr);
    }
  }

 protected:
  // Sets the text, creating the tooltip window the first time the control's window exists.
  void Apply() override {
    TNative* native = Native();
    if (!native) return;
    std::wstring text = Wide(Text().view());
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = GetParent(native->Window());
    tool.uId = reinterpret_cast<UINT_PTR>(native->Window());
    tool.lpszText = text.data();
    if (!native->TipWindow()) {
      HWND tip = CreateWindowExW(
          WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
          GetAncestor(native->Window(), GA_ROOT), nullptr, GetModuleHandleW(nullptr), nullptr);
      native->SetTipWindow(tip);
      SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
      SendMessageW(native->TipWindow(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
  }

 private:
  TNative* Native() const {
    TControl* control = Control();
    if (!control || !control->HandleAllocated()) return nullptr;
    return TNative::Of(reinterpret_cast<HWND>(control->Handle()));
  }
};

}  // namespace

class TWin32Timer final : public TWindowTimer {
 public:
  TWin32Timer(TWin32Platform& platform, std::uint32_t interval)
      : TWindowTimer(interval), platform_(platform), id_(++platform.nextTimerId_) {
    platform_.timersById_[id_] = this;
  }
  ~TWin32Timer() override {
    Stop();
    platform_.timersById_.erase(id_);
  }

 protected:
  // SetTimer on a running timer restarts it, so the new period counts from now.
  void Start() override {
    SetTimer(reinterpret_cast<HWND>(platform_.TimerWindow()), id_, Interval(), nullptr);
  }
  void Stop() override { KillTimer(reinterpret_cast<HWND>(platform_.TimerWindow()), id_); }

 private:
  TWin32Platform& platform_;
  std::uintptr_t id_;
};

// ---------------------------------------------------------------------------------------------
// TWin32Platform

TWin32Platform::TWin32Platform() {
  RegisterClasses();
  g_destroying = false;
  timerWindow_ = reinterpret_cast<std::uintptr_t>(CreateWindowExW(
      0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), this));
  SetLocalTimeSource(&WindowsLocalTime);
}

TWin32Platform::~TWin32Platform() {
  g_destroying = true;
  DestroyAll();
  DestroyWindow(reinterpret_cast<HWND>(timerWindow_));
  for (const auto& [color, brush] : brushes_) {
    if (!IsSystemColor(color)) DeleteObject(reinterpret_cast<HBRUSH>(brush));
  }
  SetLocalTimeSource(nullptr);
  g_destroying = false;
}

std::uintptr_t TWin32Platform::Brush(TColor color) {
  const auto it = brushes_.find(color);
  if (it != brushes_.end()) return it->second;
  HBRUSH brush = IsSystemColor(color) ? GetSysColorBrush(static_cast<int>(color & 0xFF))
                                      : CreateSolidBrush(color & 0xFFFFFF);
  brushes_[color] = reinterpret_cast<std::uintptr_t>(brush);
  return reinterpret_cast<std::uintptr_t>(brush);
}

void TWin32Platform::TimerTick(std::uintptr_t id) {
  const auto it = timersById_.find(id);
  if (it != timersById_.end()) it->second->Tick();
}

SharedString TWin32Platform::CommandLine() {
  const wchar_t* line = GetCommandLineW();
  return SharedString(Utf8(line, static_cast<int>(wcslen(line))));
}

int TWin32Platform::MessageBox(TControl* owner, const SharedString& text,
                               const SharedString& caption, std::uint32_t style) {
  HWND window =
      owner && owner->HandleAllocated() ? reinterpret_cast<HWND>(owner->Handle()) : nullptr;
  return MessageBoxW(window, Wide(text.view()).c_str(), Wide(caption.view()).c_str(), style);
}

TIconHandle TWin32Platform::LoadIcon(std::string_view name) {
  const std::string zeroTerminated(name);
  return reinterpret_cast<TIconHandle>(
      LoadIconA(GetModuleHandleW(nullptr), zeroTerminated.c_str()));
}

void TWin32Platform::ReleaseCapture() {
  ::ReleaseCapture();
}

namespace {
// Keys go to the model before the window sees them: Tab moves the focus between the form's tab
// stops, and a key-down handler may swallow its key (Enter in the entry field).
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
  if (key == VK_TAB) {
    TFormWindow* form = control.Form();
    if (form && form->TabNavigation() && control.TabKeyLeaves()) {
      form->Tabulate(GetKeyState(VK_SHIFT) < 0);
      return true;
    }
  }
  if (TKeyHandler handler = control.OnKeyDown()) {
    handler(key);
    if (key == 0) return true;
  }
  return false;
}
}  // namespace

void TWin32Platform::RunMessageLoop(TAppletWindow* applet) {
  SetLoopRunning(true);
  applet->Handle();
  const std::vector<TControl*> children = applet->Children();
  for (TControl* child : children) {
    if (child->Kind() == TControlKind::Form) static_cast<TFormWindow*>(child)->Reveal();
  }
  MSG msg;
  while (!applet->Closed() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (RouteKey(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  SetLoopRunning(false);
}

void TWin32Platform::QuitMessageLoop() {
  PostQuitMessage(0);
}

std::unique_ptr<TAppletWindow> TWin32Platform::NewApplet(const SharedString& caption) {
  return std::make_unique<TWin32<TAppletWindow>>(*this, caption);
}

std::unique_ptr<TFormWindow> TWin32Platform::NewForm(TControl* parent,
                                                     const SharedString& caption) {
  return std::make_unique<TWin32<TFormWindow>>(*this, parent, caption);
}

std::unique_ptr<TButtonControl> TWin32Platform::NewButton(TControl* parent,
                                                          const SharedString& text,
                                                          std::uint32_t style) {
  return std::make_unique<TWin32<TButtonControl>>(*this, parent, text, style);
}

std::unique_ptr<TLabelControl> TWin32Platform::NewLabel(TControl* parent, const SharedString& text,
                                                        std::uint32_t style) {
  return std::make_unique<TWin32<TLabelControl>>(*this, parent, text, style);
}

std::unique_ptr<TEditControl> TWin32Platform::NewEdit(TControl* parent, std::uint32_t style) {
  return std::make_unique<TWin32<TEditControl>>(*this, parent, style);
}

std::unique_ptr<TPanelControl> TWin32Platform::NewPanel(TControl* parent, const TBevel& bevel) {
  return std::make_unique<TWin32<TPanelControl>>(*this, parent, bevel);
}

std::unique_ptr<TRadioBoxControl> TWin32Platform::NewRadioBox(TControl* parent,
                                                              const SharedString& text,
                                                              std::uint32_t style) {
  return std::make_unique<TWin32<TRadioBoxControl>>(*this, parent, text, style);
}

std::unique_ptr<TListBoxControl> TWin32Platform::NewListBox(TControl* parent, std::uint32_t style) {
  return std::make_unique<TWin32<TListBoxControl>>(*this, parent, style);
}

std::unique_ptr<TTooltip> TWin32Platform::NewTooltip(TControl* control) {
  return std::make_unique<TWin32Tooltip>(control);
}

std::unique_ptr<TWindowTimer> TWin32Platform::NewTimer(std::uint32_t interval) {
  return std::make_unique<TWin32Timer>(*this, interval);
}

}  // namespace juv
