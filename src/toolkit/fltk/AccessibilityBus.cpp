// Finding the accessibility bus (AccessibilityBus.h).

#include "toolkit/fltk/AccessibilityBus.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <cstdlib>

namespace juv::fltk {

namespace {

// How long the session bus has to answer before the bridge stays off for this run.
constexpr double kSessionDeadline = 1.0;
// How long a session bus that did answer has to start the accessibility bus (the first client
// in a session starts it: some 80 to 220 ms on an idle machine, longer on a busy one).
constexpr int kLaunchTimeoutMs = 3000;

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

}  // namespace

std::string AnnouncedBus() {
  if (const char* given = std::getenv("AT_SPI_BUS_ADDRESS"); given && *given) return given;
  return RootWindowBus();
}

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

void TBusQuery::Ask(const std::string& session) {
  asking_ = true;
  cancellable_ = g_cancellable_new();
  Fl::add_timeout(kSessionDeadline, Deadline, this);
  g_dbus_connection_new_for_address(session.c_str(), G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT,
                                    nullptr, cancellable_, Connected, this);
}

void TBusQuery::Stop() {
  Fl::remove_timeout(Deadline, this);
  if (cancellable_) g_cancellable_cancel(cancellable_);
  g_clear_object(&cancellable_);
  g_clear_object(&session_);
  asking_ = false;
}

void TBusQuery::Deadline(void* self) {
  static_cast<TBusQuery*>(self)->GiveUp();
}

void TBusQuery::GiveUp() {
  if (!asking_) return;
  asking_ = false;
  Fl::remove_timeout(Deadline, this);
  g_cancellable_cancel(cancellable_);
  g_clear_object(&cancellable_);
  g_clear_object(&session_);
  answer_({});
}

void TBusQuery::Connected(GObject*, GAsyncResult* result, gpointer self) {
  auto& query = *static_cast<TBusQuery*>(self);
  GError* error = nullptr;
  GDBusConnection* session = g_dbus_connection_new_for_address_finish(result, &error);
  if (!session) {
    const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    g_error_free(error);
    if (!cancelled) query.GiveUp();
    return;
  }
  if (!query.asking_) {
    g_object_unref(session);
    return;
  }
  query.session_ = session;
  // Registering by hand (not as a message bus connection) keeps the deadline in force: GDBus
  // would wait for the bus's answer with no way to give up.
  g_dbus_connection_call(query.session_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "Hello", nullptr, G_VARIANT_TYPE("(s)"),
                         G_DBUS_CALL_FLAGS_NONE, static_cast<int>(kSessionDeadline * 1000),
                         query.cancellable_, Answered, self);
}

GVariant* TBusQuery::Reply(GObject* source, GAsyncResult* result) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (!reply) {
    const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    g_error_free(error);
    if (!cancelled) GiveUp();
  }
  return reply;
}

void TBusQuery::Answered(GObject* source, GAsyncResult* result, gpointer self) {
  auto& query = *static_cast<TBusQuery*>(self);
  GVariant* reply = query.Reply(source, result);
  if (!reply) return;
  g_variant_unref(reply);
  if (!query.asking_) return;
  // The session bus answers: it may take its time to start the accessibility bus.
  Fl::remove_timeout(Deadline, self);
  g_dbus_connection_call(query.session_, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                         "GetAddress", nullptr, G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE,
                         kLaunchTimeoutMs, query.cancellable_, Found, self);
}

void TBusQuery::Found(GObject* source, GAsyncResult* result, gpointer self) {
  auto& query = *static_cast<TBusQuery*>(self);
  GVariant* reply = query.Reply(source, result);
  if (!reply) return;
  const gchar* address = nullptr;
  g_variant_get(reply, "(&s)", &address);
  std::string found = address ? address : "";
  g_variant_unref(reply);
  if (!query.asking_) return;
  g_clear_object(&query.cancellable_);
  g_clear_object(&query.session_);
  if (found.empty()) {
    query.GiveUp();
    return;
  }
  query.asking_ = false;
  query.answer_(std::move(found));
}

}  // namespace juv::fltk
