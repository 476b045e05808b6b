// The platform itself: the X display, the message loop, timers, the program's icon and the
// command line. The widgets' work is split by job over Controls.cpp, Events.cpp, Paint.cpp and
// MessageBox.cpp (see Internal.h).

#include "toolkit/fltk/Fltk.h"

#include <FL/Fl.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_Tooltip.H>
#include <FL/x.H>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <vector>

#include "toolkit/fltk/Accessibility.h"
#include "toolkit/fltk/Internal.h"
#include "toolkit/fltk/LargePaste.h"

// The program's icon, as an XPM (data/juvcalc.xpm).
#include "juvcalc.xpm"

namespace juv {

using namespace fltk;

namespace {

class TFltkTimer final : public TWindowTimer {
 public:
  explicit TFltkTimer(std::uint32_t interval) : TWindowTimer(interval) {}
  ~TFltkTimer() override { Fl::remove_timeout(&TFltkTimer::Due, this); }

 protected:
  void Start() override {
    // Windows runs no timer faster than every 10 ms.
    period_ = std::chrono::milliseconds(std::max<std::uint32_t>(Interval(), 10));
    next_ = Clock::now() + period_;
    Fl::add_timeout(Seconds(period_), &TFltkTimer::Due, this);
  }
  void Stop() override { Fl::remove_timeout(&TFltkTimer::Due, this); }

 private:
  using Clock = std::chrono::steady_clock;
  static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

  static void Due(void* data) {
    auto* timer = static_cast<TFltkTimer*>(data);
    const Clock::time_point now = Clock::now();
    // Periods that passed while the program was busy collapse into this one tick.
    do {
      timer->next_ += timer->period_;
    } while (timer->next_ <= now);
    Fl::add_timeout(Seconds(timer->next_ - now), &TFltkTimer::Due, timer);
    timer->Tick();
  }

