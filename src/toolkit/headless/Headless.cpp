/*
 * Stands in for a desktop: controls get handles and fixed text sizes, and what would reach the
 * screen is recorded. A caller plays the user through the input methods, which run their steps
 * inside AsMessage and call the controls' User methods. Typed keys go through Deliver, which
 * offers them to the form's shortcuts, then to Tab handling, then to the focused control through
 * PressKey. Changes come back through the Apply overrides, which report to the platform. Message
 * boxes, documents and icons are kept in lists, and a driver function takes the place of the
 * message loop.
 */
#include "toolkit/headless/Headless.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace juv {

namespace {

// Every headless control: records what is applied, hands out handles, measures text with fixed
// metrics (each character half the font height wide, rounded up; 13 pixels when no height is
// set).
template <class Base>
class THeadless final : public Base {
 public:
  template <class... Args>
  explicit THeadless(THeadlessPlatform& platform, Args&&... args)
      : Base(platform, std::forward<Args>(args)...), headless_(platform) {}

  // Counts bytes, line breaks included, and always gives one line's height. A font height of -11
  // makes "abc" 18 wide and 11 high.
  TSize MeasureText(std::string_view text) const override {
    std::int32_t height = std::abs(this->Font().Height);
    if (height == 0) height = 13;
    const std::int32_t width = (height + 1) / 2;
    return TSize{static_cast<std::int32_t>(text.size()) * width, height};
  }

 protected:
  // Base calls these two where a desktop control would touch its window; here they only inform the
  // platform or ask it for a number. The platform is held by reference and must outlive the
  // control.
  void Apply(TSetting setting) override { headless_.Record(this, setting); }
  TWindowHandle CreateWindowHandle() override { return headless_.NewHandle(); }

 private:
  THeadlessPlatform& headless_;
};

class THeadlessTooltip final : public TTooltip {
 public:
  THeadlessTooltip(THeadlessPlatform& platform, TControl* control)
      : TTooltip(control), headless_(platform) {}

 protected:
  void Apply() override { headless_.RecordTooltip(Control(), Text()); }

 private:
  THeadlessPlatform& headless_;
};

class THeadlessTimer final : public TWindowTimer {
 public:
  THeadlessTimer(THeadlessPlatform& platform, std::uint32_t interval)
      : TWindowTimer(interval), headless_(platform) {}
  // The platform was handed this object's address by Start and Stop, so it is told when the
  // address ends.
  ~THeadlessTimer() override { headless_.TimerDestroyed(this); }

 protected:
  void Start() override { headless_.TimerStarted(this); }
  void Stop() override { headless_.TimerStopped(this); }

 private:
  THeadlessPlatform& headless_;
};

}  // namespace

THeadlessPlatform::THeadlessPlatform() = default;

// The controls go while this class's members still exist, because they reach back into them
// through their platform reference.
THeadlessPlatform::~THeadlessPlatform() {
  DestroyAll();
}

bool THeadlessPlatform::Closed() const {
  return Applet() && Applet()->Closed();
}

// The reverse of LoadIcon: 0x50001 is the first icon, at index 0 of the list. For a handle below
// the base the subtraction wraps round, which is harmless because the first test turns it away. An
// unknown handle gives an empty name.
std::string THeadlessPlatform::IconName(TIconHandle icon) const {
  const std::uintptr_t index = icon - 0x50000;
  if (icon <= 0x50000 || index > icons_.size()) return {};
  return icons_[index - 1];
}

// ---------------------------------------------------------------------------------------------
// Finding controls

TControl* THeadlessPlatform::Find(std::string_view name) const {
  // Looks in four passes, so the kind of match counts before the order of the controls: a button
  // captioned "OK" wins over a label "OK" that comes earlier. Within a pass the first control
  // wins. Entry fields and list boxes are found by role name only, and null means no match.
  const std::vector<TControl*> all = Controls();
  const auto first = [&all](auto&& matches) -> TControl* {
    for (TControl* control : all) {
      if (matches(control)) return control;
    }
    return nullptr;
  };
  const auto captioned = [name](TControl* c, std::initializer_list<TControlKind> kinds) {
    return std::find(kinds.begin(), kinds.end(), c->Kind()) != kinds.end() && c->Text() == name;
  };
  if (TControl* c = first([&](TControl* c) {
        return captioned(c, {TControlKind::Button, TControlKind::RadioBox});
      })) {
    return c;
  }
  // An empty name is kept out here, or it would match a control whose role name is empty.
  if (TControl* c = first([&](TControl* c) { return !name.empty() && c->RoleName() == name; })) {
    return c;
  }
  if (TControl* c = first([&](TControl* c) { return captioned(c, {TControlKind::Label}); })) {
    return c;
  }
  return first([&](TControl* c) {
    return captioned(c, {TControlKind::Panel, TControlKind::Form});
  });
}

