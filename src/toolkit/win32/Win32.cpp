// The platform itself: the window classes, the message loop, timers, icons, the command line and
// the text conversions. The controls' work is split by job over Controls.cpp, Events.cpp,
// Paint.cpp and MessageBox.cpp (see Internal.h).

#include "toolkit/win32/Win32.h"

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "toolkit/LocalTime.h"
#include "toolkit/win32/Internal.h"

namespace juv {

using namespace win32;

// Runs the program on Windows, from the first window class to the last brush. The platform's
// constructor registers the classes and makes a message-only window, whose ticks TimerProc passes
// by id through timersById_ to the timer objects. RunMessageLoop reveals the forms, then offers
// each message to RouteKey before it is translated and dispatched. The destructor raises
// g_destroying before it takes the windows down, and the window procedures then leave messages to
// the system's default handling or the control's original procedure. Brushes are cached by colour
// and live as long as the platform.
bool win32::g_destroying = false;

// The first call only measures and the second fills. The length is passed explicitly, so the text
// needs no terminator and n counts none: the two bytes of "é" give n = 1. Empty text returns early
// because the system call treats a length of zero as an error.
std::wstring win32::Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

// `length` counts UTF-16 units, not characters or bytes; a single "€" becomes three bytes. Zero or
// less gives an empty string, which covers a window text call that returned nothing.
std::string win32::Utf8(const wchar_t* wide, int length) {
  if (length <= 0) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), n, nullptr, nullptr);
  return utf8;
}

namespace {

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
// RouteKey hands the message's key code to the model unconverted, so these must agree.
static_assert(VkBack == VK_BACK && VkTab == VK_TAB && VkReturn == VK_RETURN && VkShift == VK_SHIFT);
static_assert(VkControl == VK_CONTROL && VkAlt == VK_MENU && VkPause == VK_PAUSE);
static_assert(VkCapsLock == VK_CAPITAL && VkEscape == VK_ESCAPE && VkSpace == VK_SPACE);
static_assert(VkPageUp == VK_PRIOR && VkPageDown == VK_NEXT && VkEnd == VK_END &&
              VkHome == VK_HOME);
static_assert(VkLeft == VK_LEFT && VkUp == VK_UP && VkRight == VK_RIGHT && VkDown == VK_DOWN);
static_assert(VkPrintScreen == VK_SNAPSHOT && VkInsert == VK_INSERT && VkDelete == VK_DELETE);
static_assert(VkLeftWindows == VK_LWIN && VkRightWindows == VK_RWIN && VkContextMenu == VK_APPS);
static_assert(VkNumpad0 == VK_NUMPAD0 && VkNumpadMultiply == VK_MULTIPLY && VkNumpadAdd == VK_ADD);
static_assert(VkNumpadSubtract == VK_SUBTRACT && VkNumpadDecimal == VK_DECIMAL);
static_assert(VkNumpadDivide == VK_DIVIDE && VkF1 == VK_F1 && VkNumLock == VK_NUMLOCK);
static_assert(VkScrollLock == VK_SCROLL && VkProcessKey == VK_PROCESSKEY);
static_assert(VkSemicolon == VK_OEM_1 && VkEquals == VK_OEM_PLUS && VkComma == VK_OEM_COMMA);
static_assert(VkMinus == VK_OEM_MINUS && VkPeriod == VK_OEM_PERIOD && VkSlash == VK_OEM_2);
static_assert(VkBackquote == VK_OEM_3 && VkOpenBracket == VK_OEM_4 && VkBackslash == VK_OEM_5);
static_assert(VkCloseBracket == VK_OEM_6 && VkQuote == VK_OEM_7);
// MouseInfo passes the button bits on as the mouse message carries them.
static_assert(MkLButton == MK_LBUTTON && MkRButton == MK_RBUTTON && MkMButton == MK_MBUTTON);
// PaintPanelWindow gives a step's Format straight to DrawTextW.
static_assert(DrawCenter == DT_CENTER && DrawRight == DT_RIGHT && DrawVCenter == DT_VCENTER);
static_assert(DrawBottom == DT_BOTTOM && DrawSingleLine == DT_SINGLELINE);
static_assert(DrawExpandTabs == DT_EXPANDTABS && MessageBoxOk == IDOK);
// The conversions and the formula evaluator work in x87 extended precision where they widen, as
// on x86-64 Linux; the start-up code of mingw-w64 sets the x87 unit to 64-bit precision.
static_assert(std::numeric_limits<long double>::digits == 64);

// The platform's pointer arrives with WM_NCCREATE, as the last argument of CreateWindowExW, and is
// kept in the window's user data. That message still goes on to DefWindowProcW, whose answer lets
// the creation continue.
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

// Window classes belong to the process, so a second platform finds them registered and skips this.
// One structure serves all four classes: each registration keeps whatever the lines before it did
// not change.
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
  // Without CS_DBLCLKS, Windows sends a second press as another button-down message and never as a
  // double click.
  wc.style = CS_DBLCLKS;
  wc.lpszClassName = kFormClass;
  RegisterClassExW(&wc);
  // A panel is repainted whole when its size changes, since its bevel follows the edges.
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
  // The order follows SYSTEMTIME, where the day of the week stands before the day of the month.
  return TSystemTime{st.wYear, st.wMonth,  st.wDayOfWeek, st.wDay,
                     st.wHour, st.wMinute, st.wSecond,    st.wMilliseconds};
}

}  // namespace

