// The ATK objects behind the controls (AccessibilityObjects.h). A control's object answers from
// the control's model on every call, so a client always reads what the user would see; what it
// asks to change runs later from FLTK's loop (Defer), through the path the user's own action
// takes.

#include "toolkit/fltk/AccessibilityObjects.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <memory>

#include "toolkit/Form.h"
#include "toolkit/fltk/Internal.h"

namespace juv::fltk {

namespace {

// ---------------------------------------------------------------------------------------------
// Text measured in characters, as clients count, over the model's UTF-8 bytes

bool Continuation(char c) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits decide: the bytes of "é",
  // C3 A9, give C0 (a character starts) and 80 (it goes on).
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts the bytes that start a character among the first `bytes`. In "é1" (three bytes) offset 3
// gives 2, and offset 1, inside the "é", gives 1. An offset past the end counts the whole text.
int CharsIn(std::string_view text, std::size_t bytes) {
  bytes = std::min(bytes, text.size());
  return static_cast<int>(std::count_if(text.begin(),
                                        text.begin() + static_cast<std::ptrdiff_t>(bytes),
                                        [](char c) { return !Continuation(c); }));
}

// The inverse of CharsIn: the byte at which character number `chars` starts. In "é1", 1 gives byte
// 2, since the continuation byte at 1 is skipped. Negative numbers give 0 and numbers past the end
// give the size, so the result can be passed to substr as it is.
std::size_t ByteAt(std::string_view text, int chars) {
  if (chars <= 0) return 0;
  int seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Continuation(text[i])) continue;
    if (seen++ == chars) return i;
  }
  return text.size();
}

// Characters [start, end) of the text (end -1: to its end), as a new string for the client.
gchar* Slice(std::string_view text, int start, int end) {
  const std::size_t from = ByteAt(text, start);
  // A range whose end lies before its start becomes empty here; without the max, the unsigned
  // length to - from would wrap round to a huge one.
  const std::size_t to = end < 0 ? text.size() : std::max(ByteAt(text, end), from);
  // The client frees the copy with g_free, so it has to come from GLib's allocator.
  return g_strdup(Utf8(text.substr(from, to - from)).c_str());
}

using TObjectRef = std::shared_ptr<AtkObject>;
// Keeps the accessible object alive until a deferred action has run; copies of the lambda share
// this one reference. It does not keep the control alive, so each deferred action asks ControlOf
// again and does nothing on null.
TObjectRef Hold(AtkObject* object) {
  g_object_ref(object);
  return TObjectRef(object, [](AtkObject* o) { g_object_unref(o); });
}

// ---------------------------------------------------------------------------------------------
// The object of a control

struct JuvAccessible {
  // Must stay the first field: GObject treats a pointer to this struct as a pointer to its parent
  // type.
  AtkObject parent;
  // Not owned. Set by NewControlAccessible and nulled by DetachAccessible; clients may hold the
  // object for longer than the control lives, so code that reads this has to expect null.
  TControl* control;
  // Owned, as are the strings below. They are pointers because GObject allocates the struct as raw
  // memory and runs no C++ constructors or destructors; init creates them and finalize deletes
  // them.
  TReported* reported;
  std::string* name;  // what get_name and get_description last handed out
  std::string* description;
};
struct JuvAccessibleClass {
  AtkObjectClass parent_class;
};

void juv_accessible_component_init(AtkComponentIface* iface);

// The macro writes juv_accessible_get_type and juv_accessible_parent_class, and finds
// juv_accessible_init and juv_accessible_class_init by their names, so the prefix must stay the
// same in all of them. The other types below follow the same pattern.
G_DEFINE_TYPE_WITH_CODE(JuvAccessible, juv_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, juv_accessible_component_init))

JuvAccessible* Juv(gpointer object) {
  // The test also accepts derived types, so frames, buttons, labels, entries and lists pass, while
  // items, notifications and the root give null.
  return G_TYPE_CHECK_INSTANCE_TYPE(object, juv_accessible_get_type())
             ? reinterpret_cast<JuvAccessible*>(object)
             : nullptr;
}

// Null has two causes that callers treat alike: the object does not stand for a control, or its
// control has been detached.
TControl* Control(gpointer object) {
  JuvAccessible* self = Juv(object);
  return self ? self->control : nullptr;
}

// Runs inside g_object_new, before NewControlAccessible can store the control, so the object
// briefly exists with a null one.
void juv_accessible_init(JuvAccessible* self) {
  self->control = nullptr;
  self->reported = new TReported;
  self->name = new std::string;
  self->description = new std::string;
}

void juv_accessible_finalize(GObject* object) {
  JuvAccessible* self = Juv(object);
  // Each entry holds a reference of its own, taken in Remember or in Notify.
  for (AtkObject* child : self->reported->Children) g_object_unref(child);
  // Items hold the reference they were created with. Slots nobody asked for are null, because
  // ItemAccessible fills the vector on demand.
  for (AtkObject* item : self->reported->Items) {
    if (item) g_object_unref(item);
  }
  // This is the notification's creation reference; if it was also entered in Children, that second
  // reference was released by the loop above.
  if (self->reported->Notification) g_object_unref(self->reported->Notification);
  delete self->reported;
  delete self->name;
  delete self->description;
  // The parent's finalize has to come last, as it takes down the AtkObject part of the same
  // instance.
  G_OBJECT_CLASS(juv_accessible_parent_class)->finalize(object);
}

// ATK callers do not free the name, so it lives in the object: the pointer stays valid until the
// next call for the name or until the object is finalized.
const gchar* juv_accessible_get_name(AtkObject* object) {
  JuvAccessible* self = Juv(object);
  if (!self->control) return nullptr;
  *self->name = Utf8(self->control->AccessibleName().view());
  return self->name->c_str();
}

// Works as get_name does, with a string of its own, so that asking for one does not invalidate the
// other.
const gchar* juv_accessible_get_description(AtkObject* object) {
  JuvAccessible* self = Juv(object);
  if (!self->control) return nullptr;
  *self->description = Utf8(self->control->AccessibleDescription().view());
  return self->description->c_str();
}