// ---------------------------------------------------------------------------------------------
// Input

template <class F>
void THeadlessPlatform::AsMessage(F&& action) {
  // The callers' lambdas capture their locals by reference, so the action must have run by the
  // time this returns. Calls nest: Type, for one, reaches PressKey, which opens another.
  clock_.AsMessage(action);
}

namespace {
// The point is in the control's own coordinates, rounded down: a control 75 by 23 gives 37, 11.
TMouseInfo AtCentre(const TControl* control, std::uint8_t button, std::uint32_t shift) {
  return TMouseInfo{button, shift, static_cast<std::int16_t>(control->Width() / 2),
                    static_cast<std::int16_t>(control->Height() / 2)};
}
// Every button other than left and right counts as the middle one.
std::uint32_t ButtonFlag(std::uint8_t button) {
  return button == MouseLeft ? MkLButton : button == MouseRight ? MkRButton : MkMButton;
}
}  // namespace

// Sends nothing and returns false for a control that is disabled or not visible with its parents.
// The release carries no button flag, since the button is no longer held by then.
bool THeadlessPlatform::Click(TControl* control) {
  if (!control->Enabled() || !control->VisibleTree()) return false;
  AsMessage([&] {
    control->UserMouseDown(AtCentre(control, MouseLeft, MkLButton));
    control->UserMouseUp(AtCentre(control, MouseLeft, 0));
    control->UserClick();
  });
  return true;
}

// The second press arrives as UserDblClick instead of UserMouseDown, while UserClick comes for
// both, so a click handler runs twice.
bool THeadlessPlatform::DoubleClick(TControl* control) {
  if (!control->Enabled() || !control->VisibleTree()) return false;
  AsMessage([&] {
    control->UserMouseDown(AtCentre(control, MouseLeft, MkLButton));
    control->UserMouseUp(AtCentre(control, MouseLeft, 0));
    control->UserClick();
    control->UserDblClick(AtCentre(control, MouseLeft, MkLButton));
    control->UserMouseUp(AtCentre(control, MouseLeft, 0));
    control->UserClick();
  });
  return true;
}

// Unlike Click, this does not ask whether the control is enabled or visible. The pressed button's
// flag is added to the shift state here; MouseUp passes the state as given.
void THeadlessPlatform::MouseDown(TControl* control, std::uint8_t button, std::uint32_t shift) {
  AsMessage([&] { control->UserMouseDown(AtCentre(control, button, shift | ButtonFlag(button))); });
}

void THeadlessPlatform::MouseUp(TControl* control, std::uint8_t button, std::uint32_t shift) {
  AsMessage([&] { control->UserMouseUp(AtCentre(control, button, shift)); });
}

void THeadlessPlatform::MouseMove(TControl* control, std::uint32_t shift) {
  AsMessage([&] { control->UserMouseMove(AtCentre(control, 0, shift)); });
}

void THeadlessPlatform::Hover(TControl* control) {
  AsMessage([&] {
    control->UserMouseEnter();
    control->UserMouseMove(AtCentre(control, 0, 0));
  });
}

void THeadlessPlatform::Leave(TControl* control) {
  AsMessage([&] { control->UserMouseLeave(); });
}

// Return, Tab and Backspace are mapped here, before the layout is asked; '\n' counts as Return,
// though the character sent with it stays '\n'.
std::int32_t THeadlessPlatform::KeyOfChar(char ch) {
  switch (ch) {
    case '\r':
    case '\n':
      return VkReturn;
    case '\t':
      return VkTab;
    case '\b':
      return VkBack;
    default:
      break;
  }
  const std::int32_t key = VirtualKeyOfChar(ch);
  return key != 0 ? key : VkProcessKey;  // a key the layout does not have: delivered as "processed"
}

// A key taken on the way down (UserKeyDown returns false) yields no character and no click, but
// its release is still sent. A ch of 0 is a key without a character. Space on a pressable control
// gives key down, the character, key up and then the click.
void THeadlessPlatform::PressKey(TControl* control, std::int32_t key, char ch) {
  AsMessage([&] {
    const bool down = control->UserKeyDown(key);
    if (down && ch != 0) control->UserChar(ch);
    control->UserKeyUp(key);
    // Space released on a key or radio button presses it, as on the desktops, unless the key
    // press was taken on the way down.
    if (down && key == VkSpace && control->Pressable()) control->UserClick();
  });
}

