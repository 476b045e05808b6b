#include "toolkit/headless/Headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace juv {

namespace {

THeadlessPlatform* g_clock = nullptr;

TSystemTime HeadlessLocalTime() {
  return g_clock ? g_clock->LocalTime() : SystemLocalTime();
}

// Windows never runs a timer faster than this.
constexpr std::int64_t kMinimumPeriod = 10;

constexpr std::int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::string Hex(std::uint32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", value);
  return buffer;
}

// Every headless control: records what is applied, hands out handles, measures text with fixed
// metrics (each character half the font height wide, rounded up; 13 pixels when no height is
// set).
template <class Base>
class THeadless final : public Base {
 public:
  template <class... Args>
  explicit THeadless(THeadlessPlatform& platform, Args&&... args)
      : Base(platform, std::forward<Args>(args)...), headless_(platform) {}

  TSize MeasureText(std::string_view text) const override {
    std::int32_t height = std::abs(this->Font().Height);
    if (height == 0) height = 13;
    const std::int32_t width = (height + 1) / 2;
    return TSize{static_cast<std::int32_t>(text.size()) * width, height};
  }

 protected:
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
  ~THeadlessTimer() override { headless_.TimerDestroyed(this); }

 protected:
  void Start() override { headless_.TimerStarted(this); }
  void Stop() override { headless_.TimerStopped(this); }

 private:
  THeadlessPlatform& headless_;
};

std::string Describe(const TControl* control, TSetting setting) {
  const auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
  switch (setting) {
    case TSetting::Text:
    case TSetting::WindowText:
      return control->Text().str();
    case TSetting::Left:
      return std::to_string(control->Left());
    case TSetting::Top:
      return std::to_string(control->Top());
    case TSetting::Width:
      return std::to_string(control->Width());
    case TSetting::Height:
      return std::to_string(control->Height());
    case TSetting::Align:
      return std::to_string(control->Align());
    case TSetting::Color:
      return Hex(control->Color());
    case TSetting::ThinBorder:
      return flag(control->ThinBorder());
    case TSetting::Transparent:
      return flag(control->Transparent());
    case TSetting::Enabled:
      return flag(control->Enabled());
    case TSetting::Visible:
      return flag(control->Visible());
    case TSetting::FontColor:
      return Hex(control->Font().Color);
    case TSetting::FontStyle:
      return std::to_string(control->Font().Style);
    case TSetting::FontName:
      return control->Font().Name.str();
    case TSetting::FontHeight:
      return std::to_string(control->Font().Height);
    case TSetting::TabStop:
      return flag(control->TabStop());
    case TSetting::TabOrder:
      return std::to_string(control->TabOrder());
    case TSetting::Style:
      return Hex(control->Style());
    case TSetting::ExStyle:
      return Hex(control->ExStyle());
    case TSetting::Margin:
      return std::to_string(control->Margin());
    case TSetting::Cursor:
      return Hex(static_cast<std::uint32_t>(control->Cursor()));
    case TSetting::RoleName:
      return control->RoleName().str();
    case TSetting::Parent:
      return control->Parent() ? KindName(control->Parent()->Kind()) + std::string("#") +
                                     std::to_string(control->Parent()->Serial())
                               : std::string("none");
    case TSetting::Icon:
      if (control->Kind() == TControlKind::Form) {
        return Hex(static_cast<std::uint32_t>(static_cast<const TFormWindow*>(control)->Icon()));
      }
      return Hex(static_cast<std::uint32_t>(static_cast<const TAppletWindow*>(control)->Icon()));
    case TSetting::WindowState:
      return std::to_string(static_cast<const TFormWindow*>(control)->WindowState());
    case TSetting::LayeredAlpha:
      return std::to_string(static_cast<const TFormWindow*>(control)->LayeredAlpha());
    case TSetting::TextAlign:
      if (control->Kind() == TControlKind::Panel) {
        return std::to_string(static_cast<const TPanelControl*>(control)->TextAlign());
      }
      return Hex(control->Style());
    case TSetting::VerticalAlign:
      return std::to_string(static_cast<const TPanelControl*>(control)->VerticalAlign());
    case TSetting::AutoSize:
      return flag(static_cast<const TLabelControl*>(control)->AutoSize());
    case TSetting::Checked:
      return flag(static_cast<const TRadioBoxControl*>(control)->Checked());
    case TSetting::Items:
      return std::to_string(static_cast<const TListBoxControl*>(control)->ItemCount());
    case TSetting::ItemIndex:
      return std::to_string(static_cast<const TListBoxControl*>(control)->ItemIndex());
    case TSetting::HorizontalExtent:
      return std::to_string(static_cast<const TListBoxControl*>(control)->HorizontalExtent());
    case TSetting::Selection: {
      const auto* edit = static_cast<const TEditControl*>(control);
      return std::to_string(edit->SelStart()) + ' ' + std::to_string(edit->SelLength());
    }
    case TSetting::TabNavigation:
    case TSetting::Invalidate:
    case TSetting::Focus:
    case TSetting::DragMove:
    case TSetting::Show:
    case TSetting::Hide:
    case TSetting::Close:
      return {};
  }
  return {};
}

}  // namespace

