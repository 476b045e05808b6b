// Finding the accessibility bus for the bridge (Accessibility.h), without ever holding up the
// window: the address comes from AT_SPI_BUS_ADDRESS, the X root window's AT_SPI_BUS property,
// or else the session bus's org.a11y.Bus, asked through GDBus's own thread with a deadline.
#pragma once

#include <gio/gio.h>

#include <functional>
#include <string>
#include <utility>

namespace juv::fltk {

// The address the desktop gives without being asked: AT_SPI_BUS_ADDRESS, else the AT_SPI_BUS
// property that its launcher put on the X root window; empty when neither says.
std::string AnnouncedBus();

// The session bus's address; empty when there is none to ask (GLib's own look-up would start
// one through dbus-launch instead).
std::string SessionBus();

// Asks a session bus for the accessibility bus. The replies come through GLib's default main
// context, which the owner runs meanwhile (TGlibLoop).
class TBusQuery {
 public:
  // Told once for each Ask that is not stopped: the address, or empty when the session bus did
  // not answer in time or had no accessibility bus to give. It may be told from inside GLib's
  // dispatch.
  using TAnswer = std::function<void(std::string address)>;

  explicit TBusQuery(TAnswer answer) : answer_(std::move(answer)) {}
  TBusQuery(const TBusQuery&) = delete;
  TBusQuery& operator=(const TBusQuery&) = delete;

  // Starts asking the session bus at `session`.
  void Ask(const std::string& session);
  // Stops asking; nothing is told of the question any more.
  void Stop();
  bool Asking() const { return asking_; }

 private:
  static void Connected(GObject* source, GAsyncResult* result, gpointer self);
  static void Answered(GObject* source, GAsyncResult* result, gpointer self);
  static void Found(GObject* source, GAsyncResult* result, gpointer self);
  static void Deadline(void* self);
  void GiveUp();
  // The reply to a call, or null when it failed; a failure other than our own cancelling gives
  // up.
  GVariant* Reply(GObject* source, GAsyncResult* result);

  TAnswer answer_;
  bool asking_ = false;
  GCancellable* cancellable_ = nullptr;
  GDBusConnection* session_ = nullptr;
};

}  // namespace juv::fltk
