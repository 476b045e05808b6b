// The accessibility bridge (Accessibility.h): its entry points, connecting ATK's bridge once the
// bus is found, and running what clients ask for from FLTK's loop.
//
// The bus is found by AccessibilityBus.h, never holding up the window; once found its address
// is handed to ATK's bridge, which then does not look itself (its own look-up would wait for
// ever on a session bus that never answers). What changed is told by AccessibilityReporter.h.
//
// The keys pressed in our windows go to the bridge's key listeners before the windows see them,
// as a toolkit's keys go: a screen reader learns from them that what follows is the user's doing
// (Orca forgets the window it had as active only on such a change), and takes its own commands,
// which then go no further.

#include "toolkit/fltk/Accessibility.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <atk-bridge.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/ReadingOrder.h"
#include "toolkit/fltk/AccessibilityBus.h"
#include "toolkit/fltk/AccessibilityModule.h"
#include "toolkit/fltk/AccessibilityObjects.h"
#include "toolkit/fltk/AccessibilityReporter.h"
#include "toolkit/fltk/GlibLoop.h"

namespace juv::fltk {

namespace {

// How long after connecting the focus is told again.
constexpr double kRetellAfter = 0.5;

// The bridge of one platform: from Start, which looks for the bus, to Stop, which disconnects.
class TAccessibilityBridge {
 public:
  TAccessibilityBridge() : query_([this](std::string address) { BusAnswered(address); }) {}

  void Start(TFltkPlatform& platform);
  void Stop();
  // Runs `action` from FLTK's loop, after GLib's dispatch has returned.
  void Defer(std::function<void()> action);
  TChangeReporter& Reporter() { return reporter_; }

 private:
  static void Begin(void* self);
  static void RunActions(void* self);
  static void RetellFocus(void* self);
  static int DispatchEvent(int event, Fl_Window* window);
  static AtkObject* UtilRoot();
  static guint UtilAddKeyListener(AtkKeySnoopFunc listener, gpointer data);
  static void UtilRemoveKeyListener(guint id);
  // Tells the key listeners of the key event being dispatched; true when one of them took it.
  bool KeyTaken();
  static const gchar* UtilToolkitName() { return "JUV Calc FLTK"; }
  static const gchar* UtilToolkitVersion() { return JUV_VERSION; }
  void BusAnswered(const std::string& address);
  void Connect(const std::string& address);