// A timer of the system tied to a model timer by its id. The platform's table holds a plain
// pointer to it, and it uses the platform when destroyed, so it must go before the platform does.
class TWin32Timer final : public TWindowTimer {
 public:
  TWin32Timer(TWin32Platform& platform, std::uint32_t interval)
      : TWindowTimer(interval), platform_(platform), id_(++platform.nextTimerId_) {
    platform_.timersById_[id_] = this;
  }
  // KillTimer does not remove a WM_TIMER that is already in the queue. Once the id is erased,
  // TimerTick finds nothing for such a late message and drops it.
  ~TWin32Timer() override {
    Stop();
    platform_.timersById_.erase(id_);
  }

 protected:
  // SetTimer on a running timer restarts it, so the new period counts from now.
  void Start() override {
    // With no callback given, the tick arrives as a WM_TIMER message at TimerProc, with id_ in
    // wParam.
    SetTimer(reinterpret_cast<HWND>(platform_.TimerWindow()), id_, Interval(), nullptr);
  }
  void Stop() override { KillTimer(reinterpret_cast<HWND>(platform_.TimerWindow()), id_); }

 private:
  TWin32Platform& platform_;
  std::uintptr_t id_;
};

// ---------------------------------------------------------------------------------------------
// TWin32Platform

std::string TWin32Platform::DesktopDpi() {
  // The device context of the whole screen; at 100 % scaling the result is "96".
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return std::to_string(dpi);
}

bool TWin32Platform::SystemHighContrast() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

// The order matters: the classes must exist before the timer window is made, and that window is
// the probe StartAccessibility needs.
TWin32Platform::TWin32Platform(TScale scale) : scale_(scale) {
  RegisterClasses();
  g_destroying = false;
  timerWindow_ = reinterpret_cast<std::uintptr_t>(CreateWindowExW(
      0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), this));
  StartAccessibility(reinterpret_cast<HWND>(timerWindow_));
  SetLocalTimeSource(&WindowsLocalTime);
  // The base class's setter, not our own: ours would record the system's setting as something the
  // program asked for.
  TPlatform::SetHighContrast(SystemHighContrast());
}

// The flag goes up first so that messages sent during the destruction reach no control. The
// brushes go last, when no window can ask for them any more.
TWin32Platform::~TWin32Platform() {
  g_destroying = true;
  DestroyAll();
  DestroyWindow(reinterpret_cast<HWND>(timerWindow_));
  StopAccessibility();
  for (const auto& [color, brush] : brushes_) {
    // Brushes from GetSysColorBrush belong to the system and must not be deleted.
    if (!IsSystemColor(color)) DeleteObject(reinterpret_cast<HBRUSH>(brush));
  }
  SetLocalTimeSource(nullptr);
  g_destroying = false;
}

// The wish is remembered apart from the system's setting. Turning it off therefore leaves high
// contrast on while Windows itself has it on, and a later change in Windows does not lose the
// wish.
void TWin32Platform::SetHighContrast(bool on) {
  highContrastAsked_ = on;
  SystemColorsChanged();
}

