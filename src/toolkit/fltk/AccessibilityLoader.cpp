// The backend's side of the accessibility module (AccessibilityModule.h): GLib, GIO, ATK and the
// bridge cost a start some 15 to 30 ms of processor time and 3.5 to 4.6 MB, so the program loads
// them only where they can be of use. Until the module is loaded, and when it never is, the
// backend's calls (Accessibility.h) do nothing.
//
// The module is looked for beside the program (a build tree), else in the folder it is installed
// to; never in a folder the environment names, so that nothing outside can make the program run
// other code. A module that is missing or does not load leaves the bridge off and the desktop's
// colours unread; the program runs on.
//
// Both uses load it off the main thread: the high-contrast read from early in the start until
// just before the first window shows, the bridge once that window is on screen (a pipe tells
// FLTK's loop when the load is done, so the loop never waits for it).

#include <FL/Fl.H>
#include <FL/x.H>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

// X.h names a close-down mode DestroyAll, which the platform's header declares as a method.
#undef DestroyAll

#include "toolkit/fltk/Accessibility.h"
#include "toolkit/fltk/AccessibilityModule.h"
#include "toolkit/fltk/Fltk.h"

namespace juv {

namespace {

constexpr char kModuleName[] = "juvcalc-accessibility.so";

struct TModule {
  decltype(&juv_accessibility_start) Start = nullptr;
  decltype(&juv_accessibility_stop) Stop = nullptr;
  decltype(&juv_accessibility_changed) Changed = nullptr;
  decltype(&juv_accessibility_focus_moved) FocusMoved = nullptr;
  decltype(&juv_accessibility_gone) Gone = nullptr;
  decltype(&juv_accessibility_desktop_high_contrast) DesktopHighContrast = nullptr;
};

template <typename T>
bool Resolve(void* handle, const char* name, T& slot) {
  slot = reinterpret_cast<T>(dlsym(handle, name));
  return slot != nullptr;
}

std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
  if (size <= 0) return {};
  const std::string_view program(path, static_cast<std::size_t>(size));
  const std::size_t slash = program.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(program.substr(0, slash));
}

TModule Open() {
  void* handle = nullptr;
  if (const std::string beside = ProgramFolder(); !beside.empty()) {
    const std::string path = beside + "/" + kModuleName;
    if (access(path.c_str(), F_OK) == 0) handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (!handle) {
    handle = dlopen(JUV_MODULE_DIR "/juvcalc-accessibility.so", RTLD_NOW | RTLD_LOCAL);
  }
  TModule module;
  // Kept loaded for good: the types it registers with GLib cannot be unregistered.
  if (!handle || !Resolve(handle, "juv_accessibility_start", module.Start) ||
      !Resolve(handle, "juv_accessibility_stop", module.Stop) ||
      !Resolve(handle, "juv_accessibility_changed", module.Changed) ||
      !Resolve(handle, "juv_accessibility_focus_moved", module.FocusMoved) ||
      !Resolve(handle, "juv_accessibility_gone", module.Gone) ||
      !Resolve(handle, "juv_accessibility_desktop_high_contrast", module.DesktopHighContrast)) {
    return {};
  }
  return module;
}

// Loaded once, by whichever thread asks first; the others wait for that load.
const TModule& Module() {
  static std::once_flag once;
  static TModule module;
  std::call_once(once, [] { module = Open(); });
  return module;
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// A session bus is named, or sits where the session's runtime folder keeps it.
bool SessionBusMayRun() {
  if (Set("DBUS_SESSION_BUS_ADDRESS")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat status;
  return runtime && *runtime && stat((std::string(runtime) + "/bus").c_str(), &status) == 0;
}

// A GNOME-like desktop, the only kind that reads this setting (elsewhere GNOME's schemas are
// often installed too, and a value left in them is not the desktop's); its session bus
// (without one, GSettings' usual backend would try to start a bus of its own to watch the
// setting); and a compiled schema folder where GSettings looks. All are read without loading
// anything, in some microseconds.
bool MayHaveDesktopContrast() {
  if (!SessionBusMayRun()) return false;
  const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
  if (!desktops) return false;
  bool gnomeLike = false;
  for (std::string_view rest = desktops; !rest.empty() && !gnomeLike;) {
    const std::size_t colon = rest.find(':');
    const std::string_view desktop = rest.substr(0, colon);
    gnomeLike = desktop == "GNOME" || desktop == "GNOME-Classic" || desktop == "GNOME-Flashback" ||
                desktop == "Unity" || desktop == "Budgie" || desktop == "Pantheon";
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  if (!gnomeLike) return false;
  auto compiled = [](std::string_view folder) {
    struct stat status;
    return !folder.empty() &&
           stat((std::string(folder) + "/gschemas.compiled").c_str(), &status) == 0;
  };
  if (const char* dir = std::getenv("GSETTINGS_SCHEMA_DIR"); dir && compiled(dir)) return true;
  const char* data = std::getenv("XDG_DATA_DIRS");
  for (std::string_view rest = data && *data ? data : "/usr/local/share:/usr/share";
       !rest.empty();) {
    const std::size_t colon = rest.find(':');
    if (compiled(std::string(rest.substr(0, colon)) + "/glib-2.0/schemas")) return true;
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return false;
}

struct TContrastRead {
  std::thread Thread;
  bool Started = false;
  bool On = false;
  ~TContrastRead() {
    if (Thread.joinable()) Thread.join();
  }
} g_contrast;

// An accessibility bus may be found: one is named, announced on the root window, or there is a
// session bus to ask for one (as the bridge itself looks).
bool MayHaveBus() {
  if (const char* off = std::getenv("NO_AT_BRIDGE"); off && std::string_view(off) == "1") {
    return false;
  }
  if (Set("AT_SPI_BUS_ADDRESS") || SessionBusMayRun()) return true;
  const Atom atom = XInternAtom(fl_display, "AT_SPI_BUS", True);
  if (atom == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const bool announced =
      XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), atom, 0, 0, False,
                         AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
      type != None;
  if (data) XFree(data);
  return announced;
}

struct TBridgeLoad {
  TFltkPlatform* Platform = nullptr;
  bool Started = false;
  std::thread Thread;
  int Done[2] = {-1, -1};  // the loading thread's pipe to FLTK's loop
  TModule Calls;           // set once loaded, on the main thread
  ~TBridgeLoad() {
    if (Thread.joinable()) Thread.join();
  }
} g_bridge;

void EndLoad() {
  if (g_bridge.Done[0] < 0) return;
  Fl::remove_fd(g_bridge.Done[0]);
  g_bridge.Thread.join();
  close(g_bridge.Done[0]);
  close(g_bridge.Done[1]);
  g_bridge.Done[0] = g_bridge.Done[1] = -1;
}

void Loaded(int, void*) {
  EndLoad();
  g_bridge.Calls = Module();
  if (g_bridge.Calls.Start) g_bridge.Calls.Start(g_bridge.Platform);
}

}  // namespace

void TFltkPlatform::ReadDesktopHighContrast() {
  if (std::exchange(g_contrast.Started, true) || !MayHaveDesktopContrast()) return;
  g_contrast.Thread = std::thread([] {
    const TModule& module = Module();
    g_contrast.On = module.DesktopHighContrast && module.DesktopHighContrast() != 0;
  });
}

bool TFltkPlatform::DesktopHighContrast() {
  ReadDesktopHighContrast();
  if (g_contrast.Thread.joinable()) g_contrast.Thread.join();
  return g_contrast.On;
}

namespace fltk {

void StartAccessibility(TFltkPlatform& platform) {
  if (std::exchange(g_bridge.Started, true)) return;
  g_bridge.Platform = &platform;
  if (!MayHaveBus()) return;
  if (pipe2(g_bridge.Done, O_CLOEXEC) != 0) {
    g_bridge.Done[0] = g_bridge.Done[1] = -1;
    return;
  }
  g_bridge.Thread = std::thread([done = g_bridge.Done[1]] {
    Module();
    const char byte = 1;
    while (write(done, &byte, 1) < 0 && errno == EINTR) {
    }
  });
  Fl::add_fd(g_bridge.Done[0], FL_READ, Loaded);
}

void StopAccessibility() {
  EndLoad();
  if (g_bridge.Calls.Stop) g_bridge.Calls.Stop();
  g_bridge.Calls = {};
  g_bridge.Platform = nullptr;
  g_bridge.Started = false;
}

void AccessibleChanged(TControl* control, TSetting setting) {
  if (g_bridge.Calls.Changed) g_bridge.Calls.Changed(control, static_cast<int>(setting));
}

void AccessibleFocusMoved(TControl* control) {
  if (g_bridge.Calls.FocusMoved) g_bridge.Calls.FocusMoved(control);
}

void AccessibleGone(TControl* control) {
  if (g_bridge.Calls.Gone) g_bridge.Calls.Gone(control);
}

}  // namespace fltk

}  // namespace juv
