// The platform: the one object through which the program creates controls, tooltips and timers
// and reaches the rest of the system (message loop, message box, icons, command line, mouse
// capture). Each backend derives from it in one place that creates all of its objects.
//
// Constructing a platform installs it as the current one (the elements create their controls
// through TPlatform::Current()); destroying it restores the one installed before and destroys
// every object it created.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SharedString.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/PanelPaint.h"

namespace juv {

class TPlatform {
 public:
  TPlatform(const TPlatform&) = delete;
  TPlatform& operator=(const TPlatform&) = delete;
  virtual ~TPlatform();

  // The installed platform; null when none is.
  static TPlatform* Current();

  // The application window, once created.
  TAppletWindow* Applet() const { return applet_; }
  TAppletWindow* CreateApplet(const SharedString& caption);
  TFormWindow* CreateForm(TControl* parent, const SharedString& caption);
  // The kinds below are created visible, as children of `parent`, with a sunken edge; `style`
  // adds the control kind's own style bits.
  TButtonControl* CreateButton(TControl* parent, const SharedString& text, std::uint32_t style);
  TLabelControl* CreateLabel(TControl* parent, const SharedString& text, std::uint32_t style);
  TEditControl* CreateEdit(TControl* parent, std::uint32_t style);
  TPanelControl* CreatePanel(TControl* parent, const TBevel& bevel);
  TRadioBoxControl* CreateRadioBox(TControl* parent, const SharedString& text, std::uint32_t style);
  TListBoxControl* CreateListBox(TControl* parent, std::uint32_t style);
  TTooltip* CreateTooltip(TControl* control);
  // Stopped, with the given interval in milliseconds.
  TWindowTimer* CreateTimer(std::uint32_t interval);

  // Every control created, in creation order.
  std::vector<TControl*> Controls() const;
  const std::vector<TWindowTimer*>& Timers() const { return timers_; }
  TControl* Focused() const { return focused_; }
  // Inside RunMessageLoop.
  bool LoopRunning() const { return loopRunning_; }
  // High contrast: controls drawn in the system's colours for their parts instead of their own
  // (Palette.h). The program chooses it before it creates a control; a backend whose system
  // has a high-contrast setting of its own follows that too.
  bool HighContrast() const { return highContrast_; }
  virtual void SetHighContrast(bool on) { highContrast_ = on; }

  // The whole command line as the program was started, program name first.
  virtual SharedString CommandLine() = 0;
  // Shows a message box and waits until it is dismissed; returns the button chosen.
  virtual int MessageBox(TControl* owner, const SharedString& text, const SharedString& caption,
                         std::uint32_t style) = 0;
  // The program's icon resource of that name.
  virtual TIconHandle LoadIcon(std::string_view name) = 0;
  virtual void ReleaseCapture() = 0;
  // Puts `text` on the system's clipboard, for this and other programs to paste.
  virtual void CopyToClipboard(const SharedString& text) = 0;
  // Hands the file at `path` (absolute) to the desktop's own program for its kind, as a double
  // click on it would, and returns without waiting for that program. False when no opener could
  // be started. An opener that started and only later says it could not open the file (no
  // browser, say) makes the backend call `failed`, from the message loop.
  virtual bool OpenDocument(const SharedString& path, TMethod failed) = 0;
  // Whether part of the edit's text is selected. A backend whose native field keeps a selection
  // of its own answers from the field.
  virtual bool HasSelection(TEditControl& edit) { return edit.SelLength() != 0; }
  // Where the form's window stands on the screen, frame included, in the screen's pixels: its
  // model bounds, unless the backend draws at a scale (the window then grows where it stands).
  virtual TPaintRect OnScreen(TFormWindow& form) {
    return {form.Left(), form.Top(), form.Left() + form.Width(), form.Top() + form.Height()};
  }
  // Moves and sizes the form so that OnScreen(form) becomes `r`, as near as the scale lets its
  // client area come (never larger).
  virtual void SetOnScreen(TFormWindow& form, const TPaintRect& r) {
    form.SetLeft(r.Left);
    form.SetTop(r.Top);
    form.SetWidth(r.Right - r.Left);
    form.SetHeight(r.Bottom - r.Top);
  }
  // The part of the screen the form stands on that windows may take (the screen less its task
  // bars and docks), in the screen's pixels.
  virtual TPaintRect WorkArea(TFormWindow& form) = 0;
  // Creates the windows not yet created, shows the visible forms and dispatches the user's
  // actions and the timer ticks until the application window closes.
  virtual void RunMessageLoop(TAppletWindow* applet) = 0;

