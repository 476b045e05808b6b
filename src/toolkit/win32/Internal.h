// What the pieces of the Windows backend share: the native half of every control and the helpers
// that more than one piece uses. The work is spread over the pieces by job, the same way the
// desktop backend is split:
//
//   Win32.cpp       the platform: window classes, message loop, timers, icon, command line, texts
//   Controls.cpp    making the windows and applying the controls' settings to them
//   Events.cpp      window messages turned into the controls' user actions
//   Paint.cpp       drawing the keys and panels, and the colours of the system's controls
//   MessageBox.cpp  the message box
//   Accessibility.cpp  what screen readers are told of the windows (oleacc)
//   Opener.cpp      files opened with the program Windows associates with them
//
// Nothing outside this directory includes this header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/win32/Win32.h"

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

namespace juv::win32 {

inline constexpr wchar_t kAppletClass[] = L"JuvCalcApplet";
inline constexpr wchar_t kFormClass[] = L"JuvCalcForm";
inline constexpr wchar_t kPanelClass[] = L"JuvCalcPanel";
inline constexpr wchar_t kTimerClass[] = L"JuvCalcTimers";
inline constexpr wchar_t kNativeProp[] = L"JuvCalcNative";

// While the platform destroys its windows, their messages reach no control.
extern bool g_destroying;

// Texts are UTF-8 in the program and UTF-16 at the Windows boundary.
std::wstring Wide(std::string_view utf8);
std::string Utf8(const wchar_t* wide, int length);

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
  // Where the window stands at the platform's scale: in its parent's client area, a form on the
  // screen.
  RECT Bounds();
  // A point of the window's client area (as a mouse message carries it) in the model's pixels.
  LPARAM ModelPoint(LPARAM clientPoint);
  // The mouse, focus and cursor messages every kind of window shares. Sets `handled` when the
  // message must not go on to the window's own procedure.
  LRESULT Common(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
  // The notifications of the children of a form or panel; false for any other message.
  bool ChildNotification(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The colour requests and owner drawing of the children of a form or panel; false for any
  // other message.
  bool ChildDrawing(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
  HWND TipWindow() const { return tooltip_; }
  void SetTipWindow(HWND tooltip) { tooltip_ = tooltip; }
  // Tells screen readers what the model says of the new window (Accessibility.cpp).
  void AnnotateAll();
  // The same after a setting changed; a new text of a control that announces is an event.
  void Annotate(TSetting setting);
  // Before the window goes: the system keeps annotations until they are cleared.
  void ClearAnnotations();
  // Answers WM_GETOBJECT where the system cannot annotate windows; false when the system's own
  // object stands.
  bool AccessibleObject(WPARAM wParam, LPARAM lParam, LRESULT& result);

 private:
  std::uint32_t NativeStyle();
  void RebuildFont();
  void ApplyFrame();
  void FillItems();
  void AnnotateItems();

  TWin32Platform& platform_;
  HWND hwnd_ = nullptr;
  WNDPROC original_ = nullptr;
  HFONT font_ = nullptr;
  HWND tooltip_ = nullptr;
  int applying_ = 0;
  bool tracking_ = false;
  bool pressed_ = false;
  std::int32_t annotatedItems_ = 0;  // a list's items that may carry an annotation
};

// The procedure of the system's controls, which we subclass, and the one of our own classes.
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK OwnClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Keys go to the model before the window sees them; true when the model took the key.
bool RouteKey(const MSG& msg);

// The control's client rectangle in its form's client area, in the model's pixels; a form's is
// its client area. Its window's client area is this, scaled.
TPaintRect ClientOnForm(const TControl& control);

// Carries out the panel paint plan in the panel's window.
void PaintPanelWindow(HWND hwnd, TNative& native);

// COM and the annotation service on the UI thread, for the platform's life; `probe` is a
// window of ours to find out whether the service works.
void StartAccessibility(HWND probe);
void StopAccessibility();

}  // namespace juv::win32
