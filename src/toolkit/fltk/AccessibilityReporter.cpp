// Telling clients what changed (AccessibilityReporter.h).

#include "toolkit/fltk/AccessibilityReporter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "toolkit/Form.h"
#include "toolkit/fltk/AccessibilityObjects.h"
#include "toolkit/fltk/Internal.h"

namespace juv::fltk {

namespace {

// The one is widened to 64 bits before the shift, because ATK numbers its states past 31 and
// shifting a plain int that far is undefined. State 3 gives 8.
constexpr std::uint64_t Bit(AtkStateType state) {
  return std::uint64_t{1} << state;
}
// Told by the focus report, in its own order.
constexpr std::uint64_t kFocusStates = Bit(ATK_STATE_FOCUSED) | Bit(ATK_STATE_ACTIVE);

// The new object is referenced before the old one is let go, so putting the same object back
// cannot destroy it in between. Either may be null; a null object empties the slot.
void SetRef(AtkObject*& slot, AtkObject* object) {
  if (object) g_object_ref(object);
  if (slot) g_object_unref(slot);
  slot = object;
}

// Tells `parent`'s clients how its children went from `reported` to `now`.
void ReportChildren(AtkObject* parent, std::vector<AtkObject*>& reported,
                    const std::vector<AtkObject*>& now) {
  // Both lists are in child order. A child found in both gets no signal, even when its position
  // differs.
  if (reported == now) return;
  // Removals go from the last position down, so an index still fits the list a client holds after
  // the removals before it. From A, B, C to B alone, C is told at 2 and then A at 0; going
  // upwards, C would have moved to 1 by its turn.
  for (std::size_t i = reported.size(); i-- > 0;) {
    if (std::find(now.begin(), now.end(), reported[i]) == now.end()) {
      g_signal_emit_by_name(parent, "children-changed::remove", static_cast<guint>(i), reported[i]);
    }
  }
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (std::find(reported.begin(), reported.end(), now[i]) == reported.end()) {
      g_signal_emit_by_name(parent, "children-changed::add", static_cast<guint>(i), now[i]);
    }
  }
  // The new list is referenced before the old one is released: a child in both may have no other
  // reference. The old references last until the signals above are out, so a removed child is
  // still alive when it is named.
  for (AtkObject* child : now) g_object_ref(child);
  for (AtkObject* child : reported) g_object_unref(child);
  reported = now;
}

// The texts differ: what was removed and what was inserted, between their common ends.
void ReportText(AtkObject* object, const std::string& before, const std::string& now) {
  // The common start is counted in bytes and then moved back to the start of a character. From "é"
  // to "è" the first byte agrees and the second does not, so head goes from 1 back to 0 and whole
  // characters are told.
  std::size_t head = 0;
  while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
  while (head > 0 && (static_cast<unsigned char>(now[head]) & 0xC0) == 0x80) --head;
  std::size_t tail = 0;
  // The common end may not reach into the common start, or repeated characters would be counted
  // twice. From "11" to "111" head is 2 and leaves no byte for tail, so one "1" is inserted at 2.
  while (tail < before.size() - head && tail < now.size() - head &&
         before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
    ++tail;
  }
  while (tail > 0 && (static_cast<unsigned char>(now[now.size() - tail]) & 0xC0) == 0x80) --tail;
  const std::string removed = Utf8(before.substr(head, before.size() - head - tail));
  const std::string inserted = Utf8(now.substr(head, now.size() - head - tail));
  // ATK counts text offsets in characters, the strings here are in bytes. The start is converted
  // as clients get it, with each replaced byte counted as the character that stands for it.
  const gint at = static_cast<gint>(g_utf8_strlen(Utf8(now.substr(0, head)).c_str(), -1));
  // The removal is told before the insertion, both at the same offset, so a client that applies
  // them in turn arrives at the new text. From "12+3" to "12*3", "+" goes at 2 and "*" comes at 2.
  if (!removed.empty()) {
    g_signal_emit_by_name(object, "text-remove::system", at,
                          static_cast<gint>(g_utf8_strlen(removed.c_str(), -1)), removed.c_str());
  }
  if (!inserted.empty()) {
    g_signal_emit_by_name(object, "text-insert::system", at,
                          static_cast<gint>(g_utf8_strlen(inserted.c_str(), -1)), inserted.c_str());
  }
}

// The entry field's caret and selection, told while it has the focus: a screen reader speaks a
// selection change wherever it is, and the calculator changes the field's selection as keys are
// pressed elsewhere. `tell` false: they are taken as known, as the focus comes to the field.
void ReportCaret(AtkObject* object, TReported& reported, bool tell = true) {
  TControl* control = ControlOf(object);
  const auto* input = dynamic_cast<const Fl_Input*>(WidgetOf(control));
  if (!input) return;
  const std::string_view text(input->value(), static_cast<std::size_t>(input->size()));
  auto chars = [&text](int bytes) {
    return static_cast<int>(g_utf8_strlen(
        Utf8(text.substr(0, static_cast<std::size_t>(std::max(bytes, 0)))).c_str(), -1));
  };
  // FLTK gives the caret and the mark as byte offsets. In "é12" a caret at byte 3 is told as
  // character 2.
  const int caret = chars(input->position());
  // The mark may lie on either side of the caret, so the lower of the two is the start. Without a
  // selection they are equal, and start and end both follow the caret.
  const int start = chars(std::min(input->position(), input->mark()));
  const int end = chars(std::max(input->position(), input->mark()));
  if (caret != reported.Caret) {
    reported.Caret = caret;
    if (tell) g_signal_emit_by_name(object, "text-caret-moved", caret);
  }
  if (start != reported.SelectionStart || end != reported.SelectionEnd) {
    reported.SelectionStart = start;
    reported.SelectionEnd = end;
    if (tell) g_signal_emit_by_name(object, "text-selection-changed");
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Connecting and letting go

void TChangeReporter::Begin(AtkObject* root) {
  // Takes over the caller's reference, which Stop releases. No signal is sent here; from now on
  // Changed and Flush stop returning early.
  root_ = root;
  on_ = true;
}

// The forms on screen are stored as already reported, without add signals, so the next tree report
// tells only later differences. The list must be empty on entry, since the assignment releases
// nothing.
void TChangeReporter::Introduce() {
  rootChildren_ = RootChildrenNow();
  for (AtkObject* child : rootChildren_) g_object_ref(child);
  focusChanged_ = true;
  Flush();
}

// Reporting is switched off first, so whatever the teardown sets off finds Changed and Flush idle.
// Each list gives back the references it took.
void TChangeReporter::Stop() {
  on_ = false;
  for (const auto& announcement : announcements_) g_object_unref(announcement.first);
  announcements_.clear();
  for (AtkObject* object : dirty_) g_object_unref(object);
  dirty_.clear();
  SetRef(focused_, nullptr);
  SetRef(activeFrame_, nullptr);
  away_.clear();
  for (AtkObject* child : rootChildren_) g_object_unref(child);
  rootChildren_.clear();
  // The map is emptied before its objects are touched, and all of them are detached before the
  // first is released, so none is let go while another still answers for its control.
  const auto objects = std::move(objects_);
  objects_.clear();
  for (const auto& [control, object] : objects) DetachAccessible(object);
  for (const auto& [control, object] : objects) g_object_unref(object);
  g_clear_object(&root_);
  platform_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The objects

AtkObject* TChangeReporter::AccessibleOf(TControl* control) {
  if (!control || control->AccessibleRole() == TAccessibleRole::Hidden) return nullptr;
  if (AtkObject* object = Existing(control)) return object;
  AtkObject* object = NewControlAccessible(control);
  // The map keeps the reference the object was created with, until Gone or Stop. The object is
  // entered before its values are read, so a nested request for the same control finds it instead
  // of making a second.
  objects_.emplace(control, object);
  // What a client will read first is what is reported from now on.
  TReported* reported = ReportedOf(object);
  // Without these starting values the first Report would compare against empty ones and tell
  // clients of changes that never happened.
  reported->Name = Utf8(control->AccessibleName().view());
  reported->Description = Utf8(control->AccessibleDescription().view());
  reported->States = StatesOf(object);
  // The text is kept as the control gives it, unlike the name and description: ReportText compares
  // the raw bytes and makes only the pieces it sends valid UTF-8.
  reported->Text = control->AccessibleText();
  if (control->Kind() == TControlKind::ListBox) {
    reported->ItemIndex = static_cast<TListBoxControl*>(control)->ItemIndex();
  }
  return object;
}

std::vector<TControl*> TChangeReporter::ShownForms() const {
  std::vector<TControl*> forms;
  if (!platform_) return forms;
  for (TControl* control : platform_->Controls()) {
    if (control->Kind() == TControlKind::Form && static_cast<TFormWindow*>(control)->OnScreen()) {
      forms.push_back(control);
    }
  }
  return forms;
}

AtkObject* TChangeReporter::Existing(TControl* control) const {
  const auto it = objects_.find(control);
  return it == objects_.end() ? nullptr : it->second;
}

void TChangeReporter::Mark(AtkObject* object) {
  // An object is listed once however many settings change before the next Flush. The list's own
  // reference keeps it alive if its control goes first; Report then finds no control and returns.
  if (!object || std::find(dirty_.begin(), dirty_.end(), object) != dirty_.end()) return;
  dirty_.push_back(ATK_OBJECT(g_object_ref(object)));
}

// The control and everything on it: what shows of them changes with it.
void TChangeReporter::MarkTree(TControl* control) {
  // Controls without an object are passed over, since no client holds anything to correct, but the
  // walk still goes on to their children.
  Mark(Existing(control));
  for (TControl* child : control->Children()) MarkTree(child);
}

// ---------------------------------------------------------------------------------------------
// What the backend tells

void TChangeReporter::Changed(TControl* control, TSetting setting) {
  if (!on_) return;
  switch (setting) {
    case TSetting::Parent:
    case TSetting::Visible:
    case TSetting::Show:
    case TSetting::Hide:
    case TSetting::Close:
    case TSetting::WindowState:
      // Showing, hiding or moving a control can also change which control counts as focused, so
      // the focus is worked out again along with the tree.
      treeChanged_ = true;
      focusChanged_ = true;
      MarkTree(control);
      // A form shown again has the focus the window manager gives it then.
      if (setting == TSetting::Hide || setting == TSetting::Close) std::erase(away_, control);
      break;
    case TSetting::Announcement:
      // The object is made if need be, unlike for other settings: an announcement should be heard
      // even from a control no client has asked about. Its text is copied now, as the control may
      // announce something else before the next Flush.
      if (AtkObject* object = AccessibleOf(control)) {
        announcements_.push_back(
            {ATK_OBJECT(g_object_ref(object)), Utf8(control->Announcement().view())});
      }
      break;
    case TSetting::Items:
      if (AtkObject* object = Existing(control)) {
        // The items are other items now: those handed out before are gone.
        DropItems(object);
        g_signal_emit_by_name(object, "visible-data-changed");
        Mark(object);
      }
      break;
    default:
      Mark(Existing(control));
      break;
  }
}

void TChangeReporter::DesktopFocus(const Fl_Window* window, bool focused) {
  if (!on_) return;
  for (TControl* form : ShownForms()) {
    if (WidgetOf(form) != window) continue;
    // The form is taken out before it may be added, so it is listed once at most even when the
    // loss is told twice.
    std::erase(away_, form);
    if (!focused) away_.push_back(form);
    focusChanged_ = true;
  }
}

bool TChangeReporter::Away(const TControl* form) const {
  return std::find(away_.begin(), away_.end(), form) != away_.end();
}

void TChangeReporter::Gone(TControl* control) {
  std::erase(away_, control);
  const auto it = objects_.find(control);
  if (it == objects_.end()) return;
  // The map's reference is held in hand until the end, so the object outlives the comparisons
  // below. The child lists have references of their own, which lets the next ReportTree name the
  // object as removed.
  AtkObject* object = it->second;
  objects_.erase(it);
  DetachAccessible(object);
  if (focused_ == object) SetRef(focused_, nullptr);
  if (activeFrame_ == object) SetRef(activeFrame_, nullptr);
  treeChanged_ = true;
  focusChanged_ = true;
  g_object_unref(object);
}

// ---------------------------------------------------------------------------------------------
// Reporting

std::vector<AtkObject*> TChangeReporter::RootChildrenNow() {
  std::vector<AtkObject*> children;
  for (TControl* form : ShownForms()) children.push_back(AccessibleOf(form));
  return children;
}

void TChangeReporter::ReportTree() {
  ReportChildren(root_, rootChildren_, RootChildrenNow());
  // Objects made while children are listed join the map: walk a copy.
  std::vector<AtkObject*> objects;
  // An object that joins the map during the walk is not visited, and misses nothing: its children
  // are not known to clients yet.
  for (const auto& [control, object] : objects_) objects.push_back(object);
  for (AtkObject* object : objects) {
    TReported* reported = ReportedOf(object);
    if (!reported->ChildrenKnown) continue;
    std::vector<AtkObject*> now;
    // The children are asked for through the same ATK calls a client uses, so the indexes told
    // match those the client would get.
    const int count = atk_object_get_n_accessible_children(object);
    for (int i = 0; i < count; ++i) {
      AtkObject* child = atk_object_ref_accessible_child(object, i);
      now.push_back(child);
      g_object_unref(child);  // the parent keeps it
    }
    ReportChildren(object, reported->Children, now);
  }
}

void TChangeReporter::Report(AtkObject* object) {
  TControl* control = ControlOf(object);
  TReported* reported = ReportedOf(object);
  // A marked object may have lost its control before the Flush.
  if (!control || !reported) return;
  const std::string name = Utf8(control->AccessibleName().view());
  if (name != reported->Name) {
    // The new value is stored before the signal goes out, so a report started from a handler finds
    // no difference and does not tell it twice.
    reported->Name = name;
    g_object_notify(G_OBJECT(object), "accessible-name");
  }
  const std::string description = Utf8(control->AccessibleDescription().view());
  if (description != reported->Description) {
    reported->Description = description;
    g_object_notify(G_OBJECT(object), "accessible-description");
  }
  const std::uint64_t states = StatesOf(object);
  // The exclusive or leaves just the bits that differ: with 0110 reported and 0011 now it gives
  // 0101, so state 0 is told as gained and state 2 as lost. The focus states are masked out and
  // keep their reported value, because ReportFocus tells them in its own order.
  const std::uint64_t changed = (states ^ reported->States) & ~kFocusStates;
  reported->States = (reported->States & kFocusStates) | (states & ~kFocusStates);
  for (int state = 0; state < ATK_STATE_LAST_DEFINED; ++state) {
    if (changed & (std::uint64_t{1} << state)) {
      atk_object_notify_state_change(object, static_cast<AtkState>(state),
                                     (states & (std::uint64_t{1} << state)) != 0);
    }
  }
  if (ATK_IS_TEXT(object)) {
    const std::string text = control->AccessibleText();
    if (text != reported->Text) {
      ReportText(object, reported->Text, text);
      reported->Text = text;
    }
    // During a Flush this is still the field that had the focus at the last report, as ReportFocus
    // runs afterwards.
    if (control->Kind() == TControlKind::Edit && object == focused_) ReportCaret(object, *reported);
  }
  if (control->Kind() == TControlKind::ListBox) {
    const int index = static_cast<TListBoxControl*>(control)->ItemIndex();
    if (index != reported->ItemIndex) {
      reported->ItemIndex = index;
      g_signal_emit_by_name(object, "selection-changed");
      AtkObject* item = ItemAccessible(object, index);
      if (item && control->Focused()) {
        g_signal_emit_by_name(object, "active-descendant-changed", item);
      }
    }
  }
}

// Each announcement is ATK's announcement of its control; Orca 43 hears none of those, but it
// speaks a notification as it appears: one for each form, with what the form's controls
// announced since the last report, in order.
void TChangeReporter::ReportAnnouncements() {
  // The list is moved out first, so an announcement made while these are told waits for the next
  // Flush and does not disturb the loop.
  const auto announcements = std::move(announcements_);
  announcements_.clear();
  std::vector<std::pair<TControl*, std::string>> notes;
  for (const auto& [object, text] : announcements) {
    TControl* control = ControlOf(object);
    if (control) {
      g_signal_emit_by_name(object, "announcement", text.c_str());
      if (TControl* form = control->Form()) {
        const auto note = std::find_if(notes.begin(), notes.end(),
                                       [form](const auto& n) { return n.first == form; });
        if (note == notes.end()) {
          notes.emplace_back(form, text);
        } else {
          // Two texts from one form, "Copied" and then "Done", become one notification, "Copied.
          // Done".
          note->second += ". " + text;
        }
      }
    }
    g_object_unref(object);
  }
  for (const auto& [form, text] : notes) Notify(AccessibleOf(form), text);
}

// Where the keyboard focus is, as clients learn it: the window activated first, then the
// control focused.
void TChangeReporter::ReportFocus() {
  TControl* control = platform_->Focused();
  TFormWindow* form = control ? control->Form() : nullptr;
  // With no form on screen, or one whose window is away, both objects below are null, so the old
  // control loses the focus and the old window is deactivated with nothing in their place.
  if (!form || !form->OnScreen() || Away(form)) control = nullptr;
  AtkObject* focused = control ? AccessibleOf(control) : nullptr;
  AtkObject* frame = control ? AccessibleOf(form) : nullptr;
  if (focused_ && focused_ != focused) {
    ReportedOf(focused_)->States &= ~Bit(ATK_STATE_FOCUSED);
    if (ControlOf(focused_)) atk_object_notify_state_change(focused_, ATK_STATE_FOCUSED, FALSE);
  }
  // Moving from a field in one window to a button in another is told as: field unfocused, old
  // window inactive, new window active, button focused. Within one window this whole step is
  // skipped.
  if (frame != activeFrame_) {
    if (activeFrame_ && ControlOf(activeFrame_)) {
      ReportedOf(activeFrame_)->States &= ~Bit(ATK_STATE_ACTIVE);
      atk_object_notify_state_change(activeFrame_, ATK_STATE_ACTIVE, FALSE);
      g_signal_emit_by_name(activeFrame_, "deactivate");
    }
    if (frame) {
      ReportedOf(frame)->States |= Bit(ATK_STATE_ACTIVE);
      g_signal_emit_by_name(frame, "activate");
      atk_object_notify_state_change(frame, ATK_STATE_ACTIVE, TRUE);
    }
    SetRef(activeFrame_, frame);
  }
  if (focused && focused != focused_) {
    // The caret is taken as known before the focus is told, so coming to the field is not also
    // reported as a caret movement.
    if (control->Kind() == TControlKind::Edit) ReportCaret(focused, *ReportedOf(focused), false);
    // The bit is set by hand, since Report leaves the focus states as they stand.
    ReportedOf(focused)->States |= Bit(ATK_STATE_FOCUSED);
    atk_object_notify_state_change(focused, ATK_STATE_FOCUSED, TRUE);
    // Older clients follow the focus through ATK's focus trackers, which the bridge installs.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    atk_focus_tracker_notify(focused);
    G_GNUC_END_IGNORE_DEPRECATIONS
  }
  SetRef(focused_, focused);
}

void TChangeReporter::Flush() {
  if (!on_) return;
  if (treeChanged_) {
    // The flag is cleared before the work, so a change that arrives during the report is kept for
    // the next Flush.
    treeChanged_ = false;
    ReportTree();
  }
  // What an input announces (its result) is heard before what its other changes say: a failed
  // formula's "Error." before the entry field's new description says why.
  ReportAnnouncements();
  // Objects marked while these are reported go into the emptied list and wait for the next Flush.
  const std::vector<AtkObject*> dirty = std::move(dirty_);
  dirty_.clear();
  for (AtkObject* object : dirty) {
    Report(object);
    g_object_unref(object);
  }
  if (std::exchange(focusChanged_, false)) ReportFocus();
  // The caret moves with keys the model never hears of.
  if (focused_ && ControlOf(focused_) && ControlOf(focused_)->Kind() == TControlKind::Edit) {
    ReportCaret(focused_, *ReportedOf(focused_));
  }
}

void TChangeReporter::RetellFocus() {
  if (!on_) return;
  if (focused_ && ControlOf(focused_)) {
    // The loss is told here because the slot is emptied next, and ReportFocus can then no longer
    // tell it. Clients see the focus go and come back.
    atk_object_notify_state_change(focused_, ATK_STATE_FOCUSED, FALSE);
  }
  SetRef(focused_, nullptr);
  // With no active window remembered, ReportFocus activates the current one again, without
  // deactivating it first.
  SetRef(activeFrame_, nullptr);
  focusChanged_ = true;
  Flush();
}

}  // namespace juv::fltk