THeadlessPlatform::THeadlessPlatform() {
  g_clock = this;
  SetLocalTimeSource(&HeadlessLocalTime);
  SetLocalTime(TSystemTime{2026, 12, 1, 14, 9, 5, 0, 0});
}

THeadlessPlatform::~THeadlessPlatform() {
  DestroyAll();
  if (g_clock == this) {
    g_clock = nullptr;
    SetLocalTimeSource(nullptr);
  }
}

bool THeadlessPlatform::Closed() const {
  return Applet() && Applet()->Closed();
}

std::string THeadlessPlatform::IconName(TIconHandle icon) const {
  const std::uintptr_t index = icon - 0x50000;
  if (icon <= 0x50000 || index > icons_.size()) return {};
  return icons_[index - 1];
}

// ---------------------------------------------------------------------------------------------
// Clock

void THeadlessPlatform::Advance(std::int64_t milliseconds) {
  const std::int64_t until = now_ + std::max<std::int64_t>(milliseconds, 0);
  if (dispatchDepth_ > 0) {
    // Inside a handler: time passes, the ticks wait for the handler to return.
    now_ = until;
    return;
  }
  DeliverDueTicks(until);
  now_ = std::max(now_, until);
}

void THeadlessPlatform::DeliverDueTicks(std::int64_t until) {
  for (;;) {
    const std::int64_t limit = std::max(until, now_);
    auto next = running_.end();
    for (auto it = running_.begin(); it != running_.end(); ++it) {
      if (it->Due > limit) continue;
      if (next == running_.end() || it->Due < next->Due ||
          (it->Due == next->Due && it->StartOrder < next->StartOrder)) {
        next = it;
      }
    }
    if (next == running_.end()) return;
    now_ = std::max(now_, next->Due);
    // Overdue periods collapse into this one tick.
    const std::int64_t period = std::max<std::int64_t>(next->Timer->Interval(), kMinimumPeriod);
    std::int64_t due = next->Due + period;
    while (due <= now_) due += period;
    next->Due = due;
    TWindowTimer* timer = next->Timer;
    ++dispatchDepth_;
    timer->Tick();
    --dispatchDepth_;
  }
}

void THeadlessPlatform::TimerStarted(TWindowTimer* timer) {
  TimerStopped(timer);
  const std::int64_t period = std::max<std::int64_t>(timer->Interval(), kMinimumPeriod);
  running_.push_back(TTimerState{timer, now_ + period, ++startOrder_});
}

void THeadlessPlatform::TimerStopped(TWindowTimer* timer) {
  std::erase_if(running_, [timer](const TTimerState& state) { return state.Timer == timer; });
}