AtkObject* juv_accessible_get_parent(AtkObject* object) {
  TControl* control = Control(object);
  if (!control) return nullptr;
  // A form hangs under the application object whatever its own Parent() is; juv_root_get_name uses
  // that parent just for the application's name.
  if (control->Kind() == TControlKind::Form) return RootAccessible();
  return control->Parent() ? AccessibleOf(control->Parent()) : nullptr;
}

AtkRole juv_accessible_get_role(AtkObject* object) {
  TControl* control = Control(object);
  if (!control) return ATK_ROLE_INVALID;
  switch (control->AccessibleRole()) {
    case TAccessibleRole::Frame:
      return ATK_ROLE_FRAME;
    case TAccessibleRole::PushButton:
      return ATK_ROLE_PUSH_BUTTON;
    case TAccessibleRole::Label:
      return ATK_ROLE_LABEL;
    case TAccessibleRole::Entry:
      return ATK_ROLE_ENTRY;
    case TAccessibleRole::RadioButton:
      return ATK_ROLE_RADIO_BUTTON;
    case TAccessibleRole::List:
      return ATK_ROLE_LIST;
    // A hidden control that is asked for its role all the same gets the answer a detached one
    // gets.
    case TAccessibleRole::Hidden:
      break;
  }
  return ATK_ROLE_INVALID;
}

// The children as a client sees them now: a control's exposed children, then a frame's
// notification; a list's are its items.
std::vector<AtkObject*> Children(AtkObject* object) {
  std::vector<AtkObject*> children;
  TControl* control = Control(object);
  // A list answers for its items in get_n_children and ref_child instead, so that counting them
  // need not create an object for each.
  if (!control || control->Kind() == TControlKind::ListBox) return children;
  // The pointers in the result are borrowed: whoever hands one to a client or stores it adds a
  // reference.
  for (TControl* child : ExposedChildren(control)) children.push_back(AccessibleOf(child));
  // The notification goes last, so the controls keep their indexes when it appears, and Notify can
  // report it at the end.
  if (AtkObject* note = Juv(object)->reported->Notification) children.push_back(note);
  return children;
}

// Records, once, the children as they were when a client first asked for them. From then on
// ChildrenKnown tells Notify that a new child has to be announced; before that nobody has a list
// that could be out of date.
void Remember(AtkObject* object) {
  TReported* reported = Juv(object)->reported;
  if (reported->ChildrenKnown) return;
  reported->ChildrenKnown = true;
  reported->Children = Children(object);
  // The record needs its own references, since the objects in it may otherwise go away while it
  // still names them.
  for (AtkObject* child : reported->Children) g_object_ref(child);
}

gint juv_accessible_get_n_children(AtkObject* object) {
  TControl* control = Control(object);
  if (control && control->Kind() == TControlKind::ListBox) {
    // The count comes straight from the model, so a long list costs no objects until its items are
    // asked for.
    return static_cast<TListBoxControl*>(control)->ItemCount();
  }
  Remember(object);
  return static_cast<gint>(Children(object).size());
}

AtkObject* juv_accessible_ref_child(AtkObject* object, gint index) {
  TControl* control = Control(object);
  if (control && control->Kind() == TControlKind::ListBox) {
    // ItemAccessible lends its pointer, while ref_child has to give the client a reference of its
    // own.
    AtkObject* item = ItemAccessible(object, index);
    return item ? ATK_OBJECT(g_object_ref(item)) : nullptr;
  }
  Remember(object);
  const std::vector<AtkObject*> children = Children(object);
  // The list may have shrunk since the client counted, so an index out of range is an ordinary
  // case and gives null.
  if (index < 0 || static_cast<std::size_t>(index) >= children.size()) return nullptr;
  return ATK_OBJECT(g_object_ref(children[static_cast<std::size_t>(index)]));
}

// Gives -1 for an object that is not among the children, which is also ATK's answer for no index.
gint IndexIn(const std::vector<AtkObject*>& children, AtkObject* object) {
  const auto it = std::find(children.begin(), children.end(), object);
  return it == children.end() ? -1 : static_cast<gint>(it - children.begin());
}

gint juv_accessible_get_index_in_parent(AtkObject* object) {
  TControl* control = Control(object);
  if (!control) return -1;
  // Forms are counted in the same ShownForms list that the root's ref_child indexes, so the two
  // agree; a form that is not shown has index -1.
  if (control->Kind() == TControlKind::Form) {
    const std::vector<TControl*> forms = ShownForms();
    const auto it = std::find(forms.begin(), forms.end(), control);
    return it == forms.end() ? -1 : static_cast<gint>(it - forms.begin());
  }
  // A control that its parent does not expose is missing from Children and so gets -1.
  AtkObject* parent = juv_accessible_get_parent(object);
  return parent ? IndexIn(Children(parent), object) : -1;
}

// Bit n of the mask stands for the ATK state with the value n, the layout StatesOf builds: a mask
// with bits 3 and 5 set yields the states numbered 3 and 5. The caller owns the new set.
AtkStateSet* StateSet(std::uint64_t states) {
  AtkStateSet* set = atk_state_set_new();
  for (int state = 0; state < ATK_STATE_LAST_DEFINED; ++state) {
    if (states & (std::uint64_t{1} << state)) {
      atk_state_set_add_state(set, static_cast<AtkStateType>(state));
    }
  }
  return set;
}

AtkStateSet* juv_accessible_ref_state_set(AtkObject* object) {
  return StateSet(StatesOf(object));
}

void juv_accessible_class_init(JuvAccessibleClass* klass) {
  // Derived classes start with a copy of this table, which is why their own class_init functions
  // can be empty and still give names, roles and children.
  G_OBJECT_CLASS(klass)->finalize = juv_accessible_finalize;
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = juv_accessible_get_name;
  atk->get_description = juv_accessible_get_description;
  atk->get_parent = juv_accessible_get_parent;
  atk->get_role = juv_accessible_get_role;
  atk->get_n_children = juv_accessible_get_n_children;
  atk->ref_child = juv_accessible_ref_child;
  atk->get_index_in_parent = juv_accessible_get_index_in_parent;
  atk->ref_state_set = juv_accessible_ref_state_set;
}

