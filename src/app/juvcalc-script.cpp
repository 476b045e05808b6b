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
#include <fstream>
#include <iostream>
#include <istream>
#include <string>
#include <vector>

#include "Options.h"
#include "app/ScriptDriver.h"

namespace juv {
namespace {

constexpr char kUsage[] =
    "Usage: juvcalc-script [--state-dir DIR] [FILE]\n"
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
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n";

int Main(int argc, char** argv) {
  TStateOption state;
  std::vector<std::string> files;
  if (const int answered =
          AnswerOptions(argc, argv, "juvcalc-script", kUsage, nullptr, &state, &files);
      answered >= 0)
    return answered;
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