void THeadlessPlatform::Type(TEditControl* edit, std::string_view text) {
  AsMessage([&] {
    // Selecting the text to type over is an input of its own (Ctrl+A, a triple click): what was
    // pending completes before it, or its result would land beside the new text.
    InputBegins();
    edit->SetFocus();
    edit->SelectAll();
    // With everything selected, one Delete empties the field; without it an empty text would leave
    // the old one.
    if (text.empty()) {
      Deliver(TKeyPress{VkDelete, 0}, 0);
      return;
    }
    for (char ch : text) {
      const std::int32_t key = KeyOfChar(ch);
      // The characters a US keyboard types with Shift held are typed so.
      const bool shifted = VirtualKeyOfChar(ch) != 0 && VirtualKeyOfUnshiftedChar(ch) == 0;
      // Each character goes to whatever has the focus at that moment, not to the edit as such: a
      // tab in the text, or a handler that moves the focus, sends the rest elsewhere.
      Deliver(TKeyPress{key, shifted ? MkShift : 0u}, ch);
    }
  });
}

// The text arrives in one UserPaste call, so neither shortcuts nor key handlers see its
// characters.
void THeadlessPlatform::Paste(TEditControl* edit, std::string_view text) {
  AsMessage([&] {
    InputBegins();  // the key that asks for the paste
    if (!edit->Focused()) edit->SetFocus();
    edit->UserPaste(text);
  });
}

void THeadlessPlatform::PressEnter(TEditControl* edit) {
  AsMessage([&] {
    if (!edit->Focused()) edit->SetFocus();
    // Goes through Deliver, so a shortcut of the form can take Enter before the field sees it.
    Deliver(TKeyPress{VkReturn, 0}, '\r');
  });
}

// The form that gets the keys: the focused control's, else the main form. Null when there is no
// applet, which the callers check.
TFormWindow* THeadlessPlatform::KeyForm() const {
  if (TControl* focused = Focused()) return focused->Form();
  return Applet() ? Applet()->MainForm() : nullptr;
}

void THeadlessPlatform::Tab(bool backwards) {
  AsMessage([&] {
    TControl* focused = Focused();
    TFormWindow* form = KeyForm();
    // The form moves the focus unless it has tab navigation off or the focused control keeps Tab
    // for itself. In that case the control gets Tab as a plain key, without the direction; with no
    // focus either, nothing happens.
    if (form && form->TabNavigation() && (!focused || focused->TabKeyLeaves())) {
      form->Tabulate(backwards);
    } else if (focused) {
      PressKey(focused, VkTab, '\t');
    }
  });
}

void THeadlessPlatform::Press(const TKeyPress& press) {
  // With Ctrl or Alt held the key carries no character, so Ctrl+A can be a shortcut but never
  // types an "a".
  const bool types = (press.Modifiers & (MkControl | MkAlt)) == 0;
  AsMessage(
      [&] { Deliver(press, types ? CharOfKey(press.Key, (press.Modifiers & MkShift) != 0) : 0); });
}

// The order matters: a shortcut is tried first and ends the key's journey when taken, even for
// Tab. Only then does Tab navigate, and other keys go to the focused control or, without one, to
// the form. With neither, the key is dropped.
void THeadlessPlatform::Deliver(const TKeyPress& press, char ch) {
  TFormWindow* form = KeyForm();
  if (form && form->UserShortcut(press)) return;
  if (press.Key == VkTab) {
    Tab((press.Modifiers & MkShift) != 0);
    return;
  }
  TControl* target = Focused() ? Focused() : form;
  if (target) PressKey(target, press.Key, ch);
}

bool THeadlessPlatform::Close(TFormWindow* form) {
  bool accepted = false;
  AsMessage([&] { accepted = form->UserClose(); });
  return accepted;
}

void THeadlessPlatform::Select(TListBoxControl* list, std::int32_t index) {
  AsMessage([&] { list->UserSelect(index); });
}

void THeadlessPlatform::Resize(TFormWindow* form, TSize client) {
  AsMessage([&] { form->UserResize(client); });
}

void THeadlessPlatform::Activate(TFormWindow* form, bool active) {
  AsMessage([&] { form->UserActivate(active ? 1 : 0); });
}