  bool started_ = false;
  // GLib's default context, run while the session bus is asked and while connected.
  std::unique_ptr<TGlibLoop> loop_;
  TBusQuery query_;
  TChangeReporter reporter_;
  std::deque<std::function<void()>> actions_;
  bool actionsDue_ = false;
  Fl_Event_Dispatch previousDispatch_ = nullptr;
  struct TKeyListener {
    guint Id;
    AtkKeySnoopFunc Listener;
    gpointer Data;
  };
  std::vector<TKeyListener> keyListeners_;
  guint lastKeyListener_ = 0;
};

// The process's one bridge. ATK asks for the application's root, and FLTK hands every event to
// the dispatch hook, through C callbacks that carry no user data; the module's entry points and
// the calls of the objects (AccessibilityObjects.h) carry none either. They all find it here.
TAccessibilityBridge g_bridge;

void TAccessibilityBridge::Start(TFltkPlatform& platform) {
  if (started_) return;
  started_ = true;
  reporter_.Attach(platform);
  // Once the window has been drawn: nothing of this is on the way to the first picture.
  Fl::add_timeout(0.0, Begin, this);
}

void TAccessibilityBridge::Stop() {
  Fl::remove_timeout(Begin, this);
  Fl::remove_timeout(RunActions, this);
  Fl::remove_timeout(RetellFocus, this);
  actions_.clear();
  actionsDue_ = false;
  if (reporter_.On()) {
    atk_bridge_adaptor_cleanup();
    Fl::event_dispatch(previousDispatch_);
  }
  keyListeners_.clear();
  query_.Stop();
  reporter_.Stop();
  loop_.reset();
  started_ = false;
}

void TAccessibilityBridge::Defer(std::function<void()> action) {
  actions_.push_back(std::move(action));
  if (!actionsDue_) {
    actionsDue_ = true;
    Fl::add_timeout(0.0, RunActions, this);
  }
}

void TAccessibilityBridge::RunActions(void* self) {
  auto& bridge = *static_cast<TAccessibilityBridge*>(self);
  bridge.actionsDue_ = false;
  while (!bridge.actions_.empty()) {
    std::function<void()> action = std::move(bridge.actions_.front());
    bridge.actions_.pop_front();
    action();
    bridge.reporter_.Flush();
  }
}

void TAccessibilityBridge::RetellFocus(void* self) {
  static_cast<TAccessibilityBridge*>(self)->reporter_.RetellFocus();
}

int TAccessibilityBridge::DispatchEvent(int event, Fl_Window* window) {
  if ((event == FL_KEYDOWN || event == FL_KEYUP) && g_bridge.KeyTaken()) return 1;
  const int handled = g_bridge.previousDispatch_ ? g_bridge.previousDispatch_(event, window)
                                                 : Fl::handle_(event, window);
  // The window manager gave one of the forms the desktop's focus, or took it to another window.
  if ((event == FL_FOCUS || event == FL_UNFOCUS) && window && !window->parent()) {
    g_bridge.reporter_.DesktopFocus(window, event == FL_FOCUS);
  }
  g_bridge.reporter_.Flush();
  return handled;
}

AtkObject* TAccessibilityBridge::UtilRoot() {
  return g_bridge.reporter_.Root();
}

guint TAccessibilityBridge::UtilAddKeyListener(AtkKeySnoopFunc listener, gpointer data) {
  g_bridge.keyListeners_.push_back({++g_bridge.lastKeyListener_, listener, data});
  return g_bridge.lastKeyListener_;
}

void TAccessibilityBridge::UtilRemoveKeyListener(guint id) {
  std::erase_if(g_bridge.keyListeners_, [id](const TKeyListener& l) { return l.Id == id; });
}

// The key as GTK hands it to ATK: the keysym with the modifiers applied, the text it types, or
// the keysym's name where it types nothing printable, and the hardware code, by which Orca
// matches its commands.
bool TAccessibilityBridge::KeyTaken() {
  if (keyListeners_.empty() || !fl_xevent ||
      (fl_xevent->type != KeyPress && fl_xevent->type != KeyRelease)) {
    return false;
  }
  XKeyEvent key = fl_xevent->xkey;
  KeySym keysym = NoSymbol;
  XLookupString(&key, nullptr, 0, &keysym, nullptr);
  std::string text =
      Fl::event_length() > 0 ? std::string(Fl::event_text(), Fl::event_length()) : std::string();
  const gunichar first = text.empty() ? 0 : g_utf8_get_char_validated(text.c_str(), -1);
  if (key.type == KeyRelease || first == 0 || first == static_cast<gunichar>(-1) ||
      first == static_cast<gunichar>(-2) || !g_unichar_isprint(first)) {
    const char* name = XKeysymToString(keysym);
    text = name ? name : "";
  }
  AtkKeyEventStruct event{};
  event.type = key.type == KeyPress ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
  event.state = key.state;
  event.keyval = static_cast<guint>(keysym);
  event.string = text.data();
  event.length = static_cast<gint>(text.size());
  event.keycode = static_cast<guint16>(key.keycode);
  event.timestamp = static_cast<guint32>(key.time);
  bool taken = false;
  // A listener may come or go while it is told.
  const std::vector<TKeyListener> listeners = keyListeners_;
  for (const TKeyListener& l : listeners) taken = l.Listener(&event, l.Data) != 0 || taken;
  return taken;
}

void TAccessibilityBridge::Begin(void* self) {
  auto& bridge = *static_cast<TAccessibilityBridge*>(self);
  if (const char* off = std::getenv("NO_AT_BRIDGE"); off && std::string_view(off) == "1") return;
  if (const std::string address = AnnouncedBus(); !address.empty()) {
    bridge.Connect(address);
    return;
  }
  const std::string session = SessionBus();
  if (session.empty()) return;
  bridge.loop_ = std::make_unique<TGlibLoop>([&bridge] { bridge.reporter_.Flush(); });
  bridge.query_.Ask(session);
}

void TAccessibilityBridge::BusAnswered(const std::string& address) {
  if (address.empty()) {
    // The answer may come from a reply inside the loop's own dispatch: the loop goes once that
    // has returned.
    Defer([this] {
      if (!query_.Asking() && !reporter_.On()) loop_.reset();
    });
    return;
  }
  // The bridge connects from FLTK's loop, not from inside GLib's dispatch.
  Defer([this, address] { Connect(address); });
}

void TAccessibilityBridge::Connect(const std::string& address) {
  // The bridge reads the address from here instead of asking the session bus again.
  g_setenv("AT_SPI_BUS_ADDRESS", address.c_str(), TRUE);
  // The application's root and name, as other toolkits that are not GTK give them to ATK.
  auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = UtilRoot;
  util->get_toolkit_name = UtilToolkitName;
  util->get_toolkit_version = UtilToolkitVersion;
  util->add_key_event_listener = UtilAddKeyListener;
  util->remove_key_event_listener = UtilRemoveKeyListener;
  AtkObject* root = NewRootAccessible();
  if (!loop_) loop_ = std::make_unique<TGlibLoop>([this] { reporter_.Flush(); });
  reporter_.Begin(root);
  if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
    Stop();
    return;
  }
  previousDispatch_ = Fl::event_dispatch();
  Fl::event_dispatch(DispatchEvent);
  reporter_.Introduce();
  // The bridge learns which events are listened for from the registry's answer, which comes
  // after this first report: the focus is told again once it may have.
  Fl::add_timeout(kRetellAfter, RetellFocus, this);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// What the objects ask of the bridge

AtkObject* AccessibleOf(TControl* control) {
  return g_bridge.Reporter().AccessibleOf(control);
}

AtkObject* RootAccessible() {
  return g_bridge.Reporter().Root();
}

std::vector<TControl*> ShownForms() {
  return g_bridge.Reporter().ShownForms();
}

bool Away(const TControl* form) {
  return g_bridge.Reporter().Away(form);
}

std::vector<TControl*> ExposedChildren(TControl* control) {
  std::vector<TControl*> children;
  for (TControl* child : control->Children()) {
    if (child->Visible() && child->Kind() != TControlKind::Form &&
        child->AccessibleRole() != TAccessibleRole::Hidden) {
      children.push_back(child);
    }
  }
  return InReadingOrder(children);
}

void Defer(std::function<void()> action) {
  g_bridge.Defer(std::move(action));
}

// ---------------------------------------------------------------------------------------------
// What the backend tells the bridge

void StartAccessibility(TFltkPlatform& platform) {
  g_bridge.Start(platform);
}

void StopAccessibility() {
  g_bridge.Stop();
}

void AccessibleChanged(TControl* control, TSetting setting) {
  g_bridge.Reporter().Changed(control, setting);
}

void AccessibleFocusMoved(TControl*) {
  g_bridge.Reporter().FocusMoved();
}

void AccessibleGone(TControl* control) {
  g_bridge.Reporter().Gone(control);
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
