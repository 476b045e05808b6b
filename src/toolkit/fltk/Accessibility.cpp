// The accessibility bridge (Accessibility.h): finding the bus, connecting ATK's bridge, and
// telling clients what changed.
//
// Finding the bus must never hold up the window: the address comes from AT_SPI_BUS_ADDRESS, the
// X root window's AT_SPI_BUS property, or else the session bus's org.a11y.Bus, asked through
// GDBus's own thread with a deadline. Once found it is handed to ATK's bridge, which then does
// not look itself (its own look-up would wait for ever on a session bus that never answers).
//
// Changes are reported by comparing each object's state with what was last reported
// (TReported), after every FLTK event, timer pass and client action, so that what one user
// action did is told as one change, and two actions as two.

#include "toolkit/fltk/Accessibility.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <atk-bridge.h>
#include <gio/gio.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>

#include "toolkit/Form.h"
#include "toolkit/fltk/AccessibilityModule.h"
#include "toolkit/fltk/AccessibilityObjects.h"
#include "toolkit/fltk/GlibLoop.h"
#include "toolkit/fltk/Internal.h"

// X.h names a close-down mode DestroyAll, which the platform's header declares as a method.
#undef DestroyAll

namespace juv::fltk {

namespace {

// How long the session bus has to answer before the bridge stays off for this run.
constexpr double kSessionDeadline = 1.0;
// How long a session bus that did answer has to start the accessibility bus (the first client
// in a session starts it: some 80 to 220 ms on an idle machine, longer on a busy one).
constexpr int kLaunchTimeoutMs = 3000;

// How long after connecting the focus is told again.
constexpr double kRetellAfter = 0.5;

enum class TPhase : std::uint8_t { Off, Looking, On };

struct TBridge {
  TFltkPlatform* Platform = nullptr;
  bool Started = false;
  TPhase Phase = TPhase::Off;
  std::unique_ptr<TGlibLoop> Loop;
  GCancellable* Cancellable = nullptr;
  GDBusConnection* Session = nullptr;
  AtkObject* Root = nullptr;
  std::vector<AtkObject*> RootChildren;  // as last reported, referenced
  std::unordered_map<TControl*, AtkObject*> Objects;
  std::vector<AtkObject*> Dirty;  // referenced
  bool TreeChanged = false;
  bool FocusChanged = false;
  AtkObject* Focused = nullptr;      // referenced
  AtkObject* ActiveFrame = nullptr;  // referenced
  std::deque<std::function<void()>> Actions;
  bool ActionsDue = false;
  Fl_Event_Dispatch PreviousDispatch = nullptr;
};

TBridge g;

constexpr std::uint64_t Bit(AtkStateType state) {
  return std::uint64_t{1} << state;
}
// Told by the focus report, in its own order.
constexpr std::uint64_t kFocusStates = Bit(ATK_STATE_FOCUSED) | Bit(ATK_STATE_ACTIVE);

void SetRef(AtkObject*& slot, AtkObject* object) {
  if (object) g_object_ref(object);
  if (slot) g_object_unref(slot);
  slot = object;
}

AtkObject* Existing(TControl* control) {
  const auto it = g.Objects.find(control);
  return it == g.Objects.end() ? nullptr : it->second;
}

void Mark(AtkObject* object) {
  if (!object || std::find(g.Dirty.begin(), g.Dirty.end(), object) != g.Dirty.end()) return;
  g.Dirty.push_back(ATK_OBJECT(g_object_ref(object)));
}

// The control and everything on it: what shows of them changes with it.
void MarkTree(TControl* control) {
  Mark(Existing(control));
  for (TControl* child : control->Children()) MarkTree(child);
}

// ---------------------------------------------------------------------------------------------
// Reporting

// Tells `parent`'s clients how its children went from `reported` to `now`.
void ReportChildren(AtkObject* parent, std::vector<AtkObject*>& reported,
                    const std::vector<AtkObject*>& now) {
  if (reported == now) return;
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
  for (AtkObject* child : now) g_object_ref(child);
  for (AtkObject* child : reported) g_object_unref(child);
  reported = now;
}

std::vector<AtkObject*> RootChildrenNow() {
  std::vector<AtkObject*> children;
  for (TControl* form : ShownForms()) children.push_back(AccessibleOf(form));
  return children;
}

void ReportTree() {
  ReportChildren(g.Root, g.RootChildren, RootChildrenNow());
  // Objects made while children are listed join the map: walk a copy.
  std::vector<AtkObject*> objects;
  for (const auto& [control, object] : g.Objects) objects.push_back(object);
  for (AtkObject* object : objects) {
    TReported* reported = ReportedOf(object);
    if (!reported->ChildrenKnown) continue;
    std::vector<AtkObject*> now;
    const int count = atk_object_get_n_accessible_children(object);
    for (int i = 0; i < count; ++i) {
      AtkObject* child = atk_object_ref_accessible_child(object, i);
      now.push_back(child);
      g_object_unref(child);  // the parent keeps it
    }
    ReportChildren(object, reported->Children, now);
  }
}

// The texts differ: what was removed and what was inserted, between their common ends.
void ReportText(AtkObject* object, const std::string& before, const std::string& now) {
  std::size_t head = 0;
  while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
  while (head > 0 && (static_cast<unsigned char>(now[head]) & 0xC0) == 0x80) --head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
    ++tail;
  }
  while (tail > 0 && (static_cast<unsigned char>(now[now.size() - tail]) & 0xC0) == 0x80) --tail;
  const std::string removed = Utf8(before.substr(head, before.size() - head - tail));
  const std::string inserted = Utf8(now.substr(head, now.size() - head - tail));
  const gint at = static_cast<gint>(g_utf8_strlen(Utf8(now.substr(0, head)).c_str(), -1));
  if (!removed.empty()) {
    g_signal_emit_by_name(object, "text-remove::system", at,
                          static_cast<gint>(g_utf8_strlen(removed.c_str(), -1)), removed.c_str());
  }
  if (!inserted.empty()) {
    g_signal_emit_by_name(object, "text-insert::system", at,
                          static_cast<gint>(g_utf8_strlen(inserted.c_str(), -1)), inserted.c_str());
  }
}

void ReportCaret(AtkObject* object, TReported& reported) {
  TControl* control = ControlOf(object);
  const auto* input = dynamic_cast<const Fl_Input*>(WidgetOf(control));
  if (!input) return;
  const std::string_view text(input->value(), static_cast<std::size_t>(input->size()));
  auto chars = [&text](int bytes) {
    return static_cast<int>(g_utf8_strlen(
        Utf8(text.substr(0, static_cast<std::size_t>(std::max(bytes, 0)))).c_str(), -1));
  };
  const int caret = chars(input->position());
  const int start = chars(std::min(input->position(), input->mark()));
  const int end = chars(std::max(input->position(), input->mark()));
  if (caret != reported.Caret) {
    reported.Caret = caret;
    g_signal_emit_by_name(object, "text-caret-moved", caret);
  }
  if (start != reported.SelectionStart || end != reported.SelectionEnd) {
    reported.SelectionStart = start;
    reported.SelectionEnd = end;
    g_signal_emit_by_name(object, "text-selection-changed");
  }
}

// What a screen reader says of a result: the display's text without the padding it is shown
// with.
std::string Spoken(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return text;
}

void Report(AtkObject* object, bool announce) {
  TControl* control = ControlOf(object);
  TReported* reported = ReportedOf(object);
  if (!control || !reported) return;
  const std::string name = Utf8(control->AccessibleName().view());
  if (name != reported->Name) {
    reported->Name = name;
    g_object_notify(G_OBJECT(object), "accessible-name");
  }
  const std::string description = Utf8(control->AccessibleDescription().view());
  if (description != reported->Description) {
    reported->Description = description;
    g_object_notify(G_OBJECT(object), "accessible-description");
  }
  const std::uint64_t states = StatesOf(object);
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
    if (control->Kind() == TControlKind::Edit) ReportCaret(object, *reported);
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
  if (announce) {
    const std::string result = Spoken(control->AccessibleText());
    g_signal_emit_by_name(object, "announcement", result.c_str());
    if (TFormWindow* form = control->Form()) Notify(AccessibleOf(form), result);
  }
}

// Where the keyboard focus is, as clients learn it: the window activated first, then the
// control focused.
void ReportFocus() {
  TControl* control = g.Platform->Focused();
  TFormWindow* form = control ? control->Form() : nullptr;
  if (!form || !form->OnScreen()) control = nullptr;
  AtkObject* focused = control ? AccessibleOf(control) : nullptr;
  AtkObject* frame = control ? AccessibleOf(form) : nullptr;
  if (g.Focused && g.Focused != focused) {
    ReportedOf(g.Focused)->States &= ~Bit(ATK_STATE_FOCUSED);
    if (ControlOf(g.Focused)) atk_object_notify_state_change(g.Focused, ATK_STATE_FOCUSED, FALSE);
  }
  if (frame != g.ActiveFrame) {
    if (g.ActiveFrame && ControlOf(g.ActiveFrame)) {
      ReportedOf(g.ActiveFrame)->States &= ~Bit(ATK_STATE_ACTIVE);
      atk_object_notify_state_change(g.ActiveFrame, ATK_STATE_ACTIVE, FALSE);
      g_signal_emit_by_name(g.ActiveFrame, "deactivate");
    }
    if (frame) {
      ReportedOf(frame)->States |= Bit(ATK_STATE_ACTIVE);
      g_signal_emit_by_name(frame, "activate");
      atk_object_notify_state_change(frame, ATK_STATE_ACTIVE, TRUE);
    }
    SetRef(g.ActiveFrame, frame);
  }
  if (focused && focused != g.Focused) {
    ReportedOf(focused)->States |= Bit(ATK_STATE_FOCUSED);
    atk_object_notify_state_change(focused, ATK_STATE_FOCUSED, TRUE);
    // Older clients follow the focus through ATK's focus trackers, which the bridge installs.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    atk_focus_tracker_notify(focused);
    G_GNUC_END_IGNORE_DEPRECATIONS
  }
  SetRef(g.Focused, focused);
}

void Flush() {
  if (g.Phase != TPhase::On) return;
  if (g.TreeChanged) {
    g.TreeChanged = false;
    ReportTree();
  }
  const std::vector<AtkObject*> dirty = std::move(g.Dirty);
  g.Dirty.clear();
  for (AtkObject* object : dirty) {
    TReported* reported = ReportedOf(object);
    const bool announce = reported && std::exchange(reported->Announce, false);
    Report(object, announce);
    g_object_unref(object);
  }
  if (std::exchange(g.FocusChanged, false)) ReportFocus();
  // The caret moves with keys the model never hears of.
  if (g.Focused && ControlOf(g.Focused) && ControlOf(g.Focused)->Kind() == TControlKind::Edit) {
    ReportCaret(g.Focused, *ReportedOf(g.Focused));
  }
}

// Tells the focus anew, as if it had just come: a client that missed it (the window took the
// focus before the bridge had learnt who listens) or that was told another window had it.
void RetellFocus(void* = nullptr) {
  if (g.Phase != TPhase::On) return;
  if (g.Focused && ControlOf(g.Focused)) {
    atk_object_notify_state_change(g.Focused, ATK_STATE_FOCUSED, FALSE);
  }
  SetRef(g.Focused, nullptr);
  SetRef(g.ActiveFrame, nullptr);
  g.FocusChanged = true;
  Flush();
}

int DispatchEvent(int event, Fl_Window* window) {
  const int handled =
      g.PreviousDispatch ? g.PreviousDispatch(event, window) : Fl::handle_(event, window);
  // The window manager gave one of the forms the keyboard focus.
  if (event == FL_FOCUS && window && !window->parent()) RetellFocus();
  Flush();
  return handled;
}

void RunActions(void*) {
  g.ActionsDue = false;
  while (!g.Actions.empty()) {
    std::function<void()> action = std::move(g.Actions.front());
    g.Actions.pop_front();
    action();
    Flush();
  }
}

// ---------------------------------------------------------------------------------------------
// Connecting

AtkObject* UtilRoot() {
  return g.Root;
}
const gchar* UtilToolkitName() {
  return "JUV Calc FLTK";
}
const gchar* UtilToolkitVersion() {
  return JUV_VERSION;
}

void Connect(const std::string& address) {
  // The bridge reads the address from here instead of asking the session bus again.
  g_setenv("AT_SPI_BUS_ADDRESS", address.c_str(), TRUE);
  // The application's root and name, as other toolkits that are not GTK give them to ATK.
  auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = UtilRoot;
  util->get_toolkit_name = UtilToolkitName;
  util->get_toolkit_version = UtilToolkitVersion;
  g.Root = NewRootAccessible();
  if (!g.Loop) g.Loop = std::make_unique<TGlibLoop>(Flush);
  g.Phase = TPhase::On;
  if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
    StopAccessibility();
    return;
  }
  g.PreviousDispatch = Fl::event_dispatch();
  Fl::event_dispatch(DispatchEvent);
  g.RootChildren = RootChildrenNow();
  for (AtkObject* child : g.RootChildren) g_object_ref(child);
  g.FocusChanged = true;
  Flush();
  // The bridge learns which events are listened for from the registry's answer, which comes
  // after this first report: the focus is told again once it may have.
  Fl::add_timeout(kRetellAfter, RetellFocus);
}