// Where the control stands, in screen pixels at the backend's scale: a frame with the window
// frame its styles give it around the window, any other control by its widget.
void juv_accessible_get_extents(AtkComponent* component, gint* x, gint* y, gint* width,
                                gint* height, AtkCoordType coords) {
  *x = *y = *width = *height = -1;
  // The -1 values set above remain the answer when the control is detached or has no widget.
  TControl* control = Control(component);
  Fl_Widget* widget = control ? WidgetOf(control) : nullptr;
  if (!widget) return;
  if (Fl_Window* window = widget->as_window()) {
    // FLTK's position and size cover the inside of the window, so the frame is added around it.
    // With Frame 4 and Caption 20, a 200 by 100 window at (50, 60) is reported as 208 by 128 at
    // (46, 36).
    const TNonClient nc = TopLevelFrame(control->Style(), control->ExStyle());
    *width = window->w() + 2 * nc.Frame;
    *height = window->h() + 2 * nc.Frame + nc.Caption;
    *x = coords == ATK_XY_SCREEN ? window->x() - nc.Frame : 0;
    *y = coords == ATK_XY_SCREEN ? window->y() - nc.Frame - nc.Caption : 0;
    return;
  }
  *width = widget->w();
  *height = widget->h();
  *x = widget->x();
  *y = widget->y();
  // FLTK gives a widget's position relative to the window that holds it, so screen coordinates
  // need that window's place on the screen added.
  if (coords == ATK_XY_SCREEN) {
    if (Fl_Window* window = widget->window()) {
      *x += window->x_root();
      *y += window->y_root();
    }
  } else if (coords == ATK_XY_PARENT) {
    // The position relative to the parent is the difference of two positions in the same window: a
    // child at x 30 in a panel at x 20 stands at 10. If the parent is the window itself, the
    // child's position is already relative to it and nothing is subtracted.
    const TControl* parent = control->Parent();
    Fl_Widget* outer = parent ? WidgetOf(parent) : nullptr;
    if (outer && !outer->as_window()) {
      *x -= outer->x();
      *y -= outer->y();
    }
  }
}

AtkLayer juv_accessible_get_layer(AtkComponent* component) {
  TControl* control = Control(component);
  return control && control->Kind() == TControlKind::Form ? ATK_LAYER_WINDOW : ATK_LAYER_WIDGET;
}

gboolean juv_accessible_grab_focus(AtkComponent* component) {
  TControl* control = Control(component);
  // TRUE means that the request was accepted and queued, not that the focus has moved.
  if (!control || !(control->AccessibleStates() & AccessibleFocusable)) return FALSE;
  Defer([object = Hold(ATK_OBJECT(component))] {
    // The control may have been detached, disabled or hidden between the client's call and this
    // run, so everything is tested again.
    TControl* target = ControlOf(object.get());
    if (target && target->Enabled() && target->VisibleTree()) target->SetFocus();
  });
  return TRUE;
}

void juv_accessible_component_init(AtkComponentIface* iface) {
  iface->get_extents = juv_accessible_get_extents;
  iface->get_layer = juv_accessible_get_layer;
  iface->grab_focus = juv_accessible_grab_focus;
}

// ---------------------------------------------------------------------------------------------
// Kinds of control: each adds the interfaces of what the user can do with it

struct JuvFrame {
  // The derived structs add no fields, but each must begin with the JuvAccessible it extends, so
  // that Juv can read any of them.
  JuvAccessible parent;
};
struct JuvFrameClass {
  JuvAccessibleClass parent_class;
};
// ATK's window interface consists of signals and has no functions to fill in; implementing it is
// what allows them to be emitted on a frame.
void juv_frame_window_init(AtkWindowIface*) {}
G_DEFINE_TYPE_WITH_CODE(JuvFrame, juv_frame, juv_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_WINDOW, juv_frame_window_init))
void juv_frame_init(JuvFrame*) {}
void juv_frame_class_init(JuvFrameClass*) {}

// Buttons and radio buttons: the one action "click" is the mouse click's path.
struct JuvButton {
  JuvAccessible parent;
};
struct JuvButtonClass {
  JuvAccessibleClass parent_class;
};
void juv_button_action_init(AtkActionIface* iface);
G_DEFINE_TYPE_WITH_CODE(JuvButton, juv_button, juv_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, juv_button_action_init))
void juv_button_init(JuvButton*) {}
void juv_button_class_init(JuvButtonClass*) {}

gboolean juv_button_do_action(AtkAction* action, gint index) {
  // Index 0 is the one action there is; a detached button is refused at once instead of queueing a
  // click that would find no control.
  if (index != 0 || !Control(action)) return FALSE;
  Defer([object = Hold(ATK_OBJECT(action))] {
    // Asked again when the click runs, because the button may have gone in the meantime.
    if (TControl* control = ControlOf(object.get())) control->UserClick();
  });
  return TRUE;
}
gint juv_button_get_n_actions(AtkAction*) {
  return 1;
}
const gchar* juv_button_get_name(AtkAction*, gint index) {
  return index == 0 ? "click" : nullptr;
}
const gchar* juv_button_get_description(AtkAction* action, gint index) {
  // Shares the string of the object's description, so a later call for either replaces what the
  // earlier one returned.
  return index == 0 ? juv_accessible_get_description(ATK_OBJECT(action)) : nullptr;
}

void juv_button_action_init(AtkActionIface* iface) {
  iface->do_action = juv_button_do_action;
  iface->get_n_actions = juv_button_get_n_actions;
  iface->get_name = juv_button_get_name;
  iface->get_description = juv_button_get_description;
}

// The text of labels, panels and the entry field.
std::string TextOf(AtkText* text) {
  // A detached control reads as empty text, so the functions below need no check of their own:
  // counts become 0 and slices empty.
  TControl* control = Control(text);
  return control ? control->AccessibleText() : std::string();
}

// The entry field's caret and selection in bytes (the caret first); labels have neither.
std::pair<int, int> CaretAndMark(AtkText* text) {
  // The position comes from the FLTK widget itself, not the model. The cast gives null when there
  // is no widget or it is not an Fl_Input.
  TControl* control = Control(text);
  const auto* input = control && control->Kind() == TControlKind::Edit
                          ? dynamic_cast<const Fl_Input*>(WidgetOf(control))
                          : nullptr;
  // Equal values mean no selection, so (0, 0) makes a label read as having its caret at the start
  // and nothing selected.
  return input ? std::pair{input->position(), input->mark()} : std::pair{0, 0};
}

