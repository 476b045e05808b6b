// GLib's main context run from FLTK's loop (GlibLoop.h).

#include "toolkit/fltk/GlibLoop.h"

#include <FL/Fl.H>

#include <utility>

namespace juv::fltk {

TGlibLoop::TGlibLoop(std::function<void()> afterDispatch)
    : afterDispatch_(std::move(afterDispatch)), context_(g_main_context_default()) {
  // The context is ours for as long as FLTK runs it; nothing else iterates it.
  g_main_context_acquire(context_);
  Fl::add_check(&TGlibLoop::Check, this);
}

TGlibLoop::~TGlibLoop() {
  Fl::remove_check(&TGlibLoop::Check, this);
  Fl::remove_timeout(&TGlibLoop::Due, this);
  Unwatch();
  g_main_context_release(context_);
}

void TGlibLoop::Check(void* self) {
  static_cast<TGlibLoop*>(self)->Iterate();
}

// FLTK's wait only had to end; which of GLib's descriptors are ready is asked again below.
void TGlibLoop::Wake(int, void*) {}

void TGlibLoop::Due(void* self) {
  static_cast<TGlibLoop*>(self)->timeoutArmed_ = false;
}

void TGlibLoop::Iterate() {
  if (prepared_) {
    prepared_ = false;
    // FLTK's wait has passed: whatever is ready now is seen without waiting again.
    g_poll(fds_.data(), static_cast<guint>(fds_.size()), 0);
    if (g_main_context_check(context_, priority_, fds_.data(), static_cast<gint>(fds_.size()))) {
      g_main_context_dispatch(context_);
    }
  }
  if (afterDispatch_) afterDispatch_();
  Prepare();
}

void TGlibLoop::Prepare() {
  const bool ready = g_main_context_prepare(context_, &priority_);
  gint timeout = -1;
  gint count = 0;
  for (;;) {
    count = g_main_context_query(context_, priority_, &timeout, fds_.data(),
                                 static_cast<gint>(fds_.size()));
    if (count <= static_cast<gint>(fds_.size())) break;
    fds_.resize(static_cast<std::size_t>(count));
  }
  fds_.resize(static_cast<std::size_t>(count));
  if (ready) timeout = 0;

  std::map<int, int> wanted;
  for (GPollFD& fd : fds_) {
    fd.revents = 0;
    int when = 0;
    if (fd.events & (G_IO_IN | G_IO_PRI | G_IO_HUP | G_IO_ERR)) when |= FL_READ;
    if (fd.events & G_IO_OUT) when |= FL_WRITE;
    if (when != 0) wanted[fd.fd] |= when;
  }
  for (auto it = watched_.begin(); it != watched_.end();) {
    const auto now = wanted.find(it->first);
    if (now == wanted.end() || now->second != it->second) {
      Fl::remove_fd(it->first);
      it = watched_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& [fd, when] : wanted) {
    if (watched_.count(fd) == 0) {
      Fl::add_fd(fd, when, &TGlibLoop::Wake, this);
      watched_[fd] = when;
    }
  }

  if (timeoutArmed_) Fl::remove_timeout(&TGlibLoop::Due, this);
  timeoutArmed_ = timeout >= 0;
  if (timeoutArmed_) Fl::add_timeout(timeout / 1000.0, &TGlibLoop::Due, this);
  prepared_ = true;
}

void TGlibLoop::Unwatch() {
  for (const auto& [fd, when] : watched_) Fl::remove_fd(fd);
  watched_.clear();
}

}  // namespace juv::fltk