void GiveUp(void* = nullptr) {
  if (g.Phase != TPhase::Looking) return;
  g.Phase = TPhase::Off;
  Fl::remove_timeout(GiveUp);
  g_cancellable_cancel(g.Cancellable);
  g_clear_object(&g.Cancellable);
  g_clear_object(&g.Session);
  // Giving up may come from a reply inside the loop's own dispatch: the loop goes once that has
  // returned.
  Defer([] {
    if (g.Phase == TPhase::Off) g.Loop.reset();
  });
}

void Found(GObject* source, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (!reply) {
    const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    g_error_free(error);
    if (!cancelled) GiveUp();
    return;
  }
  const gchar* address = nullptr;
  g_variant_get(reply, "(&s)", &address);
  std::string found = address ? address : "";
  g_variant_unref(reply);
  if (g.Phase != TPhase::Looking) return;
  g_clear_object(&g.Cancellable);
  g_clear_object(&g.Session);
  if (found.empty()) {
    GiveUp();
    return;
  }
  g.Phase = TPhase::Off;
  // The bridge connects from FLTK's loop, not from inside GLib's dispatch.
  Defer([found] { Connect(found); });
}

void Answered(GObject* source, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (!reply) {
    const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    g_error_free(error);
    if (!cancelled) GiveUp();
    return;
  }
  g_variant_unref(reply);
  if (g.Phase != TPhase::Looking) return;
  // The session bus answers: it may take its time to start the accessibility bus.
  Fl::remove_timeout(GiveUp);
  g_dbus_connection_call(g.Session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                         nullptr, G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, kLaunchTimeoutMs,
                         g.Cancellable, Found, nullptr);
}