gchar* juv_text_get_text(AtkText* text, gint start, gint end) {
  return Slice(TextOf(text), start, end);
}

gint juv_text_get_character_count(AtkText* text) {
  const std::string content = TextOf(text);
  return CharsIn(content, content.size());
}

gunichar juv_text_get_character_at_offset(AtkText* text, gint offset) {
  // g_utf8_get_char is undefined on malformed bytes, so the text is made valid before it is
  // measured and read.
  const std::string content = Utf8(TextOf(text));
  const std::size_t at = ByteAt(content, offset);
  // An offset at or past the end gives 0, which stands for no character.
  return at < content.size() ? g_utf8_get_char(content.c_str() + at) : 0;
}

gint juv_text_get_caret_offset(AtkText* text) {
  // FLTK counts the caret in bytes and clients in characters: after "é1" the caret is at byte 3
  // and is reported as 2.
  return CharsIn(TextOf(text), static_cast<std::size_t>(CaretAndMark(text).first));
}

gchar* juv_text_get_string_at_offset(AtkText* text, gint offset, AtkTextGranularity granularity,
                                     gint* start, gint* end) {
  const std::string content = TextOf(text);
  const int count = CharsIn(content, content.size());
  // From here on the offset lies in the text or just behind its last character. The range set
  // next, the whole text, is what any granularity other than character and word returns.
  offset = std::clamp(offset, 0, count);
  *start = 0;
  *end = count;
  if (granularity == ATK_TEXT_GRANULARITY_CHAR) {
    *start = offset;
    *end = std::min(offset + 1, count);
  } else if (granularity == ATK_TEXT_GRANULARITY_WORD) {
    // A word runs from its first character to the next word's, the blanks after it included.
    auto blank = [&content](int i) {
      // At the end of the text ByteAt returns the size, so that position counts as not blank and
      // nothing is read beyond the text.
      const std::size_t at = ByteAt(content, i);
      return at < content.size() && content[at] == ' ';
    };
    // Goes back to a place where a blank is followed by a non-blank, or to the start. In "12 + 3",
    // offset 3 stays at 3, while offset 2, the blank after "12", goes back to 0.
    int from = offset;
    while (from > 0 && !(blank(from - 1) && !blank(from))) --from;
    // Goes over the rest of the word and then the blanks behind it. In "12 + 3", offset 3 ends at
    // 5 and gives "+ "; offset 2 is already on a blank, so just the second loop moves, to 3, and
    // gives "12 ".
    int to = offset;
    while (to < count && !blank(to)) ++to;
    while (to < count && blank(to)) ++to;
    *start = from;
    *end = to;
  }
  return Slice(content, *start, *end);
}

// The older call by boundaries, which AT-SPI's GetTextAtOffset makes and which Orca reads the
// line at the caret with: ATK does not fall back on the granularities for it, and without it
// Orca reads every line as blank (a formula recalled by Up, say). Every text here is one line
// and one sentence.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS
gchar* juv_text_get_text_at_offset(AtkText* text, gint offset, AtkTextBoundary boundary,
                                   gint* start, gint* end) {
  // Boundaries not named below keep this value, for which juv_text_get_string_at_offset returns
  // the whole text.
  AtkTextGranularity granularity = ATK_TEXT_GRANULARITY_LINE;
  if (boundary == ATK_TEXT_BOUNDARY_CHAR) {
    granularity = ATK_TEXT_GRANULARITY_CHAR;
  } else if (boundary == ATK_TEXT_BOUNDARY_WORD_START || boundary == ATK_TEXT_BOUNDARY_WORD_END) {
    granularity = ATK_TEXT_GRANULARITY_WORD;
  }
  return juv_text_get_string_at_offset(text, offset, granularity, start, end);
}
G_GNUC_END_IGNORE_DEPRECATIONS

// The whole text is one run without attributes of its own. Orca reads a line run by run, so a
// run that covered nothing would leave the line unsaid.
AtkAttributeSet* juv_text_get_run_attributes(AtkText* text, gint, gint* start, gint* end) {
  *start = 0;
  *end = juv_text_get_character_count(text);
  // An ATK attribute set is a linked list, so null is the empty set and leaves the client nothing
  // to free.
  return nullptr;
}

gint juv_text_get_n_selections(AtkText* text) {
  const auto [caret, mark] = CaretAndMark(text);
  // The field has one caret and one mark, so there is at most one selection; when the two coincide
  // there is just a caret.
  return caret != mark ? 1 : 0;
}

gchar* juv_text_get_selection(AtkText* text, gint index, gint* start, gint* end) {
  const auto [caret, mark] = CaretAndMark(text);
  // The two outputs are set even when there is nothing to return, so that the client does not read
  // uninitialized values.
  if (index != 0 || caret == mark) {
    *start = *end = 0;
    return nullptr;
  }
  // The caret may stand on either side of the mark, depending on the direction of selecting, so
  // the smaller offset becomes the start: caret 2 and mark 5 give the same range as caret 5 and
  // mark 2.
  const std::string content = TextOf(text);
  *start = CharsIn(content, static_cast<std::size_t>(std::min(caret, mark)));
  *end = CharsIn(content, static_cast<std::size_t>(std::max(caret, mark)));
  return Slice(content, *start, *end);
}

// The entry field's selection moves as the model's SetSelection moves it.
gboolean Select(AtkText* text, gint start, gint end) {
  TControl* control = Control(text);
  // Labels share this text interface, so the functions that move the caret or the selection come
  // here for them too and are refused.
  if (!control || control->Kind() != TControlKind::Edit) return FALSE;
  Defer([object = Hold(ATK_OBJECT(text)), start, end] {
    // The cast relies on the check above: an object's control is set once and after that can just
    // become null, so it is still the edit control or nothing.
    auto* edit = static_cast<TEditControl*>(ControlOf(object.get()));
    if (!edit) return;
    // Characters are turned into bytes here and not when the client called, because the text may
    // have changed since then and old byte offsets could split a character.
    const std::string content = edit->Text().str();
    const std::size_t from = ByteAt(content, std::min(start, end));
    const std::size_t to = ByteAt(content, std::max(start, end));
    // Takes a start and a length in bytes. An empty range, which is what setting the caret sends,
    // leaves just a caret.
    edit->SetSelection(from, to - from);
  });
  return TRUE;
}

