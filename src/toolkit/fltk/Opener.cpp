// Opening a file with the desktop's program for it. xdg-open is started directly, the file's name
// one argument of its own, so no shell ever reads the name. The message loop does not wait for
// it: a child that has not ended is looked at again a moment later, and the one that has is
// collected then, so none is left behind as a zombie and its answer still arrives. xdg-open
// ends with a non-zero status when it found no program for the file; that is the late failure
// the caller hears of.
#include <FL/Fl.H>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "toolkit/fltk/Fltk.h"

extern char** environ;

namespace juv {

namespace {
// Long enough to cost nothing while a browser that xdg-open waits for stays open, short enough
// that a failure is answered before the user wonders.
constexpr double kCollectInterval = 0.2;
}  // namespace

bool TFltkPlatform::OpenDocument(const SharedString& path, TMethod failed) {
  std::string opener = "xdg-open";
  std::string file = path.str();
  char* const argv[] = {opener.data(), file.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
  openers_.Add(pid, failed);
  return true;
}

TFltkPlatform::TOpeners::~TOpeners() {
  Fl::remove_timeout(&Collect, this);
  // Those still running are the init process's to collect once this program has ended.
  for (const TChild& child : children_) waitpid(child.Pid, nullptr, WNOHANG);
}

void TFltkPlatform::TOpeners::Add(int pid, TMethod failed) {
  if (children_.empty()) Fl::add_timeout(kCollectInterval, &Collect, this);
  children_.push_back({pid, failed});
}

void TFltkPlatform::TOpeners::Collect(void* self) {
  auto& openers = *static_cast<TOpeners*>(self);
  std::vector<TMethod> failures;
  std::erase_if(openers.children_, [&](const TChild& child) {
    int status = 0;
    const pid_t ended = waitpid(child.Pid, &status, WNOHANG);
    if (ended == 0) return false;
    // -1: someone else collected it (SIGCHLD ignored, say), and its answer is lost.
    if (ended == child.Pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      failures.push_back(child.Failed);
    }
    return true;
  });
  if (!openers.children_.empty()) Fl::repeat_timeout(kCollectInterval, &Collect, self);
  // Last: a failure shows a message box, whose own loop may run this again.
  for (const TMethod& failed : failures) Invoke(failed);
}

}  // namespace juv