  Clock::duration period_{};
  Clock::time_point next_{};
};

// For benchmarks only (bench/startup.sh): with JUV_BENCH_FIRST_FRAME=1 in the environment the
// program ends as soon as its first frame is complete, so that a count of its start-up's
// instructions ends there too. The frame is complete once the server has every request (the
// windows mapped and drawn), no event waits to be handled and no window waits to be redrawn.
// It ends without closing anything down, so that nothing after the frame is counted and no
// state is written.
void EndAfterFirstFrame(void*) {
  XSync(fl_display, False);
  if (XPending(fl_display)) return;
  for (Fl_Window* window = Fl::first_window(); window; window = Fl::next_window(window)) {
    if (window->damage()) return;
  }
  std::_Exit(0);
}

bool BenchFirstFrame() {
  const char* value = std::getenv("JUV_BENCH_FIRST_FRAME");
  return value && std::string_view(value) == "1";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Free helpers

std::string JoinCommandLine(int argc, const char* const* argv) {
  std::string line;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i] ? argv[i] : "";
    if (i > 0) line += ' ';
    const bool blank = argument.empty() ||
                       std::any_of(argument.begin(), argument.end(),
                                   [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    if (blank) line += '"';
    line += argument;
    if (blank) line += '"';
  }
  return line;
}

// The atoms FLTK interns when it opens the display: it asks for each alone, a round trip to the
// server apiece before the window can show. Asked for together beforehand they cost one, and FLTK
// finds them in Xlib's cache. A name FLTK no longer asks for costs nothing but its place here; one
// it asks for that is missing here is asked for as before.
constexpr const char* kToolkitAtoms[] = {"WM_DELETE_WINDOW",
                                         "WM_PROTOCOLS",
                                         "_MOTIF_WM_HINTS",
                                         "TARGETS",
                                         "CLIPBOARD",
                                         "TIMESTAMP",
                                         "PRIMARY_TIMESTAMP",
                                         "CLIPBOARD_TIMESTAMP",
                                         "XdndAware",
                                         "XdndSelection",
                                         "XdndEnter",
                                         "XdndTypeList",
                                         "XdndPosition",
                                         "XdndLeave",
                                         "XdndDrop",
                                         "XdndStatus",
                                         "XdndActionCopy",
                                         "XdndFinished",
                                         "text/uri-list",
                                         "text/plain;charset=UTF-8",
                                         "text/plain;charset=utf-8",
                                         "text/plain",
                                         "TEXT",
                                         "COMPOUND_TEXT",
                                         "UTF8_STRING",
                                         "image/bmp",
                                         "image/png",
                                         "INCR",
                                         "_NET_WM_PID",
                                         "_NET_WM_NAME",
                                         "_NET_WM_ICON_NAME",
                                         "_NET_SUPPORTING_WM_CHECK",
                                         "_NET_WM_STATE",
                                         "_NET_WM_STATE_FULLSCREEN",
                                         "_NET_WM_FULLSCREEN_MONITORS",
                                         "_NET_WORKAREA",
                                         "_NET_WM_ICON",
                                         "_NET_ACTIVE_WINDOW"};

// ---------------------------------------------------------------------------------------------
// TFltkPlatform

bool TFltkPlatform::OpenDisplay(std::string& reason) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    const char* name = std::getenv("DISPLAY");
    reason = name && *name ? "cannot open the X display \"" + std::string(name) +
                                 "\"; the calculator needs a graphical desktop"
                           : std::string(
                                 "no X display (DISPLAY is not set); the calculator "
                                 "needs a graphical desktop");
    return false;
  }
  constexpr int kCount = static_cast<int>(std::size(kToolkitAtoms));
  Atom atoms[kCount];
  XInternAtoms(display, const_cast<char**>(kToolkitAtoms), kCount, False, atoms);
  fl_open_display(display);
  return true;
}

std::string TFltkPlatform::DesktopDpi() {
  fl_open_display();
  const char* dpi = XGetDefault(fl_display, "Xft", "dpi");
  return dpi ? dpi : "";
}

TFltkPlatform::TFltkPlatform(int argc, const char* const* argv, TScale scale)
    : commandLine_(JoinCommandLine(argc, argv)) {
  fl_open_display();
  ReadLargePastes();
  SetScale(scale);
  Fl_Window::default_xclass("juvcalc");
  RegisterFrameBoxes();
  // Tooltips as Windows shows them: after half a second, black on pale yellow.
  Fl_Tooltip::delay(0.5f);
  Fl_Tooltip::color(ResolveColor(SystemColor(24)));
  Fl_Tooltip::textcolor(ResolveColor(SystemColor(23)));
  const TFace face = ResolveFont(DialogFont());
  Fl_Tooltip::font(face.Face);
  Fl_Tooltip::size(face.Size);
}

TFltkPlatform::~TFltkPlatform() {
  StopAccessibility();
  DestroyAll();
  SetScale(TScale());
  fltk::SetHighContrast(false);
}

void TFltkPlatform::RunMessageLoop(TAppletWindow* applet) {
  if (applet->Closed()) return;
  SetLoopRunning(true);
  applet->Handle();
  const std::vector<TControl*> children = applet->Children();
  for (TControl* child : children) {
    if (child->Kind() == TControlKind::Form) static_cast<TFormWindow*>(child)->Reveal();
  }
  StartAccessibility(*this);
  if (BenchFirstFrame()) Fl::add_idle(EndAfterFirstFrame);
  while (!quit_) Fl::wait(1e20);
  SetLoopRunning(false);
}

TIconHandle TFltkPlatform::LoadIcon(std::string_view name) {
  if (name != "ICON0") return 0;
  if (!icon_) {
    const Fl_Pixmap pixmap(juvcalc_xpm);
    icon_ = std::make_unique<Fl_RGB_Image>(&pixmap);
  }
  return reinterpret_cast<TIconHandle>(icon_.get());
}

void TFltkPlatform::CopyToClipboard(const SharedString& text) {
  Fl::copy(text.c_str(), static_cast<int>(text.size()), 1);
}

bool TFltkPlatform::HasSelection(TEditControl& edit) {
  const auto* input = dynamic_cast<const Fl_Input*>(WidgetOf(&edit));
  return input ? input->position() != input->mark() : TPlatform::HasSelection(edit);
}

std::unique_ptr<TWindowTimer> TFltkPlatform::NewTimer(std::uint32_t interval) {
  return std::make_unique<TFltkTimer>(interval);
}

}  // namespace juv