gboolean juv_text_set_caret_offset(AtkText* text, gint offset) {
  return Select(text, offset, offset);
}
gboolean juv_text_add_selection(AtkText* text, gint start, gint end) {
  // The field holds a single selection, so adding one goes the same way as setting it.
  return Select(text, start, end);
}
gboolean juv_text_set_selection(AtkText* text, gint index, gint start, gint end) {
  return index == 0 && Select(text, start, end);
}
gboolean juv_text_remove_selection(AtkText* text, gint index) {
  if (index != 0) return FALSE;
  // Removing the selection means collapsing it to the caret, at the character where the caret
  // stands when the client calls.
  const gint caret = juv_text_get_caret_offset(text);
  return Select(text, caret, caret);
}

// One table for labels and the entry field; functions that make sense just for the entry check the
// control's kind themselves.
void juv_text_init(AtkTextIface* iface) {
  iface->get_text = juv_text_get_text;
  iface->get_character_count = juv_text_get_character_count;
  iface->get_character_at_offset = juv_text_get_character_at_offset;
  iface->get_caret_offset = juv_text_get_caret_offset;
  iface->get_string_at_offset = juv_text_get_string_at_offset;
  iface->get_text_at_offset = juv_text_get_text_at_offset;
  iface->get_run_attributes = juv_text_get_run_attributes;
  iface->get_n_selections = juv_text_get_n_selections;
  iface->get_selection = juv_text_get_selection;
  iface->set_caret_offset = juv_text_set_caret_offset;
  iface->add_selection = juv_text_add_selection;
  iface->set_selection = juv_text_set_selection;
  iface->remove_selection = juv_text_remove_selection;
}

struct JuvLabel {
  JuvAccessible parent;
};
struct JuvLabelClass {
  JuvAccessibleClass parent_class;
};
G_DEFINE_TYPE_WITH_CODE(JuvLabel, juv_label, juv_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, juv_text_init))
void juv_label_init(JuvLabel*) {}
void juv_label_class_init(JuvLabelClass*) {}

// The entry field: edited through FLTK's own input, whose change runs the model's change
// notification exactly as typing does.
struct JuvEntry {
  JuvAccessible parent;
};
struct JuvEntryClass {
  JuvAccessibleClass parent_class;
};
void juv_entry_editable_init(AtkEditableTextIface* iface);
// Reading goes through the same text functions as for labels; the editable interface adds the
// changes to the content.
G_DEFINE_TYPE_WITH_CODE(JuvEntry, juv_entry, juv_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, juv_text_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_EDITABLE_TEXT, juv_entry_editable_init))
void juv_entry_init(JuvEntry*) {}
void juv_entry_class_init(JuvEntryClass*) {}

// Replaces characters [start, end) (end -1: to the end) of the entry field by `with`.
void Edit(AtkEditableText* text, gint start, gint end, std::string with) {
  if (!Control(text)) return;
  // The offsets travel as characters and the new text as a copy, since the client's string need
  // not outlive its call.
  Defer([object = Hold(ATK_OBJECT(text)), start, end, with = std::move(with)] {
    TControl* control = ControlOf(object.get());
    auto* input = control ? dynamic_cast<Fl_Input*>(WidgetOf(control)) : nullptr;
    // These ATK functions return nothing, so an edit of a disabled or vanished field is dropped
    // without an answer.
    if (!input || !control->Enabled()) return;
    // The view points into FLTK's buffer, which replace may change or move, so both byte offsets
    // are worked out before it is called.
    const std::string_view content(input->value(), static_cast<std::size_t>(input->size()));
    const std::size_t from = ByteAt(content, start);
    // An end before the start becomes an insertion at the start. With "12+3", start 2, end 3 and
    // the text "-", bytes 2 to 3 are replaced and "12-3" results.
    const std::size_t to = end < 0 ? content.size() : std::max(ByteAt(content, end), from);
    input->replace(static_cast<int>(from), static_cast<int>(to), with.data(),
                   static_cast<int>(with.size()));
  });
}

void juv_entry_set_text_contents(AtkEditableText* text, const gchar* contents) {
  // A null text is taken as empty and clears the field; std::string could not be built from null.
  Edit(text, 0, -1, contents ? contents : "");
}

void juv_entry_insert_text(AtkEditableText* text, const gchar* string, gint length,
                           gint* position) {
  if (!string || !position) return;
  // ATK gives the length in bytes, and a negative one means that the string ends at its
  // terminating zero.
  const std::string with =
      length < 0 ? std::string(string) : std::string(string, static_cast<std::size_t>(length));
  // With start and end equal nothing is replaced, so this is a pure insertion. The position is
  // then advanced in characters, not bytes: "é1" inserted at 4 moves it to 6, at once, although
  // the edit itself is still queued.
  Edit(text, *position, *position, with);
  *position += CharsIn(with, with.size());
}

void juv_entry_delete_text(AtkEditableText* text, gint start, gint end) {
  Edit(text, start, end, std::string());
}

void juv_entry_editable_init(AtkEditableTextIface* iface) {
  iface->set_text_contents = juv_entry_set_text_contents;
  iface->insert_text = juv_entry_insert_text;
  iface->delete_text = juv_entry_delete_text;
}

// The list: its items are its children, and selecting one is the user's selection.
struct JuvList {
  JuvAccessible parent;
};
struct JuvListClass {
  JuvAccessibleClass parent_class;
};
void juv_list_selection_init(AtkSelectionIface* iface);
G_DEFINE_TYPE_WITH_CODE(JuvList, juv_list, juv_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, juv_list_selection_init))
void juv_list_init(JuvList*) {}
void juv_list_class_init(JuvListClass*) {}

// Tests the kind as well, so the static_cast is made just for a control that is a list box.
TListBoxControl* ListOf(gpointer object) {
  TControl* control = Control(object);
  return control && control->Kind() == TControlKind::ListBox
             ? static_cast<TListBoxControl*>(control)
             : nullptr;
}

