// juvcalc: the calculator on the Linux desktop (the FLTK backend under X11).
//
//   juvcalc [/i] [--scale F] [--state-dir DIR | --no-state] [--high-contrast]
//
// "/i" shows the information box instead of the calculator. "--scale F" draws the window F times
// as large (1 to 4, in quarters); without it the factor comes from JUVCALC_SCALE, else from the
// desktop: the Xft.dpi resource (96 dpi is 1), else GDK_SCALE. Without an X display the program
// says so in one line on standard error and exits with 1. "--help" and "--version" are answered
// before any display is opened. The history, M and the angle mode are kept in
// $XDG_STATE_HOME/juvcalc (~/.local/state/juvcalc), or in DIR; --no-state keeps nothing.
// "--high-contrast" (or JUVCALC_THEME=high-contrast, or the GNOME desktop's high-contrast
// setting) draws the window in black and white.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Options.h"
#include "app/KeptState.h"
#include "calculator/Calculator.h"
#include "toolkit/Scale.h"
#include "toolkit/fltk/Fltk.h"

namespace {

// {kept} and {kept or} stand for what is kept (Options.h).
constexpr char kUsage[] =
    "Usage: juvcalc [/i] [--scale F] [--state-dir DIR | --no-state] [--high-contrast]\n"
    "The JUV Calc desktop calculator.\n"
    "\n"
    "  /i         show the information box instead of the calculator\n"
    "  --scale F  draw the window F times as large, F from 1 to 4 (1.5 and other quarters\n"
    "             too); without it JUVCALC_SCALE, else the desktop's Xft.dpi or GDK_SCALE\n"
    "  --state-dir DIR  keep {kept} in DIR instead of\n"
    "             $XDG_STATE_HOME/juvcalc (~/.local/state/juvcalc)\n"
    "  --no-state neither read nor keep {kept or}\n"
    "  --high-contrast  draw in black and white instead of the calculator's colours;\n"
    "             also with JUVCALC_THEME=high-contrast or the desktop's high contrast\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The arguments as the calculator sees them: without the options above and their values, so
// that "/i" is the first wherever the options stand.
std::vector<const char*> CalculatorArguments(int argc, char** argv) {
  std::vector<const char*> arguments;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (i > 0 && (argument == "--scale" || argument == "--state-dir")) {
      ++i;
    } else if (i == 0 ||
               !(argument.starts_with("--scale=") || argument.starts_with("--state-dir=") ||
                 argument == "--no-state" || argument == "--high-contrast")) {
      arguments.push_back(argv[i]);
    }
  }
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view scaleOption;
  juv::TStateOption state;
  state.NoStateAllowed = true;
  bool highContrast = false;
  if (const int answered = juv::AnswerOptions(argc, argv, "juvcalc", juv::Usage(kUsage).c_str(),
                                              &scaleOption, &state, nullptr, &highContrast);
      answered >= 0)
    return answered;
  // The desktop's setting is read beside the rest of the start, and only when nothing else
  // decides.
  const bool themeGiven = highContrast || Environment("JUVCALC_THEME") == "high-contrast";
  if (!themeGiven) juv::TFltkPlatform::ReadDesktopHighContrast();
  std::string reason;
  if (!juv::TFltkPlatform::OpenDisplay(reason)) {
    std::fprintf(stderr, "juvcalc: %s\n", reason.c_str());
    return 1;
  }
  const std::string dpi = juv::TFltkPlatform::DesktopDpi();
  const juv::TScale scale =
      juv::ResolveScale({scaleOption, Environment("JUVCALC_SCALE"), dpi, Environment("GDK_SCALE")});
  const std::vector<const char*> arguments = CalculatorArguments(argc, argv);
  juv::TFltkPlatform platform(static_cast<int>(arguments.size()), arguments.data(), scale);
  platform.SetHighContrast(themeGiven || juv::TFltkPlatform::DesktopHighContrast());
  return juv::RunKeepingState(platform, state.Given ? state.Folder : juv::DefaultStateFolder(),
                              "juvcalc");
}
