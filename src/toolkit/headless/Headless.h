// The headless backend: the whole platform in memory, deterministic, for tests and the script
// driver.
//
// - Time: a virtual clock in milliseconds that only Advance moves; the timers tick and the local
//   time (GetLocalTime) moves on with it (VirtualClock.h).
// - Input: scripted user actions (Click, Type, PressEnter, Hover, Leave, Close, Tab, ...) run the
//   elements' handlers synchronously and return when they are done.
// - Read-back: every control's state through its own getters (text, bounds, colours, font,
//   styles, visibility, enabled, checked, tab order, tooltip, parent), plus, per control, the log
//   of every setting applied to it in order ("Left 20", "ThinBorder 1", ...; SettingsLog.h),
//   message boxes shown, icons loaded, and the panel paint plan.
//
// Constructing it installs it as the current platform and as the local time source; destroying
// it undoes both. One at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/LocalTime.h"
#include "toolkit/Platform.h"
#include "toolkit/headless/SettingsLog.h"
#include "toolkit/headless/VirtualClock.h"

namespace juv {

class THeadlessPlatform : public TPlatform {
 public:
  struct TMessageBoxRecord {
    TControl* Owner = nullptr;
    std::string Text;
    std::string Caption;
    std::uint32_t Style = 0;
  };

  THeadlessPlatform();
  ~THeadlessPlatform() override;

  // --- Program environment ---
  void SetCommandLine(std::string_view commandLine) { commandLine_ = commandLine; }
  // What RunMessageLoop does once the forms are shown: the user's whole session. The loop ends
  // when the application window closes or when the driver returns, whichever comes first (a
  // driver should stop once Closed() is true). Without a driver the loop returns at once.
  void SetDriver(std::function<void()> driver) { driver_ = std::move(driver); }
  // The application window has closed.
  bool Closed() const;
  const std::vector<TMessageBoxRecord>& MessageBoxes() const { return messageBoxes_; }
  // The resource name an icon handle was loaded from; empty for an unknown handle.
  std::string IconName(TIconHandle icon) const;
  int ReleaseCaptureCount() const { return releaseCaptures_; }
  // What was last put on the clipboard; empty until something is.
  const std::string& Clipboard() const { return clipboard_; }
  // How the desktop's opener answers OpenDocument: it opens the file; it cannot be started; it
  // starts and then reports that it failed (here at once, before OpenDocument returns).
  enum class TOpener { Opens, CannotStart, Fails };
  void SetOpener(TOpener opener) { opener_ = opener; }
  // Every file OpenDocument was asked to open, in order, whatever the opener answered.
  const std::vector<std::string>& OpenedDocuments() const { return documents_; }
  // The screen's work area WorkArea answers with; 1920 x 1080 without task bars until set.
  void SetWorkArea(const TPaintRect& area) { workArea_ = area; }

  // --- Clock ---
  std::int64_t Now() const { return clock_.Now(); }
  void Advance(std::int64_t milliseconds) { clock_.Advance(milliseconds); }
  // The local time now; it moves on with the clock.
  void SetLocalTime(const TSystemTime& time) { clock_.SetLocalTime(time); }
  TSystemTime LocalTime() const { return clock_.LocalTime(); }
  // When a running timer ticks next; -1 when it is stopped.
  std::int64_t DueTime(const TWindowTimer* timer) const { return clock_.DueTime(timer); }

  // --- Finding controls ---
  // A button or radio box whose caption is exactly `name`; else any control whose role name is
  // `name`; else a label, then a panel or form, with that caption. The text of an edit is never
  // a caption. Earliest created first; null when nothing matches.
  TControl* Find(std::string_view name) const;

  // --- Read-back ---
  // Whether settings are logged (they are unless switched off). The log keeps every value ever
  // set, so a long session that types long texts would grow without bound: a driver that never
  // reads it back switches it off. Repaint counts are kept either way.
  void SetKeepSettingLog(bool keep) { log_.SetKeep(keep); }
  // Every setting applied to the control, in order, as "Name value".
  const std::vector<std::string>& Log(const TControl* control) const { return log_.Log(control); }
  // Only the names of the log's entries.
  std::vector<std::string> LogNames(const TControl* control) const {
    return log_.LogNames(control);
  }
  void ClearLog(const TControl* control) { log_.Clear(control); }
  // How often the control was marked for repainting.
  int InvalidateCount(const TControl* control) const { return log_.InvalidateCount(control); }