gboolean juv_list_add_selection(AtkSelection* selection, gint index) {
  TListBoxControl* list = ListOf(selection);
  // Checked now so that the client gets an honest answer, and again when the action runs, because
  // the items may have been replaced by then.
  if (!list || index < 0 || index >= list->ItemCount()) return FALSE;
  Defer([object = Hold(ATK_OBJECT(selection)), index] {
    auto* target = static_cast<TListBoxControl*>(ControlOf(object.get()));
    if (target && index < target->ItemCount()) target->UserSelect(index);
  });
  return TRUE;
}
AtkObject* juv_list_ref_selection(AtkSelection* selection, gint index) {
  TListBoxControl* list = ListOf(selection);
  // The list has a single selected item, so 0 is the one valid index into the selection; it is not
  // an index into the items. A negative ItemIndex means that nothing is selected.
  if (!list || index != 0 || list->ItemIndex() < 0) return nullptr;
  AtkObject* item = ItemAccessible(ATK_OBJECT(selection), list->ItemIndex());
  return item ? ATK_OBJECT(g_object_ref(item)) : nullptr;
}
gint juv_list_get_selection_count(AtkSelection* selection) {
  TListBoxControl* list = ListOf(selection);
  return list && list->ItemIndex() >= 0 ? 1 : 0;
}
gboolean juv_list_is_child_selected(AtkSelection* selection, gint index) {
  TListBoxControl* list = ListOf(selection);
  // Without the test for a negative index, -1 would match an ItemIndex of -1 and be reported as
  // selected.
  return list && index >= 0 && list->ItemIndex() == index;
}

void juv_list_selection_init(AtkSelectionIface* iface) {
  iface->add_selection = juv_list_add_selection;
  iface->ref_selection = juv_list_ref_selection;
  iface->get_selection_count = juv_list_get_selection_count;
  iface->is_child_selected = juv_list_is_child_selected;
}

// ---------------------------------------------------------------------------------------------
// A list's item

struct JuvItem {
  AtkObject parent;
  // Holds no reference, so an item does not keep its list alive; DropItems and DetachAccessible
  // therefore have to clear it.
  AtkObject* list;  // null once the list's items were replaced or the list is gone
  // Fixed when the item is created. It names a place, not a text, so the items must be dropped
  // when the list's contents are replaced.
  gint index;
  std::string* name;
};
struct JuvItemClass {
  AtkObjectClass parent_class;
};
G_DEFINE_TYPE(JuvItem, juv_item, ATK_TYPE_OBJECT)

JuvItem* Item(gpointer object) {
  // Unlike Juv this does not test the type, so it may be used just on objects known to be items.
  return reinterpret_cast<JuvItem*>(object);
}

void juv_item_init(JuvItem* self) {
  self->list = nullptr;
  self->index = 0;
  self->name = new std::string;
}
void juv_item_finalize(GObject* object) {
  delete Item(object)->name;
  G_OBJECT_CLASS(juv_item_parent_class)->finalize(object);
}
// Every answer of an item goes through this check. It also covers the time between the model
// losing rows and DropItems: item 4 of a list that now has 3 rows gives null and reads as gone.
TListBoxControl* ItemList(AtkObject* object) {
  JuvItem* self = Item(object);
  TListBoxControl* list = self->list ? ListOf(self->list) : nullptr;
  return list && self->index < list->ItemCount() ? list : nullptr;
}
const gchar* juv_item_get_name(AtkObject* object) {
  TListBoxControl* list = ItemList(object);
  if (!list) return nullptr;
  *Item(object)->name = Utf8(list->AccessibleItemName(Item(object)->index).view());
  return Item(object)->name->c_str();
}
AtkObject* juv_item_get_parent(AtkObject* object) {
  // May be null for a dropped item. ATK expects no added reference here, in contrast to ref_child.
  return Item(object)->list;
}
gint juv_item_get_index_in_parent(AtkObject* object) {
  return ItemList(object) ? Item(object)->index : -1;
}
AtkRole juv_item_get_role(AtkObject*) {
  return ATK_ROLE_LIST_ITEM;
}
AtkStateSet* juv_item_ref_state_set(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  TListBoxControl* list = ItemList(object);
  if (!list) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  const gint index = Item(object)->index;
  // The item has no such states of its own; it is enabled, sensitive and visible as far as its
  // list is.
  const std::uint64_t states = StatesOf(Item(object)->list);
  for (AtkStateType state : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE}) {
    if (states & (std::uint64_t{1} << state)) atk_state_set_add_state(set, state);
  }
  atk_state_set_add_state(set, ATK_STATE_SELECTABLE);
  // Rows TopIndex up to, but not including, TopIndex + VisibleRows are in view: with 3 and 5 these
  // are rows 3 to 7.
  const bool inView = index >= list->TopIndex() && index < list->TopIndex() + list->VisibleRows();
  // A row in view is still not on the screen if the list itself is not, for example when its form
  // is not shown.
  if (inView && (states & (std::uint64_t{1} << ATK_STATE_SHOWING))) {
    atk_state_set_add_state(set, ATK_STATE_SHOWING);
  }
  if (index == list->ItemIndex()) {
    atk_state_set_add_state(set, ATK_STATE_SELECTED);
    // The keyboard focus belongs to the list; the selected item is reported as focused along with
    // it, so that a client can tell which row the user is on.
    if (states & (std::uint64_t{1} << ATK_STATE_FOCUSED)) {
      atk_state_set_add_state(set, ATK_STATE_FOCUSED);
    }
  }
  return set;
}

void juv_item_class_init(JuvItemClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = juv_item_finalize;
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = juv_item_get_name;
  atk->get_parent = juv_item_get_parent;
  atk->get_index_in_parent = juv_item_get_index_in_parent;
  atk->get_role = juv_item_get_role;
  atk->ref_state_set = juv_item_ref_state_set;
}

// ---------------------------------------------------------------------------------------------
// A frame's notification: the result just announced, an object that appears for each

struct JuvNote {
  AtkObject parent;
  // Holds no reference, like an item's list; Notify sets it and DetachAccessible clears it.
  AtkObject* frame;  // null once the frame is gone
  std::string* text;
  // Turned on and off by Notify, which signals each change.
  gboolean showing;
};
struct JuvNoteClass {
  AtkObjectClass parent_class;
};
G_DEFINE_TYPE(JuvNote, juv_note, ATK_TYPE_OBJECT)

JuvNote* Note(gpointer object) {
  return reinterpret_cast<JuvNote*>(object);
}

