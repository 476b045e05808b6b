// juvcalc-script: the whole calculator on the headless backend, driven by a script of user
// actions, one command per line, read from FILE or from standard input.
//
//   juvcalc-script [--state-dir DIR] [FILE]
//   click NAME | type TEXT | enter | wait MS | time YYYY-MM-DD HH:MM:SS | key NAME |
//   hover NAME | leave NAME | show | history | restart | close
//
// Blank lines and lines starting with "#" are ignored. At the end of the input the program exits
// 0; after "close" it exits with the calculator's own exit code. A bad line is reported on
// standard error with its number, and the program exits 2 at once; so do a second argument, an
// unreadable FILE and an unknown option. It keeps no state unless given --state-dir.
//
//   juvcalc-script [--degrees] -e FORMULA      (or --eval FORMULA, --eval=FORMULA)
//
// A one-line calculator: FORMULA typed into the entry field of a calculator of its own and
// entered, in radians or, after --degrees, in degrees; what the entry field then holds goes to
// standard output, exit 0. "Error." is one line on standard error, exit 1. Nothing is read or
// kept.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Options.h"
#include "app/ScriptDriver.h"
#include "calculator/Calculator.h"
#include "toolkit/headless/Headless.h"

namespace juv {
namespace {

constexpr char kUsage[] =
    "Usage: juvcalc-script [--state-dir DIR] [FILE]\n"
    "       juvcalc-script [--degrees] -e FORMULA\n"
    "Runs the JUV Calc calculator without a window, driven by the commands in FILE (standard\n"
    "input when no FILE is given), one per line:\n"
    "\n"
    "  click NAME                click the key whose caption (or role name) is NAME\n"
    "  type TEXT                 type TEXT into the entry field in place of its text\n"
    "  enter                     press Enter in the entry field\n"
    "  wait MS                   let MS milliseconds pass on the calculator's clock\n"
    "  time YYYY-MM-DD HH:MM:SS  set the calculator's clock\n"
    "  key NAME                  press the key NAME in the window: Escape, F9, Ctrl+M, ...\n"
    "  hover NAME, leave NAME    move the pointer onto or off the control NAME\n"
    "  show                      print the display, entry field, Y, M, clock and angle mode\n"
    "  history                   print the history, one entry a line\n"
    "  restart                   close the calculator and start it again\n"
    "  close                     close the calculator's window\n"
    "\n"
    "Blank lines and lines starting with # are skipped. A bad line stops the script with exit\n"
    "code 2.\n"
    "\n"
    "  --state-dir DIR  keep the history, M and the angle mode in DIR, as juvcalc does\n"
    "                   (without it nothing is read or kept)\n"
    "  -e, --eval FORMULA\n"
    "                   evaluate FORMULA as the entry field does, print the result as the\n"
    "                   entry field then holds it and exit 0; on Error. say so on standard\n"
    "                   error and exit 1. No script is run, nothing is read or kept\n"
    "  --degrees        with -e: angles in degrees (radians without it)\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n";

// What -e asks for.
struct TEvalOption {
  std::optional<std::string> Formula;
  bool Degrees = false;
};

// Takes -e FORMULA, --eval FORMULA, --eval=FORMULA and --degrees out of the arguments, leaving
// the rest for AnswerOptions; a FORMULA may start with "-", as "-e -5" does. Returns the exit
// code when an argument is wrong, or -1.
int TakeEvalOptions(std::vector<char*>& arguments, TEvalOption& eval) {
  std::vector<char*> rest;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (i == 0) {
      rest.push_back(arguments[i]);
    } else if (argument == "--degrees") {
      eval.Degrees = true;
    } else if (argument == "-e" || argument == "--eval" || argument.starts_with("--eval=")) {
      const bool joined = argument.starts_with("--eval=");
      if (eval.Formula || (!joined && i + 1 == arguments.size())) {
        std::cerr << "juvcalc-script: " << argument
                  << (eval.Formula ? ": one formula at a time\n" : " needs a formula\n") << kUsage;
        return 2;
      }
      eval.Formula = joined ? argument.substr(7) : std::string_view(arguments[++i]);
    } else {
      rest.push_back(arguments[i]);
    }
  }
  arguments = std::move(rest);
  return -1;
}

// A moment long enough for everything an entered formula sets off: its evaluation 60 ms after
// Enter, and "Error." another 60 ms after a failure.
constexpr std::int64_t kSettle = 1000;

// The entry field is the one place that shows the result as a formula would write it back
// ("1414.21356237309", not the display's "1'414,21356237309"), so the answer is read there, from
// a calculator of its own started as juvcalc starts it: exactly what typing the formula gives.
int Evaluate(std::string_view formula, bool degrees) {
  THeadlessPlatform platform;
  platform.SetCommandLine("juvcalc-script");
  platform.SetKeepSettingLog(false);
  TMainNetwork* network = nullptr;
  std::string entry;
  platform.SetDriver([&] {
    if (degrees) platform.Click(network->RadioG->Control());
    TEditControl* edit = network->EntryEdit->EditControl();
    platform.Type(edit, formula);
    platform.PressEnter(edit);
    platform.Advance(kSettle);
    entry = edit->Text().str();
  });
  RunCalculator(platform, [&](TOZMainForm&, TMainNetwork& n) { network = &n; });

  const std::string_view shown = std::string_view(entry).substr(0, entry.find_last_not_of(' ') + 1);
  if (shown.empty() || shown == "Error.") {
    std::cerr << "juvcalc-script: \"" << formula << "\" gives "
              << (shown.empty() ? "nothing" : "Error.") << '\n';
    return 1;
  }
  std::cout << entry << '\n';
  return 0;
}

int Main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  TEvalOption eval;
  if (const int wrong = TakeEvalOptions(arguments, eval); wrong >= 0) return wrong;
  TStateOption state;
  std::vector<std::string> files;
  if (const int answered = AnswerOptions(static_cast<int>(arguments.size()), arguments.data(),
                                         "juvcalc-script", kUsage, nullptr, &state, &files);
      answered >= 0)
    return answered;
  if (eval.Formula || eval.Degrees) {
    if (!eval.Formula || state.Given || !files.empty()) {
      std::cerr << "juvcalc-script: "
                << (eval.Formula ? "-e takes no script and no --state-dir"
                                 : "--degrees goes with -e FORMULA")
                << '\n'
                << kUsage;
      return 2;
    }
    return Evaluate(*eval.Formula, eval.Degrees);
  }
  if (files.size() > 1) {
    std::cerr << kUsage;
    return 2;
  }
  std::ifstream file;
  if (!files.empty()) {
    file.open(files[0]);
    if (!file) {
      std::cerr << "juvcalc-script: cannot read " << files[0] << '\n';
      return 2;
    }
  }
  std::istream& in = files.empty() ? std::cin : static_cast<std::istream&>(file);

  return RunScript(in, std::cout, std::cerr, {}, state.Folder);
}

}  // namespace
}  // namespace juv

int main(int argc, char** argv) {
  return juv::Main(argc, argv);
}
