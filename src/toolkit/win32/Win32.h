// The Windows backend: the platform on the plain Windows API, for the native 32-bit program.
//
// Every control of the platform layer becomes a real window: the application window is a hidden
// top-level window that ends the message loop when it closes; forms are top-level windows of our
// own class; push buttons, labels, edits, radio boxes and list boxes are the system's BUTTON,
// STATIC, EDIT and LISTBOX windows; bevelled panels are windows of our own class that carry out
// the panel paint plan. Tooltips are tooltips_class32 windows, timers are SetTimer timers on one
// hidden window. Texts are UTF-8 in the program and UTF-16 at the Windows boundary.
//
// The model in Control.h stays the one source of truth: a setting changes the model, and Apply
// makes the window follow. The user's actions on the windows are turned into the model's User...
// calls; what the model already announces itself (size, move, focus and activation messages) is
// not passed on a second time.
//
// Deliberately not done: docking (the calculator docks nothing), the task-bar button of a hidden
// application window (the form carries it instead), and focus loss to other programs (the model
// only knows focus moves between its own controls).
//
// The scale (Scale.h) is the one the program gives at start-up: the model's pixels are scaled
// where windows are placed, fonts made and panels and keys drawn, and the pointer's positions
// are unscaled on their way back. The frames the system draws around its windows keep the
// system's width; the caption and frame of a form are the system's for its DPI, around a client
// area of the scaled size.
//
// Constructing it installs it as the current platform and the Windows clock (GetLocalTime) as the
// local time source; destroying it destroys every window it made. One at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/Platform.h"
#include "toolkit/Scale.h"

namespace juv {

class TWin32Platform : public TPlatform {
 public:
  // The screen's resolution (LOGPIXELSX) as the program sees it: the system's when the program
  // declares itself DPI-aware, else 96.
  static std::string DesktopDpi();
  // The system's high-contrast setting is on.
  static bool SystemHighContrast();

  explicit TWin32Platform(TScale scale = TScale());
  ~TWin32Platform() override;

  const TScale& Scale() const { return scale_; }

  SharedString CommandLine() override;
  int MessageBox(TControl* owner, const SharedString& text, const SharedString& caption,
                 std::uint32_t style) override;
  TIconHandle LoadIcon(std::string_view name) override;
  void ReleaseCapture() override;
  // As CF_UNICODETEXT, owned by the application window.
  void CopyToClipboard(const SharedString& text) override;
  // The shell's "open" verb (Opener.cpp); never fails late.
  bool OpenDocument(const SharedString& path, TMethod failed) override;
  // The EDIT window's own selection.
  bool HasSelection(TEditControl& edit) override;
  // The window's bounds at the platform's scale.
  TPaintRect OnScreen(TFormWindow& form) override;
  void SetOnScreen(TFormWindow& form, const TPaintRect& r) override;
  // The work area of the monitor the form stands on.
  TPaintRect WorkArea(TFormWindow& form) override;
  void RunMessageLoop(TAppletWindow* applet) override;

  // High contrast when the program asks for it or the system's setting is on; the system
  // colours are then the system's own high-contrast scheme.
  void SetHighContrast(bool on) override;
  // The system's colours or its high-contrast setting changed: the windows follow.
  void SystemColorsChanged();
  // A solid brush of a toolkit colour, kept for the platform's life.
  std::uintptr_t Brush(TColor color);
  // Delivers a tick of the timer with that id.
  void TimerTick(std::uintptr_t id);
  // The window that receives the timers' ticks.
  std::uintptr_t TimerWindow() const { return timerWindow_; }

 protected:
  std::unique_ptr<TAppletWindow> NewApplet(const SharedString& caption) override;
  std::unique_ptr<TFormWindow> NewForm(TControl* parent, const SharedString& caption) override;
  std::unique_ptr<TButtonControl> NewButton(TControl* parent, const SharedString& text,
                                            std::uint32_t style) override;
  std::unique_ptr<TLabelControl> NewLabel(TControl* parent, const SharedString& text,
                                          std::uint32_t style) override;
  std::unique_ptr<TEditControl> NewEdit(TControl* parent, std::uint32_t style) override;
  std::unique_ptr<TPanelControl> NewPanel(TControl* parent, const TBevel& bevel) override;
  std::unique_ptr<TRadioBoxControl> NewRadioBox(TControl* parent, const SharedString& text,
                                                std::uint32_t style) override;
  std::unique_ptr<TListBoxControl> NewListBox(TControl* parent, std::uint32_t style) override;
  std::unique_ptr<TTooltip> NewTooltip(TControl* control) override;
  std::unique_ptr<TWindowTimer> NewTimer(std::uint32_t interval) override;
  void QuitMessageLoop() override;

 private:
  friend class TWin32Timer;
  std::uintptr_t timerWindow_ = 0;
  std::uintptr_t nextTimerId_ = 0;
  std::map<std::uintptr_t, TWindowTimer*> timersById_;
  std::map<TColor, std::uintptr_t> brushes_;
  TScale scale_;
  bool highContrastAsked_ = false;
};

}  // namespace juv