void juv_note_init(JuvNote* self) {
  self->frame = nullptr;
  self->text = new std::string;
  self->showing = FALSE;
}
void juv_note_finalize(GObject* object) {
  delete Note(object)->text;
  G_OBJECT_CLASS(juv_note_parent_class)->finalize(object);
}
const gchar* juv_note_get_name(AtkObject* object) {
  // Notify stores the text already made valid, so it is handed out as it is, also after the frame
  // has gone.
  return Note(object)->text->c_str();
}
AtkObject* juv_note_get_parent(AtkObject* object) {
  return Note(object)->frame;
}
gint juv_note_get_index_in_parent(AtkObject* object) {
  // Looked up on each call, because the notification stands behind the controls and its index
  // changes with their number.
  return Note(object)->frame ? IndexIn(Children(Note(object)->frame), object) : -1;
}
AtkRole juv_note_get_role(AtkObject*) {
  return ATK_ROLE_NOTIFICATION;
}
AtkStateSet* juv_note_ref_state_set(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  // Without a frame the notification is defunct. With one, but before Notify has first shown it,
  // the set stays empty.
  if (!Note(object)->frame) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
  } else if (Note(object)->showing) {
    for (AtkStateType state : {ATK_STATE_ENABLED, ATK_STATE_VISIBLE, ATK_STATE_SHOWING}) {
      atk_state_set_add_state(set, state);
    }
  }
  return set;
}

void juv_note_class_init(JuvNoteClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = juv_note_finalize;
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = juv_note_get_name;
  atk->get_parent = juv_note_get_parent;
  atk->get_index_in_parent = juv_note_get_index_in_parent;
  atk->get_role = juv_note_get_role;
  atk->ref_state_set = juv_note_ref_state_set;
}

// ---------------------------------------------------------------------------------------------
// The application: its children are the forms on screen

struct JuvRoot {
  AtkObject parent;
  std::string* name;
};
struct JuvRootClass {
  AtkObjectClass parent_class;
};
G_DEFINE_TYPE(JuvRoot, juv_root, ATK_TYPE_OBJECT)

void juv_root_init(JuvRoot* self) {
  self->name = new std::string;
}
void juv_root_finalize(GObject* object) {
  delete reinterpret_cast<JuvRoot*>(object)->name;
  G_OBJECT_CLASS(juv_root_parent_class)->finalize(object);
}
const gchar* juv_root_get_name(AtkObject* object) {
  std::string& name = *reinterpret_cast<JuvRoot*>(object)->name;
  const std::vector<TControl*> forms = ShownForms();
  // The application is named after the parent of the first form on screen, so the name can change
  // as forms come and go.
  TControl* applet = forms.empty() ? nullptr : forms.front()->Parent();
  name = applet ? Utf8(applet->Text().view()) : std::string();
  // With no form shown, or a parent without text, the program name known to GLib is used, and the
  // fixed name if there is none.
  if (name.empty()) name = g_get_prgname() ? g_get_prgname() : "juvcalc";
  return name.c_str();
}
AtkRole juv_root_get_role(AtkObject*) {
  return ATK_ROLE_APPLICATION;
}
gint juv_root_get_n_children(AtkObject*) {
  return static_cast<gint>(ShownForms().size());
}
AtkObject* juv_root_ref_child(AtkObject*, gint index) {
  const std::vector<TControl*> forms = ShownForms();
  if (index < 0 || static_cast<std::size_t>(index) >= forms.size()) return nullptr;
  // AccessibleOf lends its pointer, so the reference the client will release is added here.
  return ATK_OBJECT(g_object_ref(AccessibleOf(forms[static_cast<std::size_t>(index)])));
}
AtkStateSet* juv_root_ref_state_set(AtkObject*) {
  return atk_state_set_new();
}

