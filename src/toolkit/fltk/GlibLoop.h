// GLib's default main context, run by FLTK's message loop on the program's one thread, for the
// accessibility bridge and the bus it talks over.
//
// Before each of FLTK's waits (a check callback) the context dispatches what became ready, then
// prepares for the next wait: its file descriptors go to Fl::add_fd and its next timeout becomes
// a one-shot FLTK timeout, so FLTK's own wait wakes for GLib's work and for nothing else. There
// is no polling timer: an idle program wakes only for its own timers.
//
// Not done here: other main contexts, or a GLib source that wants to block the thread.
#pragma once

#include <glib.h>

#include <functional>
#include <map>
#include <vector>

namespace juv::fltk {

class TGlibLoop {
 public:
  // `afterDispatch` runs after every dispatch of the context, outside it.
  explicit TGlibLoop(std::function<void()> afterDispatch);
  TGlibLoop(const TGlibLoop&) = delete;
  TGlibLoop& operator=(const TGlibLoop&) = delete;
  ~TGlibLoop();

 private:
  static void Check(void* self);
  static void Wake(int fd, void* self);
  static void Due(void* self);
  void Iterate();
  void Prepare();
  void Unwatch();

  std::function<void()> afterDispatch_;
  GMainContext* context_;
  std::vector<GPollFD> fds_;
  std::map<int, int> watched_;  // fd -> the FLTK conditions it is watched for
  gint priority_ = 0;
  bool prepared_ = false;
  bool timeoutArmed_ = false;
};

}  // namespace juv::fltk