void Connected(GObject*, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  GDBusConnection* session = g_dbus_connection_new_for_address_finish(result, &error);
  if (!session) {
    const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    g_error_free(error);
    if (!cancelled) GiveUp();
    return;
  }
  if (g.Phase != TPhase::Looking) {
    g_object_unref(session);
    return;
  }
  g.Session = session;
  // Registering by hand (not as a message bus connection) keeps the deadline in force: GDBus
  // would wait for the bus's answer with no way to give up.
  g_dbus_connection_call(g.Session, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "Hello", nullptr, G_VARIANT_TYPE("(s)"),
                         G_DBUS_CALL_FLAGS_NONE, static_cast<int>(kSessionDeadline * 1000),
                         g.Cancellable, Answered, nullptr);
}

// The accessibility bus that the desktop's launcher announced on the X root window.
std::string RootWindowBus() {
  const Atom atom = XInternAtom(fl_display, "AT_SPI_BUS", True);
  if (atom == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::string address;
  if (XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), atom, 0, 1024, False,
                         XA_STRING, &type, &format, &items, &after, &data) == Success &&
      data && format == 8) {
    address.assign(reinterpret_cast<const char*>(data), items);
  }
  if (data) XFree(data);
  return address;
}

// The session bus's address; empty when there is none to ask (GLib's own look-up would start
// one through dbus-launch instead).
std::string SessionBus() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
    return address;
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return {};
  const std::string path = std::string(runtime) + "/bus";
  if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) return {};
  gchar* escaped = g_dbus_address_escape_value(path.c_str());
  std::string address = std::string("unix:path=") + escaped;
  g_free(escaped);
  return address;
}

