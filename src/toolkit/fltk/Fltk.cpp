#include "toolkit/fltk/Fltk.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>

// X.h names a close-down mode DestroyAll; the platform's method of that name is meant here.
#undef DestroyAll

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>
#include <vector>

#include "toolkit/fltk/FltkLook.h"

// The program's icon, as an XPM (data/juvcalc.xpm).
#include "juvcalc.xpm"

namespace juv {

using namespace fltk;

namespace {

// ---------------------------------------------------------------------------------------------
// What ties a control of this backend to its widget

class TNative {
 public:
  virtual Fl_Widget* Widget() const = 0;

 protected:
  ~TNative() = default;
};

Fl_Widget* WidgetOf(const TControl* control) {
  const auto* native = dynamic_cast<const TNative*>(control);
  return native ? native->Widget() : nullptr;
}

bool TakesFocus(TControlKind kind) {
  return kind == TControlKind::Button || kind == TControlKind::Edit ||
         kind == TControlKind::RadioBox || kind == TControlKind::ListBox;
}

// The control's client rectangle in its window's coordinates.
TPaintRect ClientOnWindow(const TControl& control, const Fl_Widget& widget) {
  if (control.Kind() == TControlKind::Form) return {0, 0, widget.w(), widget.h()};
  const int frame = WindowFrameWidth(control.Style(), control.ExStyle());
  return {widget.x() + frame, widget.y() + frame, widget.x() + widget.w() - frame,
          widget.y() + widget.h() - frame};
}

// ---------------------------------------------------------------------------------------------
// The user's pointer and keys, turned into a control's user actions

std::uint8_t ModelButton(int flButton) {
  switch (flButton) {
    case FL_LEFT_MOUSE:
      return MouseLeft;
    case FL_RIGHT_MOUSE:
      return MouseRight;
    default:
      return MouseMiddle;
  }
}

std::uint32_t ButtonFlag(std::uint8_t button) {
  return button == MouseLeft ? MkLButton : button == MouseRight ? MkRButton : MkMButton;
}

// The key-state flags of the current event.
std::uint32_t KeyState() {
  const int state = Fl::event_state();
  std::uint32_t flags = 0;
  if (state & FL_BUTTON1) flags |= MkLButton;
  if (state & FL_BUTTON2) flags |= MkMButton;
  if (state & FL_BUTTON3) flags |= MkRButton;
  if (state & FL_SHIFT) flags |= MkShift;
  if (state & FL_CTRL) flags |= MkControl;
  if (state & FL_ALT) flags |= MkAlt;
  return flags;
}

// The widget the last button went down on: a double click to FLTK is one to Windows only when
// both clicks hit the same window.
const Fl_Widget* g_lastPressed = nullptr;

class TPointer {
 public:
  explicit TPointer(TControl* control) : control_(control) {}

  // Whether the pushed look applies: the left button went down here and is over the control.
  bool Held() const { return held_ && inside_; }

  void Press(const Fl_Widget& widget) {
    const std::uint8_t button = ModelButton(Fl::event_button());
    const TMouseInfo info = Info(widget, button, KeyState() | ButtonFlag(button));
    if (button == MouseLeft) {
      held_ = true;
      inside_ = true;
    }
    const bool again = Fl::event_clicks() > 0 && g_lastPressed == &widget;
    g_lastPressed = &widget;
    if (again) {
      control_->UserDblClick(info);
      if (TakesFocus(control_->Kind()) && !control_->Focused() && control_->Enabled()) {
        control_->SetFocus();
      }
    } else {
      control_->UserMouseDown(info);
    }
  }

  void Drag(const Fl_Widget& widget) {
    inside_ = Fl::event_inside(&widget) != 0;
    control_->UserMouseMove(Info(widget, 0, KeyState()));
  }

  // Returns whether the release completes a click.
  bool Release(const Fl_Widget& widget) {
    const std::uint8_t button = ModelButton(Fl::event_button());
    const bool click = button == MouseLeft && held_ && Fl::event_inside(&widget);
    if (button == MouseLeft) held_ = false;
    control_->UserMouseUp(Info(widget, button, KeyState() & ~ButtonFlag(button)));
    return click;
  }

  void Over(const Fl_Widget& widget) {
    if (!hovering_) {
      hovering_ = true;
      control_->UserMouseEnter();
    }
    control_->UserMouseMove(Info(widget, 0, KeyState()));
  }

  void Gone() {
    if (!hovering_) return;
    hovering_ = false;
    control_->UserMouseLeave();
  }

 private:
  TMouseInfo Info(const Fl_Widget& widget, std::uint8_t button, std::uint32_t shift) const {
    const TPaintRect client = ClientOnWindow(*control_, widget);
    return TMouseInfo{button, shift, static_cast<std::int16_t>(Fl::event_x() - client.Left),
                      static_cast<std::int16_t>(Fl::event_y() - client.Top)};
  }