  // --- Input ---
  // A left click: button down, the focus for controls that take it, button up, then the click
  // notification. False (and nothing happens) for a control that is disabled or hidden.
  bool Click(TControl* control);
  bool DoubleClick(TControl* control);
  void MouseDown(TControl* control, std::uint8_t button, std::uint32_t shift);
  void MouseUp(TControl* control, std::uint8_t button, std::uint32_t shift);
  void MouseMove(TControl* control, std::uint32_t shift);
  // The pointer enters (then moves over) or leaves the control.
  void Hover(TControl* control);
  void Leave(TControl* control);
  // Focuses the edit, selects all of its text and types `text` one keystroke at a time, each
  // pressed in the window as Press does (the form's shortcuts first), with Shift for the
  // characters a US keyboard types with it. An empty text is typed as Delete over the selection.
  void Type(TEditControl* edit, std::string_view text);
  // A paste into the edit (Ctrl+V with `text` on the clipboard): focuses it if need be and puts
  // what it takes of the text in place of its selection (TEditControl::TakePaste).
  void Paste(TEditControl* edit, std::string_view text);
  // Focuses the edit (if need be) and presses Enter in the window, as Press does.
  void PressEnter(TEditControl* edit);
  // One keystroke to the control: key down, the character if it has one, key up.
  void PressKey(TControl* control, std::int32_t key, char ch = 0);
  // Tab (Shift+Tab when backwards) in the focused control's form.
  void Tab(bool backwards = false);
  // A key pressed in the window, delivered as the desktop backends deliver it: to the form's
  // shortcuts first (the focused control's form, the main form when nothing has the focus);
  // then Tab moves the focus as above, and any other key goes to the focused control (the form
  // when nothing has the focus) as one keystroke, typing its character unless Ctrl or Alt is
  // held.
  void Press(const TKeyPress& press);
  // The user closes the form with its close box. Returns whether the close was accepted.
  bool Close(TFormWindow* form);
  void Select(TListBoxControl* list, std::int32_t index);
  // The user drags the form's sizing frame until its client area is `client`.
  void Resize(TFormWindow* form, TSize client);
  void Activate(TFormWindow* form, bool active);
  void Paint(TFormWindow* form);

  // The virtual-key code the key that types the character sends (US layout, see Keys.h); Enter,
  // Tab and Backspace for their control characters; VkProcessKey for a character no key types.
  static std::int32_t KeyOfChar(char ch);

  // --- TPlatform ---
  SharedString CommandLine() override { return commandLine_; }
  int MessageBox(TControl* owner, const SharedString& text, const SharedString& caption,
                 std::uint32_t style) override;
  TIconHandle LoadIcon(std::string_view name) override;
  void ReleaseCapture() override { ++releaseCaptures_; }
  void CopyToClipboard(const SharedString& text) override { clipboard_ = text.str(); }
  bool OpenDocument(const SharedString& path, TMethod failed) override;
  void RunMessageLoop(TAppletWindow* applet) override;
  TPaintRect WorkArea(TFormWindow&) override { return workArea_; }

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
  void QuitMessageLoop() override {}

 public:
  // Called by this backend's own objects.
  void Record(const TControl* control, TSetting setting) { log_.Record(control, setting); }
  void RecordTooltip(const TControl* control, const SharedString& text) {
    log_.RecordTooltip(control, text);
  }
  TWindowHandle NewHandle() { return 0x10000 + 0x10 * ++handles_; }
  void TimerStarted(TWindowTimer* timer) { clock_.TimerStarted(timer); }
  void TimerStopped(TWindowTimer* timer) { clock_.TimerStopped(timer); }
  void TimerDestroyed(TWindowTimer* timer) { clock_.TimerDestroyed(timer); }

 private:
  // Runs one user action as one message: a nested Advance inside only moves the clock.
  template <class F>
  void AsMessage(F&& action);
  // The form the keys go to: the focused control's, else the main form.
  TFormWindow* KeyForm() const;
  // A key pressed in the window that types `ch` (0: nothing), as Press describes.
  void Deliver(const TKeyPress& press, char ch);

  std::string commandLine_ = "juvcalc";
  std::function<void()> driver_;
  std::vector<TMessageBoxRecord> messageBoxes_;
  std::vector<std::string> icons_;
  int releaseCaptures_ = 0;
  std::string clipboard_;
  TOpener opener_ = TOpener::Opens;
  std::vector<std::string> documents_;
  TPaintRect workArea_{0, 0, 1920, 1080};
  std::uintptr_t handles_ = 0;

  TSettingsLog log_;
  TVirtualClock clock_;
};

}  // namespace juv