void juv_root_class_init(JuvRootClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = juv_root_finalize;
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = juv_root_get_name;
  atk->get_role = juv_root_get_role;
  atk->get_n_children = juv_root_get_n_children;
  atk->ref_child = juv_root_ref_child;
  atk->ref_state_set = juv_root_ref_state_set;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string Utf8(std::string_view text) {
  // AT-SPI travels over D-Bus, whose strings must be valid UTF-8, so every text for a client has
  // to come through here. The length is passed because a string_view need not end in a zero.
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    return std::string(text);
  }
  // Bytes that are not valid are replaced by U+FFFD, and the rest of the text is kept.
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

AtkObject* NewControlAccessible(TControl* control) {
  // The role chooses the type, and the type decides which interfaces a client finds. A hidden
  // control keeps this plain type, which has just the component interface.
  GType type = juv_accessible_get_type();
  switch (control->AccessibleRole()) {
    case TAccessibleRole::Frame:
      type = juv_frame_get_type();
      break;
    case TAccessibleRole::PushButton:
    case TAccessibleRole::RadioButton:
      type = juv_button_get_type();
      break;
    case TAccessibleRole::Label:
      type = juv_label_get_type();
      break;
    case TAccessibleRole::Entry:
      type = juv_entry_get_type();
      break;
    case TAccessibleRole::List:
      type = juv_list_get_type();
      break;
    case TAccessibleRole::Hidden:
      break;
  }
  auto* object = static_cast<AtkObject*>(g_object_new(type, nullptr));
  // Set before atk_object_initialize, so that the object already answers for its control when ATK
  // initializes it. The caller receives the creation reference.
  Juv(object)->control = control;
  atk_object_initialize(object, nullptr);
  return object;
}

AtkObject* NewRootAccessible() {
  auto* root = static_cast<AtkObject*>(g_object_new(juv_root_get_type(), nullptr));
  atk_object_initialize(root, nullptr);
  return root;
}

TControl* ControlOf(AtkObject* object) {
  return Control(object);
}

// Gives the rest of the toolkit code the record of what clients have been told; null for items,
// notifications and the root, which have none.
TReported* ReportedOf(AtkObject* object) {
  JuvAccessible* self = Juv(object);
  return self ? self->reported : nullptr;
}

void DetachAccessible(AtkObject* object) {
  JuvAccessible* self = Juv(object);
  // A second call finds no control and returns, so the end of a control is signalled once.
  if (!self || !self->control) return;
  // Cleared before the signal below, so that a client asking back while it is handled already gets
  // the answers of a defunct object.
  self->control = nullptr;
  // The items and the notification may be held by clients for longer than this object lives, so
  // their unreferenced pointers back to it must go now. The objects themselves are released in
  // finalize.
  for (AtkObject* item : self->reported->Items) {
    if (item) Item(item)->list = nullptr;
  }
  if (AtkObject* note = self->reported->Notification) Note(note)->frame = nullptr;
  atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
}

std::uint64_t StatesOf(AtkObject* object) {
  std::uint64_t states = 0;
  auto add = [&states](AtkStateType state) { states |= std::uint64_t{1} << state; };
  TControl* control = Control(object);
  // Defunct is reported alone, since without a control no other state can be known.
  if (!control) {
    add(ATK_STATE_DEFUNCT);
    return states;
  }
  const std::uint32_t model = control->AccessibleStates();
  TFormWindow* form = control->Form();
  // A form whose WindowState is 1 does not count as on screen, even if OnScreen says so.
  const bool onScreen = form && form->OnScreen() && form->WindowState() != 1;
  if (model & AccessibleEnabled) {
    add(ATK_STATE_ENABLED);
    add(ATK_STATE_SENSITIVE);
  }
  if (model & AccessibleShowing) {
    // ATK separates being made visible from actually being seen: a visible control on a form that
    // is off screen is VISIBLE but not SHOWING.
    add(ATK_STATE_VISIBLE);
    if (onScreen) add(ATK_STATE_SHOWING);
  }
  if (model & AccessibleFocusable) add(ATK_STATE_FOCUSABLE);
  // The model's focus alone is not enough: while Away(form) holds, nothing in the form is reported
  // as focused. The form's ACTIVE state below uses the same test, so the two agree.
  if ((model & AccessibleFocused) && !Away(form)) add(ATK_STATE_FOCUSED);
  if (model & AccessibleCheckable) add(ATK_STATE_CHECKABLE);
  if (model & AccessibleChecked) add(ATK_STATE_CHECKED);
  if (model & AccessibleEditable) add(ATK_STATE_EDITABLE);
  switch (control->Kind()) {
    case TControlKind::Edit:
      add(ATK_STATE_SINGLE_LINE);
      add(ATK_STATE_SELECTABLE_TEXT);
      break;
    case TControlKind::ListBox:
      // Tells clients not to walk through all the children, which suits items whose objects are
      // created one by one on request.
      add(ATK_STATE_MANAGES_DESCENDANTS);
      break;
    case TControlKind::Form: {
      // A form is active when the platform's focused control belongs to it, so of several forms on
      // screen at most one is.
      TControl* focused = control->Platform().Focused();
      if (onScreen && focused && focused->Form() == form && !Away(form)) add(ATK_STATE_ACTIVE);
      if (control->Style() & StyleThickFrame) add(ATK_STATE_RESIZABLE);
      break;
    }
    default:
      break;
  }
  return states;
}

AtkObject* ItemAccessible(AtkObject* list, int index) {
  TListBoxControl* control = ListOf(list);
  if (!control || index < 0 || index >= control->ItemCount()) return nullptr;
  std::vector<AtkObject*>& items = Juv(list)->reported->Items;
  // Grows just as far as needed: asking for item 5 first creates slots 0 to 5 and leaves 0 to 4
  // null, so every loop over Items has to skip null.
  if (items.size() <= static_cast<std::size_t>(index)) {
    items.resize(static_cast<std::size_t>(index) + 1, nullptr);
  }
  // A reference to the slot itself, so the object created below is stored in it and the next call
  // for this index returns the same one.
  AtkObject*& item = items[static_cast<std::size_t>(index)];
  if (!item) {
    item = static_cast<AtkObject*>(g_object_new(juv_item_get_type(), nullptr));
    Item(item)->list = list;
    Item(item)->index = index;
    atk_object_initialize(item, nullptr);
  }
  return item;
}

// To be called when the list's contents are replaced: clients holding old items see them become
// defunct, and the next request creates new ones.
void DropItems(AtkObject* list) {
  JuvAccessible* self = Juv(list);
  if (!self) return;
  for (AtkObject* item : self->reported->Items) {
    if (!item) continue;
    // Cleared before the signal, so the item already reads as defunct while it is handled. The
    // unref comes last, because it may free the item.
    Item(item)->list = nullptr;
    atk_object_notify_state_change(item, ATK_STATE_DEFUNCT, TRUE);
    g_object_unref(item);
  }
  self->reported->Items.clear();
}

void Notify(AtkObject* frame, const std::string& text) {
  JuvAccessible* self = Juv(frame);
  if (!self || !self->control) return;
  // A reference to the field, so a new notification is already found by Children when the signal
  // below makes clients look. One object serves all the frame's announcements.
  AtkObject*& note = self->reported->Notification;
  if (!note) {
    note = static_cast<AtkObject*>(g_object_new(juv_note_get_type(), nullptr));
    Note(note)->frame = frame;
    atk_object_initialize(note, nullptr);
    // A client that has not asked for the children will find the notification when it does; just a
    // known list needs the signal.
    if (self->reported->ChildrenKnown) {
      // This second reference belongs to the record; finalize releases it separately from the one
      // in Notification.
      self->reported->Children.push_back(ATK_OBJECT(g_object_ref(note)));
      // The index is that of the entry just added: with 4 children known before, the notification
      // is reported at 4, the last place, as in Children.
      g_signal_emit_by_name(frame, "children-changed::add",
                            static_cast<guint>(self->reported->Children.size() - 1), note);
    }
  }
  *Note(note)->text = Utf8(text);
  // The name is changed and signalled before the notification shows, so that a client reading it
  // on appearance gets the new text.
  g_object_notify(G_OBJECT(note), "accessible-name");
  // A screen reader speaks a notification as it appears, so it disappears first: the same
  // result twice is said twice.
  if (Note(note)->showing) {
    // The flag changes before the signal, so that the state set a client then asks for agrees with
    // it. The first announcement skips this step, as nothing is showing yet.
    Note(note)->showing = FALSE;
    atk_object_notify_state_change(note, ATK_STATE_SHOWING, FALSE);
  }
  Note(note)->showing = TRUE;
  atk_object_notify_state_change(note, ATK_STATE_SHOWING, TRUE);
}

}  // namespace juv::fltk