  TControl* control_;
  bool hovering_ = false;
  bool held_ = false;
  bool inside_ = false;
};

// A visible, active child of `group` lies under the pointer.
bool ChildUnderPointer(Fl_Group& group) {
  for (int i = group.children(); i-- > 0;) {
    Fl_Widget* child = group.child(i);
    if (child->visible() && child->active() && Fl::event_inside(child)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Widgets

// Every control but the form and the edit: draws its kind's look from the control's state. A
// group, so that any control can hold others (the panels hold the keys).
class TControlWidget final : public Fl_Group {
 public:
  TControlWidget(TFltkPlatform& platform, TControl* control)
      : Fl_Group(0, 0, 0, 0), platform_(platform), control_(control), pointer_(control) {
    end();
    resizable(nullptr);
    box(FL_NO_BOX);
  }
  // The children belong to their own controls, which delete them.
  ~TControlWidget() override {
    while (children() > 0) remove(children() - 1);
  }

  // The backend places the children itself.
  void resize(int x, int y, int w, int h) override { Fl_Widget::resize(x, y, w, h); }

  void draw() override {
    const TPaintRect client = ClientOnWindow(*control_, *this);
    if (damage() & ~FL_DAMAGE_CHILD) {
      fl_push_clip(x(), y(), w(), h());
      DrawWindowFrame(*control_, {x(), y(), x() + w(), y() + h()});
      fl_push_clip(client.Left, client.Top, client.Right - client.Left, client.Bottom - client.Top);
      DrawFace(client);
      fl_pop_clip();
      fl_pop_clip();
    }
    fl_push_clip(client.Left, client.Top, client.Right - client.Left, client.Bottom - client.Top);
    draw_children();
    fl_pop_clip();
  }

  int handle(int event) override {
    switch (event) {
      case FL_PUSH:
        if (ChildUnderPointer(*this)) return Fl_Group::handle(event);
        pointer_.Press(*this);
        if (control_->Kind() == TControlKind::ListBox && Fl::event_button() == FL_LEFT_MOUSE) {
          SelectAt(Fl::event_y());
        }
        platform_.Repaint(control_);
        return 1;
      case FL_DRAG:
        pointer_.Drag(*this);
        platform_.Repaint(control_);
        return 1;
      case FL_RELEASE:
        if (pointer_.Release(*this)) {
          platform_.Repaint(control_);
          control_->UserClick();
        } else {
          platform_.Repaint(control_);
        }
        return 1;
      case FL_ENTER:
      case FL_MOVE:
        // Hands the pointer to a child under it, or makes this the widget below the mouse.
        Fl_Group::handle(event);
        if (Fl::belowmouse() == this) {
          pointer_.Over(*this);
        } else {
          pointer_.Gone();
        }
        return 1;
      case FL_LEAVE:
        pointer_.Gone();
        return 1;
      case FL_FOCUS:
        return platform_.Focused() == control_ ? 1 : 0;
      case FL_UNFOCUS:
        platform_.Repaint(control_);
        return 1;
      case FL_KEYBOARD:
        return KeyDown();
      case FL_KEYUP:
        return KeyUp();
      default:
        return Fl_Group::handle(event);
    }
  }

 private:
  bool Pushable() const {
    return control_->Kind() == TControlKind::Button || control_->Kind() == TControlKind::RadioBox;
  }

  int KeyDown() {
    const std::int32_t key = VirtualKeyOf(Fl::event_key());
    if (key == VkTab) {
      platform_.TabKey((Fl::event_state() & FL_SHIFT) != 0);
    } else if (key != 0 && control_->UserKeyDown(key) && key == VkSpace && Pushable()) {
      spaceDown_ = true;
      platform_.Repaint(control_);
    }
    return 1;
  }

  int KeyUp() {
    const std::int32_t key = VirtualKeyOf(Fl::event_key());
    if (key == 0) return 1;
    control_->UserKeyUp(key);
    if (key == VkSpace && spaceDown_) {
      spaceDown_ = false;
      platform_.Repaint(control_);
      control_->UserClick();
    }
    return 1;
  }

  void DrawFace(const TPaintRect& client) {
    const TControl& c = *control_;
    const bool focused = c.Focused() && Fl::focus() == this;
    switch (c.Kind()) {
      case TControlKind::Button:
        DrawPushButton(client, c.Text().view(), c.Font(), pointer_.Held() || spaceDown_, focused,
                       c.Enabled());
        break;
      case TControlKind::Label:
        DrawLabel(client);
        break;
      case TControlKind::Panel:
        DrawPanelSteps(static_cast<const TPanelControl&>(c), client);
        break;
      case TControlKind::RadioBox:
        DrawRadioBox(client, c.Text().view(), c.Font(), ResolveColor(c.Color()), c.Transparent(),
                     static_cast<const TRadioBoxControl&>(c).Checked(), focused, c.Enabled());
        break;
      case TControlKind::ListBox:
        DrawList(client, focused);
        break;
      default:
        break;
    }
  }

  void DrawLabel(const TPaintRect& client) {
    const TControl& c = *control_;
    if (!c.Transparent()) FillRect(client, ResolveColor(c.Color()));
    std::uint32_t format = DrawExpandTabs;
    switch (c.Style() & LabelTypeMask) {
      case LabelCenter:
        format |= DrawCenter | DrawWordBreak;
        break;
      case LabelRight:
        format |= DrawRight | DrawWordBreak;
        break;
      case LabelLeftNoWordWrap:
        format |= DrawLeft;
        break;
      default:
        format |= DrawLeft | DrawWordBreak;
        break;
    }
    if (c.Style() & LabelNoPrefix) format |= DrawNoPrefix;
    const Fl_Color color =
        c.Enabled() ? ResolveColor(c.Font().Color) : ResolveColor(SystemColor(17));
    DrawText(c.Text().view(), client, format, c.Font(), color);
  }

  // The user picks the item under the pointer.
  void SelectAt(int y) {
    auto* list = static_cast<TListBoxControl*>(control_);
    const TPaintRect client = ClientOnWindow(*list, *this);
    const int lineHeight = std::max(MeasureText(list->Font(), "X").Height, 1);
    const int index = (y - client.Top) / lineHeight;
    if (y >= client.Top && index < list->ItemCount()) list->UserSelect(index);
  }

  void DrawList(const TPaintRect& client, bool focused) {
    const auto& list = static_cast<const TListBoxControl&>(*control_);
    FillRect(client, ResolveColor(list.Color()));
    const int lineHeight = MeasureText(list.Font(), "X").Height;
    int top = client.Top;
    for (std::int32_t i = 0; i < list.ItemCount() && top < client.Bottom; ++i) {
      const TPaintRect line{client.Left, top, client.Right, top + lineHeight};
      Fl_Color text = ResolveColor(list.Font().Color);
      if (i == list.ItemIndex()) {
        FillRect(line, ResolveColor(SystemColor(13)));
        text = ResolveColor(SystemColor(14));
        if (focused) DrawFocusRect(line);
      }
      DrawText(list.Item(i).view(), {line.Left + 2, line.Top, line.Right, line.Bottom},
               DrawLeft | DrawSingleLine | DrawNoPrefix | DrawExpandTabs, list.Font(), text);
      top += lineHeight;
    }
  }

  TFltkPlatform& platform_;
  TControl* control_;
  TPointer pointer_;
  bool spaceDown_ = false;
};

// Frame box types for the entry field, one per frame its styles can give it.
constexpr Fl_Boxtype kFrameBoxes = FL_FREE_BOXTYPE;

template <int Border, int Edge>
void DrawFrameBox(int x, int y, int w, int h, Fl_Color color) {
  TPaintRect r{x, y, x + w, y + h};
  if (Border) {
    FrameRect(r, FL_BLACK, FL_BLACK);
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
  if (Edge) {
    FrameRect(r, ResolveColor(SystemColor(ColorButtonShadow)),
              ResolveColor(SystemColor(ColorButtonHighlight)));
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    FrameRect(r, ResolveColor(SystemColor(21)), ResolveColor(SystemColor(22)));
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
  FillRect(r, color);
}

void RegisterFrameBoxes() {
  Fl::set_boxtype(static_cast<Fl_Boxtype>(kFrameBoxes + 0), DrawFrameBox<0, 0>, 0, 0, 0, 0);
  Fl::set_boxtype(static_cast<Fl_Boxtype>(kFrameBoxes + 1), DrawFrameBox<1, 0>, 1, 1, 2, 2);
  Fl::set_boxtype(static_cast<Fl_Boxtype>(kFrameBoxes + 2), DrawFrameBox<0, 1>, 2, 2, 4, 4);
  Fl::set_boxtype(static_cast<Fl_Boxtype>(kFrameBoxes + 3), DrawFrameBox<1, 1>, 3, 3, 6, 6);
}

Fl_Boxtype FrameBox(const TControl& control) {
  const int index =
      ((control.Style() & StyleBorder) ? 1 : 0) + ((control.ExStyle() & ExStyleClientEdge) ? 2 : 0);
  return static_cast<Fl_Boxtype>(kFrameBoxes + index);
}

// The entry field: FLTK's input edits the text itself and reports each change of it; the keys
// reach the control first, so that a key-down handler may take a key away from the field.
class TEditWidget final : public Fl_Input {
 public:
  TEditWidget(TFltkPlatform& platform, TEditControl* control)
      : Fl_Input(0, 0, 0, 0), platform_(platform), control_(control), pointer_(control) {
    when(FL_WHEN_CHANGED);
    callback(&TEditWidget::Edited);
    Refresh();
  }

  // Takes the control's looks: frame, colours, password masking; the font when it is next
  // needed, so that no face is opened before the control's own is set.
  void Refresh() {
    const TControl& c = *control_;
    box(FrameBox(c));
    color(ResolveColor(c.Color()));
    selection_color(ResolveColor(SystemColor(13)));
    textcolor(ResolveColor(c.Font().Color));
    cursor_color(ResolveColor(c.Font().Color));
    type((c.Style() & EditPassword) ? FL_SECRET_INPUT : FL_NORMAL_INPUT);
    fontStale_ = true;
  }

  void draw() override {
    TakeFont();
    Fl_Input::draw();
  }

  void ShowText(std::string_view text) {
    if (std::string_view(value(), static_cast<std::size_t>(size())) != text) {
      value(text.data(), static_cast<int>(text.size()));
    }
  }

  int handle(int event) override {
    TakeFont();
    switch (event) {
      case FL_PUSH:
        pointer_.Press(*this);
        Fl_Input::handle(event);
        return 1;
      case FL_DRAG:
        pointer_.Drag(*this);
        return Fl_Input::handle(event);
      case FL_RELEASE:
        pointer_.Release(*this);
        return Fl_Input::handle(event);
      case FL_ENTER:
      case FL_MOVE:
        pointer_.Over(*this);
        Fl_Input::handle(event);
        return 1;
      case FL_LEAVE:
        pointer_.Gone();
        return Fl_Input::handle(event);
      case FL_FOCUS:
        return platform_.Focused() == control_ ? Fl_Input::handle(event) : 0;
      case FL_KEYBOARD: {
        const std::int32_t key = VirtualKeyOf(Fl::event_key());
        if (key == VkTab) {
          platform_.TabKey((Fl::event_state() & FL_SHIFT) != 0);
        } else if (key == 0 || control_->UserKeyDown(key)) {
          Fl_Input::handle(event);
        }
        return 1;
      }
      case FL_KEYUP: {
        const std::int32_t key = VirtualKeyOf(Fl::event_key());
        if (key != 0) control_->UserKeyUp(key);
        return 1;
      }
      default:
        return Fl_Input::handle(event);
    }
  }

 private:
  void TakeFont() {
    if (!fontStale_) return;
    fontStale_ = false;
    const TFace face = ResolveFont(control_->Font());
    textfont(face.Face);
    textsize(face.Size);
  }

  static void Edited(Fl_Widget* widget, void*) {
    auto* self = static_cast<TEditWidget*>(widget);
    self->control_->UserTextChanged(
        std::string_view(self->value(), static_cast<std::size_t>(self->size())));
  }

  TFltkPlatform& platform_;
  TEditControl* control_;
  TPointer pointer_;
  bool fontStale_ = true;
};

// A form: a top-level window whose client area is the form's.
class TFormWidget final : public Fl_Double_Window {
 public:
  TFormWidget(TFltkPlatform& platform, TFormWindow* form)
      : Fl_Double_Window(1, 1), platform_(platform), form_(form), pointer_(form) {
    end();
    resizable(nullptr);
    box(FL_FLAT_BOX);
    callback(&TFormWidget::CloseBox, this);
  }
  ~TFormWidget() override {
    while (children() > 0) remove(children() - 1);
  }

  std::uint8_t windowState = 0;

  int handle(int event) override {
    switch (event) {
      case FL_PUSH:
        if (ChildUnderPointer(*this)) return Fl_Double_Window::handle(event);
        pointer_.Press(*this);
        return 1;
      case FL_DRAG:
        pointer_.Drag(*this);
        return 1;
      case FL_RELEASE:
        pointer_.Release(*this);
        return 1;
      case FL_ENTER:
      case FL_MOVE:
        Fl_Double_Window::handle(event);
        if (Fl::belowmouse() == this) {
          pointer_.Over(*this);
        } else {
          pointer_.Gone();
        }
        return 1;
      case FL_LEAVE:
        pointer_.Gone();
        return Fl_Double_Window::handle(event);
      case FL_FOCUS:
        // Back from another application: the control the model has focused gets the keys.
        if (TControl* focused = platform_.Focused()) {
          if (Fl_Widget* widget = WidgetOf(focused); widget && widget->window() == this) {
            Fl::focus(widget);
          }
        }
        return 1;
      case FL_KEYBOARD:
      case FL_KEYUP:
        return Key(event);
      case FL_SHORTCUT:
        // A key that no widget has the focus for (the window never got the input focus, as
        // under a bare X server): on Windows it goes to the form.
        if (Fl::focus() && contains(Fl::focus())) return 0;
        return Key(FL_KEYBOARD);
      default:
        return Fl_Double_Window::handle(event);
    }
  }

 private:
  int Key(int event) {
    const std::int32_t key = VirtualKeyOf(Fl::event_key());
    if (key == 0) return 1;
    if (event == FL_KEYUP) {
      form_->UserKeyUp(key);
    } else if (key == VkTab) {
      platform_.TabKey((Fl::event_state() & FL_SHIFT) != 0);
    } else {
      form_->UserKeyDown(key);
    }
    return 1;
  }

  static void CloseBox(Fl_Widget*, void* data) {
    // FLTK also calls a window's callback for Escape; a form is closed only by its close box.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    static_cast<TFormWidget*>(data)->form_->UserClose();
  }

  TFltkPlatform& platform_;
  TFormWindow* form_;
  TPointer pointer_;
};

// ---------------------------------------------------------------------------------------------
// The controls, tooltips and timers of this backend

template <class Base>
class TFltkControl final : public Base, public TNative {
 public:
  template <class... Args>
  explicit TFltkControl(TFltkPlatform& platform, Args&&... args)
      : Base(platform, std::forward<Args>(args)...), platform_(platform) {
    widget_ = platform.MakeWidget(this);
    platform.Place(this);
  }
  ~TFltkControl() override { platform_.DropWidget(widget_); }

  Fl_Widget* Widget() const override { return widget_; }
  TSize MeasureText(std::string_view text) const override {
    return fltk::MeasureText(this->Font(), text);
  }

 protected:
  void Apply(TSetting setting) override { platform_.ApplySetting(this, setting); }
  TWindowHandle CreateWindowHandle() override {
    return reinterpret_cast<TWindowHandle>(widget_ ? static_cast<void*>(widget_) : this);
  }

 private:
  TFltkPlatform& platform_;
  Fl_Widget* widget_ = nullptr;
};

// The entry field's own processing of keys is the native field's.
class TFltkEdit final : public TEditControl, public TNative {
 public:
  TFltkEdit(TFltkPlatform& platform, TControl* parent, std::uint32_t style)
      : TEditControl(platform, parent, style), platform_(platform) {
    widget_ = platform.MakeWidget(this);
    platform.Place(this);
  }
  ~TFltkEdit() override { platform_.DropWidget(widget_); }

  Fl_Widget* Widget() const override { return widget_; }
  TSize MeasureText(std::string_view text) const override {
    return fltk::MeasureText(Font(), text);
  }

 protected:
  void Apply(TSetting setting) override { platform_.ApplySetting(this, setting); }
  TWindowHandle CreateWindowHandle() override { return reinterpret_cast<TWindowHandle>(widget_); }
  void KeyDefault(std::int32_t key) override { (void)key; }

 private:
  TFltkPlatform& platform_;
  Fl_Widget* widget_ = nullptr;
};

class TFltkTooltip final : public TTooltip {
 public:
  explicit TFltkTooltip(TControl* control) : TTooltip(control) {}

 protected:
  void Apply() override {
    if (Fl_Widget* widget = WidgetOf(Control())) {
      widget->copy_tooltip(Text().empty() ? nullptr : Text().c_str());
    }
  }
};

class TFltkTimer final : public TWindowTimer {
 public:
  explicit TFltkTimer(std::uint32_t interval) : TWindowTimer(interval) {}
  ~TFltkTimer() override { Fl::remove_timeout(&TFltkTimer::Due, this); }

 protected:
  void Start() override {
    // Windows runs no timer faster than every 10 ms.
    period_ = std::chrono::milliseconds(std::max<std::uint32_t>(Interval(), 10));
    next_ = Clock::now() + period_;
    Fl::add_timeout(Seconds(period_), &TFltkTimer::Due, this);
  }
  void Stop() override { Fl::remove_timeout(&TFltkTimer::Due, this); }

 private:
  using Clock = std::chrono::steady_clock;
  static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

  static void Due(void* data) {
    auto* timer = static_cast<TFltkTimer*>(data);
    const Clock::time_point now = Clock::now();
    // Periods that passed while the program was busy collapse into this one tick.
    do {
      timer->next_ += timer->period_;
    } while (timer->next_ <= now);
    Fl::add_timeout(Seconds(timer->next_ - now), &TFltkTimer::Due, timer);
    timer->Tick();
  }

  Clock::duration period_{};
  Clock::time_point next_{};
};

// ---------------------------------------------------------------------------------------------
// The message box

class TDialogButton final : public Fl_Button {
 public:
  TDialogButton(int x, int y, int w, int h, const char* caption) : Fl_Button(x, y, w, h) {
    copy_label(caption);
  }

  void draw() override {
    // The default button: a black frame around the raised face.
    const TPaintRect outer{x(), y(), x() + w(), y() + h()};
    FrameRect(outer, FL_BLACK, FL_BLACK);
    TControlFont font;
    font.Name = "MS Sans Serif";
    font.Height = -11;
    DrawPushButton({outer.Left + 1, outer.Top + 1, outer.Right - 1, outer.Bottom - 1}, label(),
                   font, value() != 0, Fl::focus() == this, active() != 0);
  }

  int handle(int event) override {
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) &&
        (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
      do_callback();
      return 1;
    }
    return Fl_Button::handle(event);
  }
};

class TMessageWindow final : public Fl_Double_Window {
 public:
  TMessageWindow(int w, int h, std::string text) : Fl_Double_Window(w, h), text_(std::move(text)) {
    box(FL_FLAT_BOX);
    color(ResolveColor(SystemColor(ColorButtonFace)));
  }

  static TControlFont Font() {
    TControlFont font;
    font.Name = "MS Sans Serif";
    font.Height = -11;
    return font;
  }
  static constexpr int kMargin = 12;
  static constexpr int kTextTop = 14;

  void draw() override {
    Fl_Double_Window::draw();
    DrawText(text_, {kMargin, kTextTop, w() - kMargin, h()},
             DrawLeft | DrawNoPrefix | DrawExpandTabs, Font(), FL_BLACK);
  }

 private:
  std::string text_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Free helpers

std::string JoinCommandLine(int argc, const char* const* argv) {
  std::string line;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i] ? argv[i] : "";
    if (i > 0) line += ' ';
    const bool blank = argument.empty() ||
                       std::any_of(argument.begin(), argument.end(),
                                   [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    if (blank) line += '"';
    line += argument;
    if (blank) line += '"';
  }
  return line;
}

std::int32_t VirtualKeyOf(int key) {
  if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
  if ((key >= '0' && key <= '9') || key == ' ') return key;
  if (key > FL_F && key <= FL_F + 24) return 0x70 + (key - FL_F - 1);
  if (key >= FL_KP + '0' && key <= FL_KP + '9') return 0x60 + (key - FL_KP - '0');
  switch (key) {
    case FL_BackSpace:
      return VkBack;
    case FL_Tab:
      return VkTab;
    case FL_Enter:
    case FL_KP_Enter:
      return VkReturn;
    case FL_Escape:
      return VkEscape;
    case FL_Delete:
      return VkDelete;
    case FL_Insert:
      return 0x2D;
    case FL_Home:
      return 0x24;
    case FL_End:
      return 0x23;
    case FL_Page_Up:
      return 0x21;
    case FL_Page_Down:
      return 0x22;
    case FL_Left:
      return 0x25;
    case FL_Up:
      return 0x26;
    case FL_Right:
      return 0x27;
    case FL_Down:
      return 0x28;
    case FL_Shift_L:
    case FL_Shift_R:
      return VkShift;
    case FL_Control_L:
    case FL_Control_R:
      return 0x11;
    case FL_Alt_L:
    case FL_Alt_R:
      return 0x12;
    case FL_Pause:
      return 0x13;
    case FL_Caps_Lock:
      return 0x14;
    case FL_Print:
      return 0x2C;
    case FL_Meta_L:
      return 0x5B;
    case FL_Meta_R:
      return 0x5C;
    case FL_Menu:
      return 0x5D;
    case FL_Num_Lock:
      return 0x90;
    case FL_Scroll_Lock:
      return 0x91;
    case FL_KP + '*':
      return 0x6A;
    case FL_KP + '+':
      return 0x6B;
    case FL_KP + '-':
      return 0x6D;
    case FL_KP + '.':
    case FL_KP + ',':
      return 0x6E;
    case FL_KP + '/':
      return 0x6F;
    case ';':
      return 0xBA;
    case '=':
      return 0xBB;
    case ',':
      return 0xBC;
    case '-':
      return 0xBD;
    case '.':
      return 0xBE;
    case '/':
      return 0xBF;
    case '`':
      return 0xC0;
    case '[':
      return 0xDB;
    case '\\':
      return 0xDC;
    case ']':
      return 0xDD;
    case '\'':
      return 0xDE;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------------------------
// TFltkPlatform

bool TFltkPlatform::OpenDisplay(std::string& reason) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    const char* name = std::getenv("DISPLAY");
    reason = name && *name ? "cannot open the X display \"" + std::string(name) +
                                 "\"; the calculator needs a graphical desktop"
                           : std::string(
                                 "no X display (DISPLAY is not set); the calculator "
                                 "needs a graphical desktop");
    return false;
  }
  fl_open_display(display);
  return true;
}

TFltkPlatform::TFltkPlatform(int argc, const char* const* argv)
    : commandLine_(JoinCommandLine(argc, argv)) {
  fl_open_display();
  Fl_Window::default_xclass("juvcalc");
  RegisterFrameBoxes();
  // Tooltips as Windows shows them: after half a second, black on pale yellow.
  Fl_Tooltip::delay(0.5f);
  Fl_Tooltip::color(ResolveColor(SystemColor(24)));
  Fl_Tooltip::textcolor(ResolveColor(SystemColor(23)));
  const TFace face = ResolveFont(TMessageWindow::Font());
  Fl_Tooltip::font(face.Face);
  Fl_Tooltip::size(face.Size);
}

TFltkPlatform::~TFltkPlatform() {
  DestroyAll();
}

Fl_Widget* TFltkPlatform::MakeWidget(TControl* control) {
  Fl_Group::current(nullptr);
  Fl_Widget* widget = nullptr;
  switch (control->Kind()) {
    case TControlKind::Applet:
      return nullptr;
    case TControlKind::Form:
      widget = new TFormWidget(*this, static_cast<TFormWindow*>(control));
      break;
    case TControlKind::Edit:
      widget = new TEditWidget(*this, static_cast<TEditControl*>(control));
      break;
    default:
      widget = new TControlWidget(*this, control);
      break;
  }
  Fl_Group::current(nullptr);
  if (control->Kind() != TControlKind::Form) {
    // A new child window goes to the bottom of its siblings: FLTK draws the first child first.
    if (Fl_Widget* parent = control->Parent() ? WidgetOf(control->Parent()) : nullptr) {
      Fl_Group* group = parent->as_group() ? parent->as_group() : parent->parent();
      if (group) group->insert(*widget, 0);
    }
  }
  return widget;
}

void TFltkPlatform::DropWidget(Fl_Widget* widget) {
  if (!widget) return;
  if (Fl_Group* parent = widget->parent()) parent->remove(*widget);
  delete widget;
}

void TFltkPlatform::Place(TControl* control) {
  Fl_Widget* widget = WidgetOf(control);
  if (!widget) return;
  if (control->Kind() == TControlKind::Form) {
    auto* window = static_cast<Fl_Window*>(widget);
    const TNonClient nc = TopLevelFrame(control->Style(), control->ExStyle());
    const int w = std::max(control->Width() - 2 * nc.Frame, 1);
    const int h = std::max(control->Height() - 2 * nc.Frame - nc.Caption, 1);
    window->resize(control->Left() + nc.Frame, control->Top() + nc.Frame + nc.Caption, w, h);
    if (control->Style() & StyleThickFrame) {
      window->size_range(1, 1);
    } else {
      window->size_range(w, h, w, h);
    }
  } else {
    int x = control->Left();
    int y = control->Top();
    if (TControl* parent = control->Parent()) {
      if (Fl_Widget* parentWidget = WidgetOf(parent)) {
        const TPaintRect client = ClientOnWindow(*parent, *parentWidget);
        x += client.Left;
        y += client.Top;
      }
    }
    widget->resize(x, y, std::max(control->Width(), 0), std::max(control->Height(), 0));
  }
  for (TControl* child : control->Children()) Place(child);
}

void TFltkPlatform::Repaint(const TControl* control) {
  Fl_Widget* widget = WidgetOf(control);
  if (!widget) return;
  if (Fl_Window* window = widget->as_window()) {
    window->redraw();
    return;
  }
  // The whole area, with whatever lies above it: children of one parent may overlap.
  if (Fl_Window* window = widget->window()) {
    window->damage(FL_DAMAGE_ALL, widget->x(), widget->y(), widget->w(), widget->h());
  }
}

void TFltkPlatform::ApplySetting(TControl* control, TSetting setting) {
  Fl_Widget* widget = WidgetOf(control);
  if (!widget) return;
  const bool form = control->Kind() == TControlKind::Form;
  auto* edit = control->Kind() == TControlKind::Edit ? static_cast<TEditWidget*>(widget) : nullptr;
  switch (setting) {
    case TSetting::Text:
    case TSetting::WindowText:
      if (form) {
        widget->copy_label(control->Text().c_str());
      } else if (edit) {
        edit->ShowText(control->Text().view());
      }
      Repaint(control);
      break;
    case TSetting::Left:
    case TSetting::Top:
    case TSetting::Width:
    case TSetting::Height:
    case TSetting::Style:
    case TSetting::ExStyle:
    case TSetting::Ctl3D:
    case TSetting::Parent:
      Repaint(control);  // where it was
      if (setting == TSetting::Parent && !form) {
        if (Fl_Group* old = widget->parent()) old->remove(*widget);
        if (Fl_Widget* parent = control->Parent() ? WidgetOf(control->Parent()) : nullptr) {
          Fl_Group* group = parent->as_group() ? parent->as_group() : parent->parent();
          if (group) group->insert(*widget, 0);
        }
      }
      if (edit) edit->Refresh();
      Place(control);
      Repaint(control);
      break;
    case TSetting::Color:
    case TSetting::Transparent:
    case TSetting::FontColor:
    case TSetting::FontStyle:
    case TSetting::FontName:
    case TSetting::FontHeight:
      if (edit) edit->Refresh();
      if (form) widget->color(ResolveColor(control->Color()));
      Repaint(control);
      break;
    case TSetting::Enabled:
      if (control->Enabled()) {
        widget->activate();
      } else {
        widget->deactivate();
      }
      Repaint(control);
      break;
    case TSetting::Visible:
      if (form) break;  // a form appears and goes through Show and Hide
      Repaint(control);
      if (control->Visible()) {
        widget->show();
      } else {
        widget->hide();
      }
      break;
    case TSetting::Icon:
      if (form) {
        const auto icon = static_cast<const TFormWindow*>(control)->Icon();
        static_cast<Fl_Window*>(widget)->icon(
            icon != 0 && icon == reinterpret_cast<TIconHandle>(icon_.get()) ? icon_.get()
                                                                            : nullptr);
      }
      break;
    case TSetting::Show:
      if (form) ShowForm(static_cast<TFormWindow*>(control));
      break;
    case TSetting::Hide:
    case TSetting::Close:
      if (form) widget->hide();
      break;
    case TSetting::WindowState:
      if (form) {
        auto* window = static_cast<TFormWidget*>(widget);
        window->windowState = static_cast<const TFormWindow*>(control)->WindowState();
        if (window->shown() && window->windowState == 1) window->iconize();
      }
      break;
    case TSetting::LayeredAlpha:
      if (form && widget->as_window()->shown()) {
        const auto alpha = static_cast<const TFormWindow*>(control)->LayeredAlpha();
        const unsigned long opacity = 0x01010101UL * alpha;
        const Atom atom = XInternAtom(fl_display, "_NET_WM_WINDOW_OPACITY", False);
        XChangeProperty(fl_display, fl_xid(widget->as_window()), atom, XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&opacity), 1);
      }
      break;
    case TSetting::TextAlign:
    case TSetting::VerticalAlign:
    case TSetting::Checked:
    case TSetting::Items:
    case TSetting::ItemIndex:
    case TSetting::Invalidate:
    case TSetting::AutoSize:
      Repaint(control);
      break;
    case TSetting::Align:
    case TSetting::TabStop:
    case TSetting::TabOrder:
    case TSetting::Margin:
    case TSetting::Cursor:
    case TSetting::RoleName:
    case TSetting::HorizontalExtent:
    case TSetting::TabNavigation:
    case TSetting::Focus:
    case TSetting::DragMove:
      break;
  }
}

void TFltkPlatform::ShowForm(TFormWindow* form) {
  auto* window = static_cast<TFormWidget*>(WidgetOf(form));
  if (!window) return;
  Place(form);
  if (window->windowState == 1) {
    window->iconize();
  } else {
    window->show();
  }
  // The frame's buttons: a window without a sizing frame cannot be resized, and only the boxes
  // its styles ask for are offered (Motif window-manager hints, read by most window managers).
  struct {
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
  } hints{3, 0x20 | 0x04, 0x02 | 0x08 | 0x10, 0, 0};  // move, close; border, title, menu
  const std::uint32_t style = form->Style();
  if (style & StyleThickFrame) {
    hints.functions |= 0x02;
    hints.decorations |= 0x04;
  }
  if (style & StyleMinimizeBox) {
    hints.functions |= 0x08;
    hints.decorations |= 0x20;
  }
  if (style & StyleMaximizeBox) {
    hints.functions |= 0x10;
    hints.decorations |= 0x40;
  }
  const Atom atom = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(fl_display, fl_xid(window), atom, atom, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&hints), 5);
  XFlush(fl_display);
}

void TFltkPlatform::FocusMoved(TControl* control) {
  Fl_Widget* widget = WidgetOf(control);
  if (!widget) return;
  Fl::focus(widget);
  widget->handle(FL_FOCUS);
  Repaint(control);
}

void TFltkPlatform::TabKey(bool backwards) {
  TControl* focused = Focused();
  TFormWindow* form = focused ? focused->Form() : (Applet() ? Applet()->MainForm() : nullptr);
  if (form && form->TabNavigation() && (!focused || focused->TabKeyLeaves())) {
    form->Tabulate(backwards);
  } else if (TControl* target = focused ? focused : form) {
    if (target->UserKeyDown(VkTab)) target->UserChar('\t');
  }
}

void TFltkPlatform::RunMessageLoop(TAppletWindow* applet) {
  if (applet->Closed()) return;
  SetLoopRunning(true);
  applet->Handle();
  const std::vector<TControl*> children = applet->Children();
  for (TControl* child : children) {
    if (child->Kind() == TControlKind::Form) static_cast<TFormWindow*>(child)->Reveal();
  }
  while (!quit_) Fl::wait(1e20);
  SetLoopRunning(false);
}

int TFltkPlatform::MessageBox(TControl* owner, const SharedString& text,
                              const SharedString& caption, std::uint32_t style) {
  (void)owner;
  (void)style;
  constexpr int kButtonWidth = 75;
  constexpr int kButtonHeight = 23;
  constexpr int kGap = 14;
  constexpr int kBottom = 11;
  int textWidth = 0;
  int lines = 0;
  const std::string_view all = text.view();
  for (std::size_t start = 0;;) {
    const std::size_t end = all.find('\n', start);
    textWidth = std::max(
        textWidth, fltk::MeasureText(TMessageWindow::Font(), all.substr(start, end - start)).Width);
    ++lines;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const int textHeight = lines * fltk::MeasureText(TMessageWindow::Font(), "X").Height;
  const int w =
      std::max(textWidth + 2 * TMessageWindow::kMargin, kButtonWidth + 2 * TMessageWindow::kMargin);
  const int h = TMessageWindow::kTextTop + textHeight + kGap + kButtonHeight + kBottom;

  Fl_Group::current(nullptr);
  TMessageWindow window(w, h, text.str());
  auto* ok = new TDialogButton((w - kButtonWidth) / 2, h - kBottom - kButtonHeight, kButtonWidth,
                               kButtonHeight, "OK");
  ok->callback([](Fl_Widget* button, void*) { button->window()->hide(); });
  window.end();
  window.copy_label(caption.c_str());
  window.size_range(w, h, w, h);
  window.position((Fl::w() - w) / 2, (Fl::h() - h) / 2);
  window.set_modal();
  window.show();
  while (window.shown() && !quit_) Fl::wait(1e20);
  return MessageBoxOk;
}

TIconHandle TFltkPlatform::LoadIcon(std::string_view name) {
  if (name != "ICON0") return 0;
  if (!icon_) {
    const Fl_Pixmap pixmap(juvcalc_xpm);
    icon_ = std::make_unique<Fl_RGB_Image>(&pixmap);
  }
  return reinterpret_cast<TIconHandle>(icon_.get());
}

std::unique_ptr<TAppletWindow> TFltkPlatform::NewApplet(const SharedString& caption) {
  return std::make_unique<TFltkControl<TAppletWindow>>(*this, caption);
}

std::unique_ptr<TFormWindow> TFltkPlatform::NewForm(TControl* parent, const SharedString& caption) {
  return std::make_unique<TFltkControl<TFormWindow>>(*this, parent, caption);
}

std::unique_ptr<TButtonControl> TFltkPlatform::NewButton(TControl* parent, const SharedString& text,
                                                         std::uint32_t style) {
  return std::make_unique<TFltkControl<TButtonControl>>(*this, parent, text, style);
}

std::unique_ptr<TLabelControl> TFltkPlatform::NewLabel(TControl* parent, const SharedString& text,
                                                       std::uint32_t style) {
  return std::make_unique<TFltkControl<TLabelControl>>(*this, parent, text, style);
}

std::unique_ptr<TEditControl> TFltkPlatform::NewEdit(TControl* parent, std::uint32_t style) {
  return std::make_unique<TFltkEdit>(*this, parent, style);
}

std::unique_ptr<TPanelControl> TFltkPlatform::NewPanel(TControl* parent, const TBevel& bevel) {
  return std::make_unique<TFltkControl<TPanelControl>>(*this, parent, bevel);
}

std::unique_ptr<TRadioBoxControl> TFltkPlatform::NewRadioBox(TControl* parent,
                                                             const SharedString& text,
                                                             std::uint32_t style) {
  return std::make_unique<TFltkControl<TRadioBoxControl>>(*this, parent, text, style);
}

std::unique_ptr<TListBoxControl> TFltkPlatform::NewListBox(TControl* parent, std::uint32_t style) {
  return std::make_unique<TFltkControl<TListBoxControl>>(*this, parent, style);
}

std::unique_ptr<TTooltip> TFltkPlatform::NewTooltip(TControl* control) {
  return std::make_unique<TFltkTooltip>(control);
}

std::unique_ptr<TWindowTimer> TFltkPlatform::NewTimer(std::uint32_t interval) {
  return std::make_unique<TFltkTimer>(interval);
}

}  // namespace juv
