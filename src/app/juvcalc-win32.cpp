// juvcalc.exe: the calculator as a native 32-bit Windows program (the Win32 backend).
//
//   juvcalc.exe [/i] [--state-dir DIR | --no-state] [--high-contrast]
//
// "/i" shows the information box instead of the calculator. The icon "ICON0" and the texts
// "Str1" to "Str3" come from the program file's own resources (juvcalc.rc). "--help" and
// "--version" print to the console the program was started from, if any. The program declares
// itself DPI-aware (juvcalc.manifest), so Windows does not stretch its window into a blur: it
// draws itself at the screen's DPI / 96, in quarters from 1 to 4, or at JUVCALC_SCALE when set.
// The history, M and the angle mode are kept in %LOCALAPPDATA%\JuvCalc, or in DIR. In high
// contrast, the system's setting or "--high-contrast" (or JUVCALC_THEME=high-contrast), the
// window is drawn in the system's colours instead of the calculator's.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Options.h"
#include "app/KeptState.h"
#include "calculator/Calculator.h"
#include "toolkit/Scale.h"
#include "toolkit/win32/Win32.h"

namespace {

// {kept} and {kept or} stand for what is kept (Options.h).
constexpr char kUsage[] =
    "Usage: juvcalc.exe [/i] [--state-dir DIR | --no-state] [--high-contrast]\n"
    "The JUV Calc desktop calculator.\n"
    "\n"
    "  /i         show the information box instead of the calculator\n"
    "  --state-dir DIR  keep {kept} in DIR instead of\n"
    "             %LOCALAPPDATA%\\JuvCalc\n"
    "  --no-state neither read nor keep {kept or}\n"
    "  --high-contrast  draw in the system's colours instead of the calculator's, as\n"
    "             in the system's high contrast; also with JUVCALC_THEME=high-contrast\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// A Windows GUI program gets no console of its own: its standard output goes nowhere unless it
// was redirected. Started from a console, it borrows that one so that the answer can be read.
void UseParentConsole() {
  if (GetStdHandle(STD_OUTPUT_HANDLE) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (argv[i][0] == '-') {
      UseParentConsole();
      break;
    }
  juv::TStateOption state;
  state.NoStateAllowed = true;
  bool highContrast = false;
  if (const int answered = juv::AnswerOptions(argc, argv, "juvcalc", juv::Usage(kUsage).c_str(),
                                              nullptr, &state, nullptr, &highContrast);
      answered >= 0)
    return answered;
  const char* environment = std::getenv("JUVCALC_SCALE");
  const std::string dpi = juv::TWin32Platform::DesktopDpi();
  juv::TWin32Platform platform(juv::ResolveScale({"", environment ? environment : "", dpi, ""}));
  const char* theme = std::getenv("JUVCALC_THEME");
  platform.SetHighContrast(highContrast || (theme && std::string_view(theme) == "high-contrast"));
  return juv::RunKeepingState(platform, state.Given ? state.Folder : juv::DefaultStateFolder(),
                              "juvcalc");
}