void TWin32Platform::SystemColorsChanged() {
  TPlatform::SetHighContrast(highContrastAsked_ || SystemHighContrast());
  // The brushes of system colours are the system's, which take the new colours themselves.
  for (TControl* control : Controls()) {
    // Redrawing the forms is enough: RDW_ALLCHILDREN carries it down to their panels and controls.
    if (control->Kind() == TControlKind::Form && control->HandleAllocated()) {
      RedrawWindow(reinterpret_cast<HWND>(control->Handle()), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
  }
}

// Colour requests come with every repaint, so each brush is made once and kept. The cache owns it,
// and callers must not delete it.
std::uintptr_t TWin32Platform::Brush(TColor color) {
  const auto it = brushes_.find(color);
  if (it != brushes_.end()) return it->second;
  HBRUSH brush = IsSystemColor(color) ? GetSysColorBrush(static_cast<int>(color & 0xFF))
                                      : CreateSolidBrush(color & 0xFFFFFF);
  brushes_[color] = reinterpret_cast<std::uintptr_t>(brush);
  return reinterpret_cast<std::uintptr_t>(brush);
}

// An unknown id is ignored. The iterator is not touched after Tick, because a handler that
// destroys its timer erases the entry.
void TWin32Platform::TimerTick(std::uintptr_t id) {
  const auto it = timersById_.find(id);
  if (it != timersById_.end()) it->second->Tick();
}

// The whole line as Windows keeps it, with the program's name in front of the arguments.
SharedString TWin32Platform::CommandLine() {
  const wchar_t* line = GetCommandLineW();
  return SharedString(Utf8(line, static_cast<int>(wcslen(line))));
}

TIconHandle TWin32Platform::LoadIcon(std::string_view name) {
  // A string_view need not end in a zero, which LoadIconA relies on.
  const std::string zeroTerminated(name);
  return reinterpret_cast<TIconHandle>(
      LoadIconA(GetModuleHandleW(nullptr), zeroTerminated.c_str()));
}

// The leading :: picks the Windows function; without it the method would call itself.
void TWin32Platform::ReleaseCapture() {
  ::ReleaseCapture();
}

void TWin32Platform::CopyToClipboard(const SharedString& text) {
  // Without an owner window, the clipboard would refuse the data.
  if (!Applet() || !OpenClipboard(reinterpret_cast<HWND>(Applet()->Handle()))) return;
  // Emptying also makes the applet's window the clipboard's owner, so it must come before the data
  // is set.
  EmptyClipboard();
  const std::wstring wide = Wide(text.view());
  // The terminating zero is part of the data: "12.5" takes (4 + 1) * 2 = 10 bytes.
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  // The clipboard takes only movable memory.
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    // Once set, the data belongs to the system.
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

// Equal ends mean there is just a caret and nothing selected.
bool TWin32Platform::HasSelection(TEditControl& edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(reinterpret_cast<HWND>(edit.Handle()), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return start != end;
}

// This is the place worked out by Bounds, not one read back from the window; a form without a
// window gets the base class's answer.
TPaintRect TWin32Platform::OnScreen(TFormWindow& form) {
  TNative* native =
      form.HandleAllocated() ? TNative::Of(reinterpret_cast<HWND>(form.Handle())) : nullptr;
  if (!native) return TPlatform::OnScreen(form);
  const RECT r = native->Bounds();
  return {r.left, r.top, r.right, r.bottom};
}

// Both measurements are taken before the first setter runs, since the setters change what they
// would return.
void TWin32Platform::SetOnScreen(TFormWindow& form, const TPaintRect& r) {
  // What the frame takes of the screen now it takes of `r` too; the client area gets the rest,
  // in whole model pixels.
  const TPaintRect now = OnScreen(form);
  const TSize client = form.ClientSize();
  const int frameWidth = (now.Right - now.Left) - scale_.Px(client.Width);
  const int frameHeight = (now.Bottom - now.Top) - scale_.Px(client.Height);
  form.SetLeft(r.Left);
  form.SetTop(r.Top);
  // Example at a scale of 1.5: a form 316 wide on the screen with a client width of 200 has a
  // frame of 316 - 300 = 16. For an `r` 466 wide, 450 remain, which is 300 in the model; a form
  // whose Width is 10 more than its client width gets 310.
  form.SetWidth(scale_.Model(r.Right - r.Left - frameWidth) + form.Width() - client.Width);
  form.SetHeight(scale_.Model(r.Bottom - r.Top - frameHeight) + form.Height() - client.Height);
}

TPaintRect TWin32Platform::WorkArea(TFormWindow& form) {
  const TPaintRect at = OnScreen(form);
  // The middle of the form decides which monitor counts when it spans two. One dragged off every
  // screen still gets the nearest monitor; the primary monitor's work area is the fallback if the
  // query fails.
  const POINT middle{(at.Left + at.Right) / 2, (at.Top + at.Bottom) / 2};
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (GetMonitorInfoW(MonitorFromPoint(middle, MONITOR_DEFAULTTONEAREST), &info)) {
    return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
  }
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return {work.left, work.top, work.right, work.bottom};
}

void TWin32Platform::RunMessageLoop(TAppletWindow* applet) {
  SetLoopRunning(true);
  applet->Handle();
  // A copy of the list, so that a change to the applet's children while a form is revealed cannot
  // upset the loop.
  const std::vector<TControl*> children = applet->Children();
  for (TControl* child : children) {
    if (child->Kind() == TControlKind::Form) static_cast<TFormWindow*>(child)->Reveal();
  }
  MSG msg;
  // Closed is checked before each wait, so closing the applet ends the loop without a quit
  // message. GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end it too.
  while (!applet->Closed() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // A key the model took is not translated, so no WM_CHAR follows it.
    if (RouteKey(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  SetLoopRunning(false);
}

// This does not stop the loop at once: GetMessageW reports the quit only after the messages
// already posted have been handled.
void TWin32Platform::QuitMessageLoop() {
  PostQuitMessage(0);
}

std::unique_ptr<TWindowTimer> TWin32Platform::NewTimer(std::uint32_t interval) {
  return std::make_unique<TWin32Timer>(*this, interval);
}

}  // namespace juv
