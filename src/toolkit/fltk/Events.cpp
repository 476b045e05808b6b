// FLTK's pointer and key events, turned into the controls' user actions.

#include <FL/Fl.H>

#include <algorithm>

#include "toolkit/fltk/Accessibility.h"
#include "toolkit/fltk/Internal.h"

namespace juv {

using namespace fltk;

namespace {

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

// A key goes to the shortcuts of the control's form before the control sees it, a key of a
// layout that has no virtual key here (0) too, as it begins an input; true when one took it.
bool Shortcut(TControl& control, std::int32_t key) {
  TFormWindow* form = control.Form();
  return form && form->UserShortcut(TKeyPress{key, KeyState() & kKeyModifiers});
}

// The character the key press being handled types, as the keyboard layout makes it (Return's
// "\r", BackSpace's "\b" too); 0 for none, for one beyond ASCII, and with Ctrl or Alt held,
// which make a command of a key rather than a character.
char TypedChar() {
  if ((Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) != 0 || Fl::event_length() != 1) return 0;
  const char typed = Fl::event_text()[0];
  return static_cast<unsigned char>(typed) < 0x80 ? typed : 0;
}

// The widget the last button went down on: a double click to FLTK is one to Windows only when
// both clicks hit the same window.
const Fl_Widget* g_lastPressed = nullptr;

// A visible, active child of `group` lies under the pointer.
bool ChildUnderPointer(Fl_Group& group) {
  for (int i = group.children(); i-- > 0;) {
    Fl_Widget* child = group.child(i);
    if (child->visible() && child->active() && Fl::event_inside(child)) return true;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The pointer

namespace fltk {

void TPointer::Press(const Fl_Widget& widget) {
  const std::uint8_t button = ModelButton(Fl::event_button());
  const TMouseInfo info = Info(widget, button, KeyState() | ButtonFlag(button));
  if (button == MouseLeft) {
    held_ = true;
    inside_ = true;
  }
  const bool again = Fl::event_clicks() > 0 && g_lastPressed == &widget;
  g_lastPressed = &widget;
  if (again) {
    // The model gives the control the focus before the notification.
    control_->UserDblClick(info);
  } else {
    control_->UserMouseDown(info);
  }
}

void TPointer::Drag(const Fl_Widget& widget) {
  inside_ = Fl::event_inside(&widget) != 0;
  control_->UserMouseMove(Info(widget, 0, KeyState()));
}

bool TPointer::Release(const Fl_Widget& widget) {
  const std::uint8_t button = ModelButton(Fl::event_button());
  const bool click = button == MouseLeft && held_ && Fl::event_inside(&widget);
  if (button == MouseLeft) held_ = false;
  control_->UserMouseUp(Info(widget, button, KeyState() & ~ButtonFlag(button)));
  return click;
}

void TPointer::Over(const Fl_Widget& widget) {
  if (!hovering_) {
    hovering_ = true;
    control_->UserMouseEnter();
  }
  control_->UserMouseMove(Info(widget, 0, KeyState()));
}

void TPointer::Gone() {
  if (!hovering_) return;
  hovering_ = false;
  control_->UserMouseLeave();
}

void TPointer::Track(const Fl_Widget& widget) {
  if (Fl::belowmouse() == &widget) {
    Over(widget);
  } else {
    Gone();
  }
}

TMouseInfo TPointer::Info(const Fl_Widget&, std::uint8_t button, std::uint32_t shift) const {
  const TPaintRect client = ClientOnWindow(*control_);
  return TMouseInfo{button, shift,
                    static_cast<std::int16_t>(Scale().Model(Fl::event_x()) - client.Left),
                    static_cast<std::int16_t>(Scale().Model(Fl::event_y()) - client.Top)};
}

// ---------------------------------------------------------------------------------------------
// The controls drawn by this backend

int TControlWidget::handle(int event) {
  switch (event) {
    case FL_PUSH:
      if (ChildUnderPointer(*this)) return Fl_Group::handle(event);
      if (ScrollBarPush()) {
        platform_.Repaint(control_);
        return 1;
      }
      // A list selects before the press is told, as the list box's own processing of the
      // button comes first there: a double click's handler sees the item clicked, and the focus
      // it moves stays moved.
      if (control_->Kind() == TControlKind::ListBox && Fl::event_button() == FL_LEFT_MOUSE) {
        SelectAt(Fl::event_y());
      }
      pointer_.Press(*this);
      platform_.Repaint(control_);
      return 1;
    case FL_DRAG:
      if (thumbHold_ >= 0) {
        const TPaintRect client = ClientOnWindow(*control_);
        static_cast<TListBoxControl*>(control_)->UserDragThumb(Scale().Model(Fl::event_y()) -
                                                               client.Top - thumbHold_);
        return 1;
      }
      pointer_.Drag(*this);
      platform_.Repaint(control_);
      return 1;
    case FL_MOUSEWHEEL:
      if (control_->Kind() != TControlKind::ListBox || Fl::event_dy() == 0) {
        return Fl_Group::handle(event);
      }
      // Three rows a notch, as Windows scrolls by default.
      static_cast<TListBoxControl*>(control_)->UserScroll(3 * Fl::event_dy());
      return 1;
    case FL_RELEASE:
      if (thumbHold_ >= 0) {
        thumbHold_ = -1;
        return 1;
      }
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
      pointer_.Track(*this);
      return 1;
    case FL_LEAVE:
      pointer_.Gone();
      return 1;
    case FL_FOCUS:
      if (platform_.Focused() != control_) return 0;
      // Its focus look depends on FLTK's focus too, which may come after the model's (when the
      // window manager activates the window).
      platform_.Repaint(control_);
      return 1;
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

int TControlWidget::KeyDown() {
  const std::int32_t key = VirtualKeyOf(Fl::event_key());
  if (Shortcut(*control_, key)) return 1;
  if (key == VkTab) {
    platform_.TabKey((Fl::event_state() & FL_SHIFT) != 0);
    return 1;
  }
  // A key of a layout that has no virtual key of its own here (0) may still type a character.
  if (key != 0 && !control_->UserKeyDown(key)) return 1;
  if (key == VkSpace && control_->Pressable()) {
    spaceDown_ = true;
    platform_.Repaint(control_);
  } else if (const char typed = TypedChar(); typed != 0) {
    control_->UserChar(typed);
  }
  return 1;
}

int TControlWidget::KeyUp() {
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

void TControlWidget::SelectAt(int y) {
  auto* list = static_cast<TListBoxControl*>(control_);
  const TPaintRect client = ClientOnWindow(*list);
  const int lineHeight = std::max(MeasureText(list->Font(), "X").Height, 1);
  const int row = Scale().Model(y) - client.Top;
  // Only whole rows are drawn: below the last of them is no item.
  if (row < 0 || row / lineHeight >= list->VisibleRows()) return;
  const int index = list->TopIndex() + row / lineHeight;
  if (index < list->ItemCount()) list->UserSelect(index);
}

bool TControlWidget::ScrollBarPush() {
  if (control_->Kind() != TControlKind::ListBox || Fl::event_button() != FL_LEFT_MOUSE) {
    return false;
  }
  auto* list = static_cast<TListBoxControl*>(control_);
  if (!list->ScrollBarShown() || !list->Enabled()) return false;
  const TPaintRect client = ClientOnWindow(*list);
  const int x = Scale().Model(Fl::event_x()) - client.Left;
  const int y = Scale().Model(Fl::event_y()) - client.Top;
  const TListBoxControl::TScrollBar bar = list->ScrollBarParts();
  if (x < bar.Track.Left || x >= bar.Track.Right) return false;
  // Presses on the bar are no clicks on the list: a press on a row just after one here is no
  // double click.
  Fl::event_clicks(0);
  g_lastPressed = nullptr;
  if (!list->UserScrollBarPress(y) && y >= bar.Thumb.Top && y < bar.Thumb.Bottom) {
    thumbHold_ = y - bar.Thumb.Top;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// The entry field

int TEditWidget::handle(int event) {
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
      if (Shortcut(*control_, key)) return 1;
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
    case FL_PASTE:
      return Paste();
    default:
      return Fl_Input::handle(event);
  }
}

void TEditWidget::Edited(Fl_Widget* widget, void*) {
  auto* self = static_cast<TEditWidget*>(widget);
  self->control_->UserTextChanged(
      std::string_view(self->value(), static_cast<std::size_t>(self->size())));
  AccessibleChanged(self->control_, TSetting::Text);
}

// ---------------------------------------------------------------------------------------------
// Forms

int TFormWidget::handle(int event) {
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
      pointer_.Track(*this);
      return 1;
    case FL_LEAVE:
      pointer_.Gone();
      return Fl_Double_Window::handle(event);
    case FL_FOCUS:
      // Back from another application: the control the model has focused gets the keys.
      if (TControl* focused = platform_.Focused()) {
        if (Fl_Widget* widget = WidgetOf(focused); widget && widget->window() == this) {
          Fl::focus(widget);
          platform_.Repaint(focused);  // in its focused look now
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

int TFormWidget::Key(int event) {
  const std::int32_t key = VirtualKeyOf(Fl::event_key());
  if (key == 0) return 1;
  if (event == FL_KEYUP) {
    form_->UserKeyUp(key);
  } else if (Shortcut(*form_, key)) {
    return 1;
  } else if (key == VkTab) {
    platform_.TabKey((Fl::event_state() & FL_SHIFT) != 0);
  } else {
    form_->UserKeyDown(key);
  }
  return 1;
}

void TFormWidget::CloseBox(Fl_Widget*, void* data) {
  // FLTK also calls a window's callback for Escape; a form is closed only by its close box.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<TFormWidget*>(data)->form_->UserClose();
}

}  // namespace fltk

// ---------------------------------------------------------------------------------------------
// Keys

void TFltkPlatform::TabKey(bool backwards) {
  TControl* focused = Focused();
  TFormWindow* form = focused ? focused->Form() : (Applet() ? Applet()->MainForm() : nullptr);
  if (form && form->TabNavigation() && (!focused || focused->TabKeyLeaves())) {
    form->Tabulate(backwards);
  } else if (TControl* target = focused ? focused : form) {
    if (target->UserKeyDown(VkTab)) target->UserChar('\t');
  }
}

std::int32_t VirtualKeyOf(int key) {
  // FLTK names a character key by the character it types unshifted.
  if (key >= 0 && key < 0x80) return VirtualKeyOfUnshiftedChar(static_cast<char>(key));
  if (key > FL_F && key <= FL_F + 24) return VkF1 + (key - FL_F - 1);
  if (key >= FL_KP + '0' && key <= FL_KP + '9') return VkNumpad0 + (key - FL_KP - '0');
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
      return VkInsert;
    case FL_Home:
      return VkHome;
    case FL_End:
      return VkEnd;
    case FL_Page_Up:
      return VkPageUp;
    case FL_Page_Down:
      return VkPageDown;
    case FL_Left:
      return VkLeft;
    case FL_Up:
      return VkUp;
    case FL_Right:
      return VkRight;
    case FL_Down:
      return VkDown;
    case FL_Shift_L:
    case FL_Shift_R:
      return VkShift;
    case FL_Control_L:
    case FL_Control_R:
      return VkControl;
    case FL_Alt_L:
    case FL_Alt_R:
      return VkAlt;
    case FL_Pause:
      return VkPause;
    case FL_Caps_Lock:
      return VkCapsLock;
    case FL_Print:
      return VkPrintScreen;
    case FL_Meta_L:
      return VkLeftWindows;
    case FL_Meta_R:
      return VkRightWindows;
    case FL_Menu:
      return VkContextMenu;
    case FL_Num_Lock:
      return VkNumLock;
    case FL_Scroll_Lock:
      return VkScrollLock;
    case FL_KP + '*':
      return VkNumpadMultiply;
    case FL_KP + '+':
      return VkNumpadAdd;
    case FL_KP + '-':
      return VkNumpadSubtract;
    case FL_KP + '.':
    case FL_KP + ',':
      return VkNumpadDecimal;
    case FL_KP + '/':
      return VkNumpadDivide;
    default:
      return 0;
  }
}

}  // namespace juv