  // Input never overtakes a result. A step timer (TWindowTimer::SetStep) runs a step of the
  // program a little after the input that started it; an input that arrives sooner must see
  // that step done, as a user typing slowly would. So every input, in every backend, passes here
  // before it is handled:
  // - InputBegins: a key goes down (TFormWindow::UserShortcut sees every key first) or a mouse
  //   button is pressed. Every pending step runs now, in the order it was started, with the
  //   steps those start, until none is pending; then a new input opens.
  // - InputContinues: a later stage of an input (the key reaching its control, the character
  //   it types, the click when the button comes up, a list's selection, an edit's new text).
  //   The steps the open input started stay pending; any other step runs first. An input that
  //   arrives with no beginning of its own (a screen reader's action, a paste delivered later)
  //   thereby completes what came before it.
  // An input lasts until the next one begins or a timer ticks, a message of its own.
  // Pointer moves, hovering and focus changes are not inputs here.
  void InputBegins();
  void InputContinues();
  // Called as each input begins, once the pending steps have run: what the program said about
  // the last input (a note beside the entry field) is over now.
  TMethod OnInput() const { return onInput_; }
  void SetOnInput(TMethod handler) { onInput_ = handler; }
  // Whether `text` is news to announce now (TControl::Announce): false when the input being
  // handled, or the input whose step is running, has announced that text already. A timer's
  // own tick, and an input with no beginning of its own, are inputs of their own here.
  bool Announced(std::string_view text);

 protected:
  TPlatform();

  // The backend's factory hooks: construct the object, nothing more.
  virtual std::unique_ptr<TAppletWindow> NewApplet(const SharedString& caption) = 0;
  virtual std::unique_ptr<TFormWindow> NewForm(TControl* parent, const SharedString& caption) = 0;
  virtual std::unique_ptr<TButtonControl> NewButton(TControl* parent, const SharedString& text,
                                                    std::uint32_t style) = 0;
  virtual std::unique_ptr<TLabelControl> NewLabel(TControl* parent, const SharedString& text,
                                                  std::uint32_t style) = 0;
  virtual std::unique_ptr<TEditControl> NewEdit(TControl* parent, std::uint32_t style) = 0;
  virtual std::unique_ptr<TPanelControl> NewPanel(TControl* parent, const TBevel& bevel) = 0;
  virtual std::unique_ptr<TRadioBoxControl> NewRadioBox(TControl* parent, const SharedString& text,
                                                        std::uint32_t style) = 0;
  virtual std::unique_ptr<TListBoxControl> NewListBox(TControl* parent, std::uint32_t style) = 0;
  virtual std::unique_ptr<TTooltip> NewTooltip(TControl* control) = 0;
  virtual std::unique_ptr<TWindowTimer> NewTimer(std::uint32_t interval) = 0;

  // The application window closed: the message loop is to end.
  virtual void QuitMessageLoop() = 0;
  // The focus moved (the model has already sent the focus messages); the native side follows.
  virtual void FocusMoved(TControl* control) { (void)control; }

  void SetLoopRunning(bool running) { loopRunning_ = running; }
  // Destroys every object created so far; a backend calls it from its own destructor, while
  // what its objects refer to still exists.
  void DestroyAll();

 private:
  friend class TControl;
  friend class TAppletWindow;
  friend class TWindowTimer;

  template <class T>
  T* Adopt(std::unique_ptr<T> control);
  std::uint32_t NextSerial() { return ++serial_; }
  void MoveFocus(TControl* control);
  void Forget(TControl* control);
  void StepStarted(TWindowTimer& timer);
  // A timer ticks: the input before it has ended, and what the tick does belongs to the input
  // that started the step, or, for a timer that keeps time, to the tick itself.
  void TickBegins(const TWindowTimer& timer);
  void CompletePendingSteps();

  TPlatform* previous_;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::vector<std::unique_ptr<TTooltip>> tooltips_;
  std::vector<std::unique_ptr<TWindowTimer>> ownedTimers_;
  std::vector<TWindowTimer*> timers_;
  TAppletWindow* applet_ = nullptr;
  TControl* focused_ = nullptr;
  std::uint32_t serial_ = 0;
  std::uint64_t starts_ = 0;
  std::uint64_t inputs_ = 0;
  std::uint64_t openInput_ = 0;  // 0: none
  // The input whose effects are being handled (a step's is the input that started it), and the
  // texts announced in it so far.
  std::uint64_t effect_ = 0;
  std::uint64_t announcedIn_ = 0;
  std::vector<std::string> announced_;
  int pendingSteps_ = 0;  // step timers running
  bool completing_ = false;
  TMethod onInput_;
  bool loopRunning_ = false;
  bool highContrast_ = false;
};

}  // namespace juv