void Begin(void*) {
  if (const char* off = std::getenv("NO_AT_BRIDGE"); off && std::string_view(off) == "1") return;
  std::string address;
  if (const char* given = std::getenv("AT_SPI_BUS_ADDRESS"); given && *given) address = given;
  if (address.empty()) address = RootWindowBus();
  if (!address.empty()) {
    Connect(address);
    return;
  }
  const std::string session = SessionBus();
  if (session.empty()) return;
  g.Phase = TPhase::Looking;
  g.Loop = std::make_unique<TGlibLoop>(Flush);
  g.Cancellable = g_cancellable_new();
  Fl::add_timeout(kSessionDeadline, GiveUp);
  g_dbus_connection_new_for_address(session.c_str(), G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT,
                                    nullptr, g.Cancellable, Connected, nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// What the objects ask of the bridge

AtkObject* AccessibleOf(TControl* control) {
  if (!control || control->AccessibleRole() == TAccessibleRole::Hidden) return nullptr;
  if (AtkObject* object = Existing(control)) return object;
  AtkObject* object = NewControlAccessible(control);
  g.Objects.emplace(control, object);
  // What a client will read first is what is reported from now on.
  TReported* reported = ReportedOf(object);
  reported->Name = Utf8(control->AccessibleName().view());
  reported->Description = Utf8(control->AccessibleDescription().view());
  reported->States = StatesOf(object);
  reported->Text = control->AccessibleText();
  if (control->Kind() == TControlKind::ListBox) {
    reported->ItemIndex = static_cast<TListBoxControl*>(control)->ItemIndex();
  }
  return object;
}

AtkObject* RootAccessible() {
  return g.Root;
}

std::vector<TControl*> ShownForms() {
  std::vector<TControl*> forms;
  if (!g.Platform) return forms;
  for (TControl* control : g.Platform->Controls()) {
    if (control->Kind() == TControlKind::Form && static_cast<TFormWindow*>(control)->OnScreen()) {
      forms.push_back(control);
    }
  }
  return forms;
}

std::vector<TControl*> ExposedChildren(TControl* control) {
  std::vector<TControl*> children;
  for (TControl* child : control->Children()) {
    if (child->Visible() && child->Kind() != TControlKind::Form &&
        child->AccessibleRole() != TAccessibleRole::Hidden) {
      children.push_back(child);
    }
  }
  std::stable_sort(children.begin(), children.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  return children;
}

void Defer(std::function<void()> action) {
  g.Actions.push_back(std::move(action));
  if (!g.ActionsDue) {
    g.ActionsDue = true;
    Fl::add_timeout(0.0, RunActions);
  }
}

// ---------------------------------------------------------------------------------------------
// What the backend tells the bridge

void StartAccessibility(TFltkPlatform& platform) {
  if (g.Started) return;
  g.Started = true;
  g.Platform = &platform;
  // Once the window has been drawn: nothing of this is on the way to the first picture.
  Fl::add_timeout(0.0, Begin);
}

void StopAccessibility() {
  Fl::remove_timeout(Begin);
  Fl::remove_timeout(GiveUp);
  Fl::remove_timeout(RunActions);
  Fl::remove_timeout(RetellFocus);
  g.Actions.clear();
  g.ActionsDue = false;
  if (g.Phase == TPhase::On) {
    atk_bridge_adaptor_cleanup();
    Fl::event_dispatch(g.PreviousDispatch);
  }
  if (g.Cancellable) g_cancellable_cancel(g.Cancellable);
  g_clear_object(&g.Cancellable);
  g_clear_object(&g.Session);
  g.Phase = TPhase::Off;
  for (AtkObject* object : g.Dirty) g_object_unref(object);
  g.Dirty.clear();
  SetRef(g.Focused, nullptr);
  SetRef(g.ActiveFrame, nullptr);
  for (AtkObject* child : g.RootChildren) g_object_unref(child);
  g.RootChildren.clear();
  const auto objects = std::move(g.Objects);
  g.Objects.clear();
  for (const auto& [control, object] : objects) DetachAccessible(object);
  for (const auto& [control, object] : objects) g_object_unref(object);
  g_clear_object(&g.Root);
  g.Loop.reset();
  g.Platform = nullptr;
  g.Started = false;
}

void AccessibleChanged(TControl* control, TSetting setting) {
  if (g.Phase != TPhase::On) return;
  switch (setting) {
    case TSetting::Parent:
    case TSetting::Visible:
    case TSetting::Show:
    case TSetting::Hide:
    case TSetting::Close:
    case TSetting::WindowState:
      g.TreeChanged = true;
      g.FocusChanged = true;
      MarkTree(control);
      break;
    case TSetting::Text:
      if (control->Announces()) {
        AtkObject* object = AccessibleOf(control);
        ReportedOf(object)->Announce = true;
        Mark(object);
      } else {
        Mark(Existing(control));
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

void AccessibleFocusMoved(TControl*) {
  g.FocusChanged = true;
}

void AccessibleGone(TControl* control) {
  const auto it = g.Objects.find(control);
  if (it == g.Objects.end()) return;
  AtkObject* object = it->second;
  g.Objects.erase(it);
  DetachAccessible(object);
  if (g.Focused == object) SetRef(g.Focused, nullptr);
  if (g.ActiveFrame == object) SetRef(g.ActiveFrame, nullptr);
  g.TreeChanged = true;
  g.FocusChanged = true;
  g_object_unref(object);
}

}  // namespace juv::fltk

// ---------------------------------------------------------------------------------------------
// What the program that loaded the module calls (AccessibilityModule.h)

#define JUV_EXPORT extern "C" __attribute__((visibility("default")))

JUV_EXPORT void juv_accessibility_start(void* platform) {
  juv::fltk::StartAccessibility(*static_cast<juv::TFltkPlatform*>(platform));
}
JUV_EXPORT void juv_accessibility_stop() {
  juv::fltk::StopAccessibility();
}
JUV_EXPORT void juv_accessibility_changed(void* control, int setting) {
  juv::fltk::AccessibleChanged(static_cast<juv::TControl*>(control),
                               static_cast<juv::TSetting>(setting));
}
JUV_EXPORT void juv_accessibility_focus_moved(void* control) {
  juv::fltk::AccessibleFocusMoved(static_cast<juv::TControl*>(control));
}
JUV_EXPORT void juv_accessibility_gone(void* control) {
  juv::fltk::AccessibleGone(static_cast<juv::TControl*>(control));
}
