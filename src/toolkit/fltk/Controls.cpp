// Making the widgets of the controls, placing them and applying the controls' settings to them.

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

#include "toolkit/Palette.h"
#include "toolkit/PastedText.h"
#include "toolkit/fltk/Accessibility.h"
#include "toolkit/fltk/Internal.h"

namespace juv {

using namespace fltk;

namespace fltk {

namespace {

// Never destroyed, so that it outlives any control, even one destroyed as the program ends.
std::unordered_map<const TControl*, Fl_Widget*>& Widgets() {
  static auto* widgets = new std::unordered_map<const TControl*, Fl_Widget*>;
  return *widgets;
}

// `widget` is the control's from now on; nullptr unties them.
void TieWidget(const TControl* control, Fl_Widget* widget) {
  if (widget) {
    Widgets()[control] = widget;
  } else {
    Widgets().erase(control);
  }
}

}  // namespace

Fl_Widget* WidgetOf(const TControl* control) {
  const auto& widgets = Widgets();
  const auto found = widgets.find(control);
  return found == widgets.end() ? nullptr : found->second;
}

TPaintRect OnWindow(const TControl& control) {
  if (control.Kind() == TControlKind::Form) {
    const TNonClient nc = TopLevelFrame(control.Style(), control.ExStyle());
    return {0, 0, control.Width() - 2 * nc.Frame, control.Height() - 2 * nc.Frame - nc.Caption};
  }
  int x = control.Left();
  int y = control.Top();
  if (const TControl* parent = control.Parent(); parent && WidgetOf(parent)) {
    const TPaintRect client = ClientOnWindow(*parent);
    x += client.Left;
    y += client.Top;
  }
  return {x, y, x + control.Width(), y + control.Height()};
}

TPaintRect ClientOnWindow(const TControl& control) {
  const TPaintRect r = OnWindow(control);
  if (control.Kind() == TControlKind::Form) return r;
  const int frame = FrameWidth(control);
  return {r.Left + frame, r.Top + frame, r.Right - frame, r.Bottom - frame};
}

TControlWidget::TControlWidget(TFltkPlatform& platform, TControl* control)
    : Fl_Group(0, 0, 0, 0), platform_(platform), control_(control), pointer_(control) {
  end();
  resizable(nullptr);
  box(FL_NO_BOX);
}

TControlWidget::~TControlWidget() {
  while (children() > 0) remove(children() - 1);
}

TEditWidget::TEditWidget(TFltkPlatform& platform, TEditControl* control)
    : Fl_Input(0, 0, 0, 0), platform_(platform), control_(control), pointer_(control) {
  when(FL_WHEN_CHANGED);
  callback(&TEditWidget::Edited);
  // FLTK cuts what is typed or pasted at 32,767 bytes by default; the calculator takes a
  // formula of any length, and a cut one would quietly give another result.
  maximum_size(std::numeric_limits<int>::max());
  Refresh();
}

void TEditWidget::Refresh() {
  const TControl& c = *control_;
  box(FrameBox(c));
  color(ResolveColor(BackgroundColor(c)));
  selection_color(ResolveColor(SystemColor(13)));
  textcolor(ResolveColor(TextColor(c)));
  cursor_color(ResolveColor(TextColor(c)));
  type((c.Style() & EditPassword) ? FL_SECRET_INPUT : FL_NORMAL_INPUT);
  fontStale_ = true;
}

void TEditWidget::ShowText(std::string_view text) {
  if (std::string_view(value(), static_cast<std::size_t>(size())) != text) {
    value(text.data(), static_cast<int>(text.size()));
  }
}

int TEditWidget::Paste() {
  // What the field cannot take (an image, a paste into a read-only field) is FLTK's to refuse.
  const char* type = Fl::event_clipboard_type();
  if (readonly() || !Fl::event_text() || (type && std::string_view(type) == Fl::clipboard_image)) {
    return Fl_Input::handle(FL_PASTE);
  }
  const std::optional<std::string> text = control_->TakePaste(
      std::string_view(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
  if (!text || text->empty()) return 1;
  return replace(position(), mark(), text->data(), static_cast<int>(text->size()));
}

TFormWidget::TFormWidget(TFltkPlatform& platform, TFormWindow* form)
    : Fl_Double_Window(1, 1), platform_(platform), form_(form), pointer_(form) {
  end();
  resizable(nullptr);
  box(FL_FLAT_BOX);
  callback(&TFormWidget::CloseBox, this);
}

TFormWidget::~TFormWidget() {
  while (children() > 0) remove(children() - 1);
}

void TFormWidget::resize(int x, int y, int w, int h) {
  const bool sized = w != this->w() || h != this->h();
  Fl_Double_Window::resize(x, y, w, h);
  if (!sized || !shown() || following_) return;
  following_ = true;
  form_->UserResize({Scale().Model(w), Scale().Model(h)});
  following_ = false;
}

}  // namespace fltk

namespace {

// ---------------------------------------------------------------------------------------------
// The controls and tooltips of this backend

template <class Base>
class TFltkControl final : public Base {
 public:
  template <class... Args>
  explicit TFltkControl(TFltkPlatform& platform, Args&&... args)
      : Base(platform, std::forward<Args>(args)...), platform_(platform) {
    widget_ = platform.MakeWidget(this);
    platform.Place(this);
  }
  ~TFltkControl() override {
    AccessibleGone(this);
    platform_.DropWidget(this, widget_);
  }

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
class TFltkEdit final : public TEditControl {
 public:
  TFltkEdit(TFltkPlatform& platform, TControl* parent, std::uint32_t style)
      : TEditControl(platform, parent, style), platform_(platform) {
    widget_ = platform.MakeWidget(this);
    platform.Place(this);
  }
  ~TFltkEdit() override {
    AccessibleGone(this);
    platform_.DropWidget(this, widget_);
  }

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

}  // namespace

// ---------------------------------------------------------------------------------------------
// Widgets made, placed and changed

Fl_Widget* TFltkPlatform::MakeWidget(TControl* control) {
  Fl_Group::current(nullptr);
  Fl_Widget* widget = nullptr;
  switch (control->Kind()) {
    case TControlKind::Applet:
      return nullptr;
    case TControlKind::Form:
      widget = new TFormWidget(*this, static_cast<TFormWindow*>(control));
      // The caption it was created with: a form made while the program runs is titled at once.
      widget->copy_label(control->Text().c_str());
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
  AccessibleChanged(control, TSetting::Parent);
  TieWidget(control, widget);
  return widget;
}

void TFltkPlatform::DropWidget(const TControl* control, Fl_Widget* widget) {
  if (!widget) return;
  TieWidget(control, nullptr);
  if (Fl_Group* parent = widget->parent()) parent->remove(*widget);
  delete widget;
}

void TFltkPlatform::Place(TControl* control) {
  Fl_Widget* widget = WidgetOf(control);
  if (!widget) return;
  if (control->Kind() == TControlKind::Form) {
    auto* window = static_cast<Fl_Window*>(widget);
    const TNonClient nc = TopLevelFrame(control->Style(), control->ExStyle());
    const TPaintRect client = Scale().Px(OnWindow(*control));
    const int w = std::max(client.Right, 1);
    const int h = std::max(client.Bottom, 1);
    // The window grows with the scale where it stands: its place on the screen is the model's.
    if (!static_cast<TFormWidget*>(window)->Following()) {
      window->resize(control->Left() + nc.Frame, control->Top() + nc.Frame + nc.Caption, w, h);
      if (control->Style() & StyleThickFrame) {
        window->size_range(1, 1);
      } else {
        window->size_range(w, h, w, h);
      }
    }
  } else {
    const TPaintRect r = Scale().Px(OnWindow(*control));
    widget->resize(r.Left, r.Top, std::max(r.Right - r.Left, 0), std::max(r.Bottom - r.Top, 0));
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
  AccessibleChanged(control, setting);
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
    case TSetting::ThinBorder:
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
      if (form) widget->color(ResolveColor(BackgroundColor(*control)));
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
    case TSetting::TopIndex:
    case TSetting::Invalidate:
    case TSetting::AutoSize:
      Repaint(control);
      break;
    case TSetting::Selection:
      // Only here does the caret follow the model: the field moves its own caret as the user
      // types, clicks and presses arrow keys, which the model does not follow, so setting it for
      // any other change would take the user's caret back to where the model last put it.
      if (edit) {
        const auto* model = static_cast<const TEditControl*>(control);
        edit->position(static_cast<int>(model->SelStart() + model->SelLength()),
                       static_cast<int>(model->SelStart()));
      }
      break;
    case TSetting::Align:
    case TSetting::TabStop:
    case TSetting::TabOrder:
    case TSetting::Margin:
    case TSetting::Cursor:
    case TSetting::RoleName:
      // The model keeps these; the widget shows nothing of them (Tab is moved by the model,
      // which reads the tab stops and order then, and this backend keeps FLTK's own pointer).
      break;
    case TSetting::HorizontalExtent:
    case TSetting::TabNavigation:
    case TSetting::Focus:
    case TSetting::DragMove:
    case TSetting::AccessibleName:
    case TSetting::AccessibleDescription:
    case TSetting::Announcement:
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

namespace {

// The frame the window manager draws around a window, as it tells it (_NET_FRAME_EXTENTS):
// left, right, top and bottom, in the screen's pixels. None without a window manager, and none
// before the window manager has framed the window.
struct TFrameExtents {
  int Left = 0, Right = 0, Top = 0, Bottom = 0;
};

std::optional<TFrameExtents> FrameExtentsOf(Fl_Window* window) {
  if (!window || !window->shown()) return std::nullopt;
  const Atom atom = XInternAtom(fl_display, "_NET_FRAME_EXTENTS", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(fl_display, fl_xid(window), atom, 0, 4, False, XA_CARDINAL,
                                        &type, &format, &count, &after, &data);
  std::optional<TFrameExtents> extents;
  if (status == Success && type == XA_CARDINAL && format == 32 && count == 4 && data) {
    // Format 32 comes as longs, whatever their width.
    const auto* values = reinterpret_cast<const long*>(data);
    extents = TFrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                            static_cast<int>(values[2]), static_cast<int>(values[3])};
  }
  if (data) XFree(data);
  return extents;
}

// Asks the window manager to activate the window (_NET_ACTIVE_WINDOW, from an application);
// without a window manager nobody listens.
void ActivateWindow(Fl_Window* window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = fl_xid(window);
  event.xclient.message_type = XInternAtom(fl_display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;  // an application's request
  event.xclient.data.l[1] = CurrentTime;
  const Window root = RootWindow(fl_display, fl_screen);
  XSendEvent(fl_display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

// Where the form's client area stands on the screen, and the frame the window manager draws
// around it. A window not shown yet will have its client area where the model's frame would
// leave it: FLTK asks for static gravity, so the window manager puts the client where it was
// asked for and its frame around it; the frame will be as wide as the main form's.
struct TFltkPlatform::TScreenPlace {
  int X = 0, Y = 0, W = 0, H = 0;
  int Left = 0, Right = 0, Top = 0, Bottom = 0;  // the frame
};

TFltkPlatform::TScreenPlace TFltkPlatform::ScreenPlace(TFormWindow& form) {
  auto* window = static_cast<Fl_Window*>(WidgetOf(&form));
  std::optional<TFrameExtents> frame;
  TScreenPlace place;
  if (window && window->shown()) {
    place = {window->x(), window->y(), window->w(), window->h()};
    frame = FrameExtentsOf(window);
  } else {
    const TNonClient nc = TopLevelFrame(form.Style(), form.ExStyle());
    const TPaintRect client = Scale().Px(OnWindow(form));
    place = {form.Left() + nc.Frame, form.Top() + nc.Frame + nc.Caption, client.Right,
             client.Bottom};
    if (TFormWindow* main = Applet() ? Applet()->MainForm() : nullptr) {
      frame = FrameExtentsOf(static_cast<Fl_Window*>(WidgetOf(main)));
    }
  }
  const TFrameExtents f = frame.value_or(TFrameExtents{});
  place.Left = f.Left;
  place.Right = f.Right;
  place.Top = f.Top;
  place.Bottom = f.Bottom;
  return place;
}

TPaintRect TFltkPlatform::OnScreen(TFormWindow& form) {
  const TScreenPlace p = ScreenPlace(form);
  return {p.X - p.Left, p.Y - p.Top, p.X + p.W + p.Right, p.Y + p.H + p.Bottom};
}

void TFltkPlatform::SetOnScreen(TFormWindow& form, const TPaintRect& r) {
  const TScreenPlace p = ScreenPlace(form);
  const TNonClient nc = TopLevelFrame(form.Style(), form.ExStyle());
  // The client area inside the frame, in whole model pixels.
  form.SetLeft(r.Left + p.Left - nc.Frame);
  form.SetTop(r.Top + p.Top - nc.Frame - nc.Caption);
  form.SetWidth(Scale().Model(r.Right - r.Left - p.Left - p.Right) + 2 * nc.Frame);
  form.SetHeight(Scale().Model(r.Bottom - r.Top - p.Top - p.Bottom) + 2 * nc.Frame + nc.Caption);
}

// The screen's work area (_NET_WORKAREA, read by FLTK) around the form's middle.
TPaintRect TFltkPlatform::WorkArea(TFormWindow& form) {
  const TPaintRect at = OnScreen(form);
  int x = 0, y = 0, w = 0, h = 0;
  Fl::screen_work_area(x, y, w, h, (at.Left + at.Right) / 2, (at.Top + at.Bottom) / 2);
  return {x, y, x + w, y + h};
}

void TFltkPlatform::FocusMoved(TControl* control) {
  AccessibleFocusMoved(control);
  Fl_Widget* widget = WidgetOf(control);
  if (!widget) return;
  // Into another of the program's windows (the history window's recall into the calculator):
  // the window manager is asked to activate that window, so that it gets the keys and shows
  // active.
  const Fl_Widget* before = Fl::focus();
  Fl_Window* window = widget->as_window() ? widget->as_window() : widget->window();
  if (window && window->shown() && before && before->window() && before->window() != window &&
      before != window) {
    ActivateWindow(window);
  }
  Fl::focus(widget);
  widget->handle(FL_FOCUS);
  Repaint(control);
}

// ---------------------------------------------------------------------------------------------
// The factory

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

}  // namespace juv
