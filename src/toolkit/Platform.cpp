/*
 * Owns the controls, tooltips and timers, hands out plain pointers to them, moves the focus and
 * runs pending timer steps ahead of input. Controls come from the backend's hooks and pass through
 * Adopt, which stores them before they get a window. Inputs and ticks draw numbers from one
 * counter: openInput_ tells which steps may stay pending, effect_ which input the running code is
 * answering. A step records both when it starts, so a step run late still counts towards its own
 * input.
 */
#include "toolkit/Platform.h"

#include <algorithm>
#include <utility>

namespace juv {

namespace {
TPlatform* g_current = nullptr;
}

TPlatform::TPlatform() : previous_(g_current) {
  g_current = this;
}

TPlatform::~TPlatform() {
  // After a backend's destructor has called DestroyAll, this second call finds the lists empty.
  DestroyAll();
  if (g_current == this) g_current = previous_;
}

TPlatform* TPlatform::Current() {
  return g_current;
}

void TPlatform::DestroyAll() {
  tooltips_.clear();
  // These are plain pointers into ownedTimers_, so they go before the timers themselves.
  timers_.clear();
  ownedTimers_.clear();
  // Children before their parents: the reverse of creation order.
  while (!controls_.empty()) controls_.pop_back();
  applet_ = nullptr;
  focused_ = nullptr;
}

template <class T>
T* TPlatform::Adopt(std::unique_ptr<T> control) {
  T* raw = control.get();
  controls_.push_back(std::move(control));
  // A control made on a parent whose window exists gets its window at once.
  if (raw->Parent() && raw->Parent()->HandleAllocated()) raw->Realize();
  return raw;
}

TAppletWindow* TPlatform::CreateApplet(const SharedString& caption) {
  TAppletWindow* applet = Adopt(NewApplet(caption));
  // The first application window keeps this place; a later one takes it only after Forget has
  // cleared it.
  if (!applet_) applet_ = applet;
  return applet;
}

TFormWindow* TPlatform::CreateForm(TControl* parent, const SharedString& caption) {
  return Adopt(NewForm(parent, caption));
}

TButtonControl* TPlatform::CreateButton(TControl* parent, const SharedString& text,
                                        std::uint32_t style) {
  return Adopt(NewButton(parent, text, style));
}

TLabelControl* TPlatform::CreateLabel(TControl* parent, const SharedString& text,
                                      std::uint32_t style) {
  return Adopt(NewLabel(parent, text, style));
}

TEditControl* TPlatform::CreateEdit(TControl* parent, std::uint32_t style) {
  return Adopt(NewEdit(parent, style));
}

TPanelControl* TPlatform::CreatePanel(TControl* parent, const TBevel& bevel) {
  return Adopt(NewPanel(parent, bevel));
}

TRadioBoxControl* TPlatform::CreateRadioBox(TControl* parent, const SharedString& text,
                                            std::uint32_t style) {
  return Adopt(NewRadioBox(parent, text, style));
}

TListBoxControl* TPlatform::CreateListBox(TControl* parent, std::uint32_t style) {
  return Adopt(NewListBox(parent, style));
}

TTooltip* TPlatform::CreateTooltip(TControl* control) {
  tooltips_.push_back(NewTooltip(control));
  TTooltip* tooltip = tooltips_.back().get();
  control->tooltip_ = tooltip;
  return tooltip;
}

TWindowTimer* TPlatform::CreateTimer(std::uint32_t interval) {
  ownedTimers_.push_back(NewTimer(interval));
  timers_.push_back(ownedTimers_.back().get());
  timers_.back()->platform_ = this;
  return timers_.back();
}

void TPlatform::StepStarted(TWindowTimer& timer) {
  timer.startOrder_ = ++starts_;
  // A step started by a step being completed is completed with it.
  timer.input_ = completing_ ? 0 : openInput_;
  // Steps started by a step inherit its number: if input 5 starts a chain, every link carries 5.
  timer.effect_ = effect_;
}

void TPlatform::InputBegins() {
  // With no input open, the step test below spares nothing, so even the last input's own steps
  // run.
  openInput_ = 0;
  CompletePendingSteps();
  openInput_ = ++inputs_;
  effect_ = openInput_;
  Invoke(onInput_);
}

void TPlatform::InputContinues() {
  CompletePendingSteps();
  // The number goes to effect_ alone; openInput_ stays 0, so steps started now are not spared at
  // the next stage.
  if (openInput_ == 0) effect_ = ++inputs_;
}

void TPlatform::TickBegins(const TWindowTimer& timer) {
  openInput_ = 0;
  effect_ = timer.Step() ? timer.effect_ : ++inputs_;
}

bool TPlatform::Announced(std::string_view text) {
  // Texts are remembered for one number only: "x" announced twice in input 7 gives true, then
  // false, and true again in input 8.
  if (announcedIn_ != effect_) {
    announcedIn_ = effect_;
    announced_.clear();
  }
  if (std::find(announced_.begin(), announced_.end(), text) != announced_.end()) return false;
  announced_.emplace_back(text);
  return true;
}

void TPlatform::CompletePendingSteps() {
  // Most inputs find nothing pending: they pay for this test alone.
  if (completing_ || pendingSteps_ == 0) return;
  completing_ = true;
  for (;;) {
    // The program's steps share one delay, so the order they were started in is the order they
    // would have ticked in.
    TWindowTimer* next = nullptr;
    // Searched afresh on each pass, because the handler just run may have started, stopped or
    // created timers.
    for (TWindowTimer* timer : timers_) {
      if (!timer->Enabled() || !timer->Step()) continue;
      if (openInput_ != 0 && timer->input_ == openInput_) continue;
      if (!next || timer->startOrder_ < next->startOrder_) next = timer;
    }
    if (!next) break;
    if (!next->OnTimer().Code) {
      next->SetEnabled(false);  // nothing would ever stop it
      continue;
    }
    // A step's timer stops itself at its last tick; the backend's own tick, due later, is then
    // never delivered.
    const std::uint64_t effect = std::exchange(effect_, next->effect_);
    // The handler must sooner or later disable its timer, since the loop picks it again while it
    // stays enabled.
    Invoke(next->OnTimer());
    effect_ = effect;
  }
  completing_ = false;
}

std::vector<TControl*> TPlatform::Controls() const {
  std::vector<TControl*> all;
  all.reserve(controls_.size());
  for (const auto& control : controls_) all.push_back(control.get());
  return all;
}

void TPlatform::MoveFocus(TControl* control) {
  if (focused_ == control) return;
  TControl* previous = focused_;
  // Set before either message goes out, so a handler that asks Focused() already gets the new
  // control.
  focused_ = control;
  if (previous) {
    previous->Dispatch(MsgKillFocus, static_cast<std::intptr_t>(control->Handle()));
  }
  control->Dispatch(MsgSetFocus, previous ? static_cast<std::intptr_t>(previous->Handle()) : 0);
  control->Apply(TSetting::Focus);
  FocusMoved(control);
}

void TPlatform::Forget(TControl* control) {
  if (focused_ == control) focused_ = nullptr;
  if (applet_ == control) applet_ = nullptr;
  if (control->tooltip_) {
    // Matched by control, not by tooltip_, which holds only the latest tooltip made for it.
    std::erase_if(tooltips_, [control](const std::unique_ptr<TTooltip>& tooltip) {
      return tooltip->Control() == control;
    });
  }
}

}  // namespace juv
