// juvcalc-script: the whole calculator on the headless backend, driven by a script of user
// actions, one command per line, read from FILE or from standard input.
//
//   juvcalc-script [FILE]
//   click NAME | type TEXT | enter | wait MS | time YYYY-MM-DD HH:MM:SS | key NAME |
//   hover NAME | leave NAME | show | close
//
// Blank lines and lines starting with "#" are ignored. At the end of the input the program exits
// 0; after "close" it exits with the calculator's own exit code. A bad line is reported on
// standard error with its number, and the program exits 2 at once; so do a second argument, an
// unreadable FILE and an unknown option.
#include <fstream>
#include <iostream>
#include <istream>
#include <string>

#include "Options.h"
#include "app/ScriptDriver.h"

namespace juv {
namespace {

constexpr char kUsage[] =
    "Usage: juvcalc-script [FILE]\n"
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
    "  close                     close the calculator's window\n"
    "\n"
    "Blank lines and lines starting with # are skipped. A bad line stops the script with exit\n"
    "code 2.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

int Main(int argc, char** argv) {
  if (const int answered = AnswerOptions(argc, argv, "juvcalc-script", kUsage); answered >= 0)
    return answered;
  if (argc > 2) {
    std::cerr << kUsage;
    return 2;
  }
  std::ifstream file;
  if (argc == 2) {
    file.open(argv[1]);
    if (!file) {
      std::cerr << "juvcalc-script: cannot read " << argv[1] << '\n';
      return 2;
    }
  }
  std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;

  return RunScript(in, std::cout, std::cerr);
}

}  // namespace
}  // namespace juv

int main(int argc, char** argv) {
  return juv::Main(argc, argv);
}