void THeadlessPlatform::Paint(TFormWindow* form) {
  AsMessage([&] { form->UserPaint(); });
}

// ---------------------------------------------------------------------------------------------
// TPlatform

int THeadlessPlatform::MessageBox(TControl* owner, const SharedString& text,
                                  const SharedString& caption, std::uint32_t style) {
  // Answered with OK at once, so the caller never waits; the record keeps what was asked.
  messageBoxes_.push_back(TMessageBoxRecord{owner, text.str(), caption.str(), style});
  return MessageBoxOk;
}

// The path is recorded whatever the outcome. In the Fails case the handler runs before this
// returns true, whereas the desktop's opener reports a failure later, from a timer.
bool THeadlessPlatform::OpenDocument(const SharedString& path, TMethod failed) {
  documents_.push_back(path.str());
  if (opener_ == TOpener::CannotStart) return false;
  if (opener_ == TOpener::Fails) Invoke(failed);
  return true;
}

TIconHandle THeadlessPlatform::LoadIcon(std::string_view name) {
  icons_.emplace_back(name);
  // The size after adding makes the first handle 0x50001. Loading the same name again adds another
  // entry with a handle of its own.
  return 0x50000 + icons_.size();
}

void THeadlessPlatform::RunMessageLoop(TAppletWindow* applet) {
  SetLoopRunning(true);
  AsMessage([&] {
    applet->Handle();
    // A copy, so a form that adds or removes children while it is revealed does not upset the
    // loop.
    const std::vector<TControl*> children = applet->Children();
    for (TControl* child : children) {
      if (child->Kind() == TControlKind::Form) static_cast<TFormWindow*>(child)->Reveal();
    }
  });
  // The driver runs outside AsMessage, so each input it makes is a message of its own. It is
  // skipped when revealing the forms already closed the applet, and the loop counts as over when
  // it returns.
  if (driver_ && !applet->Closed()) driver_();
  SetLoopRunning(false);
}

// This and the factories below wrap the control class in THeadless, which adds the recording; the
// caller owns the result.
std::unique_ptr<TAppletWindow> THeadlessPlatform::NewApplet(const SharedString& caption) {
  return std::make_unique<THeadless<TAppletWindow>>(*this, caption);
}

std::unique_ptr<TFormWindow> THeadlessPlatform::NewForm(TControl* parent,
                                                        const SharedString& caption) {
  return std::make_unique<THeadless<TFormWindow>>(*this, parent, caption);
}

std::unique_ptr<TButtonControl> THeadlessPlatform::NewButton(TControl* parent,
                                                             const SharedString& text,
                                                             std::uint32_t style) {
  return std::make_unique<THeadless<TButtonControl>>(*this, parent, text, style);
}

std::unique_ptr<TLabelControl> THeadlessPlatform::NewLabel(TControl* parent,
                                                           const SharedString& text,
                                                           std::uint32_t style) {
  return std::make_unique<THeadless<TLabelControl>>(*this, parent, text, style);
}

std::unique_ptr<TEditControl> THeadlessPlatform::NewEdit(TControl* parent, std::uint32_t style) {
  return std::make_unique<THeadless<TEditControl>>(*this, parent, style);
}

std::unique_ptr<TPanelControl> THeadlessPlatform::NewPanel(TControl* parent, const TBevel& bevel) {
  return std::make_unique<THeadless<TPanelControl>>(*this, parent, bevel);
}

std::unique_ptr<TRadioBoxControl> THeadlessPlatform::NewRadioBox(TControl* parent,
                                                                 const SharedString& text,
                                                                 std::uint32_t style) {
  return std::make_unique<THeadless<TRadioBoxControl>>(*this, parent, text, style);
}

std::unique_ptr<TListBoxControl> THeadlessPlatform::NewListBox(TControl* parent,
                                                               std::uint32_t style) {
  return std::make_unique<THeadless<TListBoxControl>>(*this, parent, style);
}

std::unique_ptr<TTooltip> THeadlessPlatform::NewTooltip(TControl* control) {
  // Creation is logged apart from the text, which is recorded when the tooltip's Apply runs.
  log_.RecordTooltipCreated(control);
  return std::make_unique<THeadlessTooltip>(*this, control);
}

std::unique_ptr<TWindowTimer> THeadlessPlatform::NewTimer(std::uint32_t interval) {
  return std::make_unique<THeadlessTimer>(*this, interval);
}

}  // namespace juv