void THeadlessPlatform::TimerDestroyed(TWindowTimer* timer) {
  TimerStopped(timer);
}

std::int64_t THeadlessPlatform::DueTime(const TWindowTimer* timer) const {
  for (const TTimerState& state : running_) {
    if (state.Timer == timer) return state.Due;
  }
  return -1;
}

void THeadlessPlatform::SetLocalTime(const TSystemTime& time) {
  const std::int64_t days = DaysFromCivil(time.Year, time.Month, time.Day);
  const std::int64_t ms = days * kMsPerDay + time.Hour * 3'600'000LL + time.Minute * 60'000LL +
                          time.Second * 1'000LL + time.Milliseconds;
  localBaseMs_ = ms - now_;
}

TSystemTime THeadlessPlatform::LocalTime() const {
  const std::int64_t ms = localBaseMs_ + now_;
  const std::int64_t days = FloorDiv(ms, kMsPerDay);
  std::int64_t inDay = ms - days * kMsPerDay;
  std::int64_t year;
  unsigned month, day;
  CivilFromDays(days, year, month, day);
  TSystemTime t;
  t.Year = static_cast<std::uint16_t>(year);
  t.Month = static_cast<std::uint16_t>(month);
  t.Day = static_cast<std::uint16_t>(day);
  t.DayOfWeek = static_cast<std::uint16_t>(((days % 7) + 7 + 4) % 7);  // 1970-01-01: Thursday
  t.Hour = static_cast<std::uint16_t>(inDay / 3'600'000);
  inDay %= 3'600'000;
  t.Minute = static_cast<std::uint16_t>(inDay / 60'000);
  inDay %= 60'000;
  t.Second = static_cast<std::uint16_t>(inDay / 1'000);
  t.Milliseconds = static_cast<std::uint16_t>(inDay % 1'000);
  return t;
}

// ---------------------------------------------------------------------------------------------
// Finding and read-back

TControl* THeadlessPlatform::Find(std::string_view name) const {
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

void THeadlessPlatform::Record(const TControl* control, TSetting setting) {
  if (setting == TSetting::Invalidate) ++invalidates_[control];
  if (!keepLog_) return;
  std::string entry = SettingName(setting);
  const std::string value = Describe(control, setting);
  if (!value.empty()) entry += ' ' + value;
  logs_[control].push_back(std::move(entry));
}

void THeadlessPlatform::RecordTooltip(const TControl* control, const SharedString& text) {
  if (!keepLog_) return;
  logs_[control].push_back("TooltipText " + text.str());
}

const std::vector<std::string>& THeadlessPlatform::Log(const TControl* control) const {
  static const std::vector<std::string> empty;
  const auto it = logs_.find(control);
  return it == logs_.end() ? empty : it->second;
}

std::vector<std::string> THeadlessPlatform::LogNames(const TControl* control) const {
  std::vector<std::string> names;
  for (const std::string& entry : Log(control)) names.push_back(entry.substr(0, entry.find(' ')));
  return names;
}

void THeadlessPlatform::ClearLog(const TControl* control) {
  logs_.erase(control);
}

int THeadlessPlatform::InvalidateCount(const TControl* control) const {
  const auto it = invalidates_.find(control);
  return it == invalidates_.end() ? 0 : it->second;
}

// ---------------------------------------------------------------------------------------------
// Input

template <class F>
void THeadlessPlatform::AsMessage(F&& action) {
  ++dispatchDepth_;
  action();
  --dispatchDepth_;
}

namespace {
TMouseInfo AtCentre(const TControl* control, std::uint8_t button, std::uint32_t shift) {
  return TMouseInfo{button, shift, static_cast<std::int16_t>(control->Width() / 2),
                    static_cast<std::int16_t>(control->Height() / 2)};
}
std::uint32_t ButtonFlag(std::uint8_t button) {
  return button == MouseLeft ? MkLButton : button == MouseRight ? MkRButton : MkMButton;
}
}  // namespace

bool THeadlessPlatform::Click(TControl* control) {
  if (!control->Enabled() || !control->VisibleTree()) return false;
  AsMessage([&] {
    control->UserMouseDown(AtCentre(control, MouseLeft, MkLButton));
    control->UserMouseUp(AtCentre(control, MouseLeft, 0));
    control->UserClick();
  });
  return true;
}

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

void THeadlessPlatform::PressKey(TControl* control, std::int32_t key, char ch) {
  AsMessage([&] {
    if (control->UserKeyDown(key) && ch != 0) control->UserChar(ch);
    control->UserKeyUp(key);
  });
}

void THeadlessPlatform::Type(TEditControl* edit, std::string_view text) {
  AsMessage([&] {
    edit->SetFocus();
    edit->SelectAll();
    if (text.empty()) {
      PressKey(edit, VkDelete);
      return;
    }
    for (char ch : text) PressKey(edit, KeyOfChar(ch), ch);
  });
}

void THeadlessPlatform::PressEnter(TEditControl* edit) {
  AsMessage([&] {
    if (!edit->Focused()) edit->SetFocus();
    PressKey(edit, VkReturn, '\r');
  });
}

TFormWindow* THeadlessPlatform::KeyForm() const {
  if (TControl* focused = Focused()) return focused->Form();
  return Applet() ? Applet()->MainForm() : nullptr;
}

void THeadlessPlatform::Tab(bool backwards) {
  AsMessage([&] {
    TControl* focused = Focused();
    TFormWindow* form = KeyForm();
    if (form && form->TabNavigation() && (!focused || focused->TabKeyLeaves())) {
      form->Tabulate(backwards);
    } else if (focused) {
      PressKey(focused, VkTab, '\t');
    }
  });
}

void THeadlessPlatform::Press(const TKeyPress& press) {
  AsMessage([&] {
    TFormWindow* form = KeyForm();
    if (form && form->UserShortcut(press)) return;
    if (press.Key == VkTab) {
      Tab((press.Modifiers & MkShift) != 0);
      return;
    }
    TControl* target = Focused() ? Focused() : form;
    if (!target) return;
    const bool types = (press.Modifiers & (MkControl | MkAlt)) == 0;
    PressKey(target, press.Key, types ? CharOfKey(press.Key, (press.Modifiers & MkShift) != 0) : 0);
  });
}

bool THeadlessPlatform::Close(TFormWindow* form) {
  bool accepted = false;
  AsMessage([&] { accepted = form->UserClose(); });
  return accepted;
}

void THeadlessPlatform::Select(TListBoxControl* list, std::int32_t index) {
  AsMessage([&] { list->UserSelect(index); });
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
  messageBoxes_.push_back(TMessageBoxRecord{owner, text.str(), caption.str(), style});
  return MessageBoxOk;
}

TIconHandle THeadlessPlatform::LoadIcon(std::string_view name) {
  icons_.emplace_back(name);
  return 0x50000 + icons_.size();
}

void THeadlessPlatform::RunMessageLoop(TAppletWindow* applet) {
  SetLoopRunning(true);
  AsMessage([&] {
    applet->Handle();
    const std::vector<TControl*> children = applet->Children();
    for (TControl* child : children) {
      if (child->Kind() == TControlKind::Form) static_cast<TFormWindow*>(child)->Reveal();
    }
  });
  if (driver_ && !applet->Closed()) driver_();
  SetLoopRunning(false);
}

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
  if (keepLog_) logs_[control].push_back("Tooltip");
  return std::make_unique<THeadlessTooltip>(*this, control);
}

std::unique_ptr<TWindowTimer> THeadlessPlatform::NewTimer(std::uint32_t interval) {
  return std::make_unique<THeadlessTimer>(*this, interval);
}

}  // namespace juv
