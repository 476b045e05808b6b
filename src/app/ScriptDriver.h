// The script driver: the whole calculator on the headless backend, driven by a script of user
// actions, one command per line.
//
//   click NAME | type TEXT | enter | wait MS | time YYYY-MM-DD HH:MM:SS | key NAME |
//   hover NAME | leave NAME | show | history | accessible | restart | close
//
// Blank lines and lines starting with "#" are ignored. `show` prints the visible state on `out`,
// `accessible` what a screen reader is told of each control of the open windows.
// A bad line is reported on `err` with its number and ends the script at once. With a state
// folder the calculator keeps its history, M and angle mode there, as the desktop program does;
// without one it keeps nothing, and `restart` starts it afresh.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace juv {

struct TScriptLimits {
  // The longest a single `wait` may advance the virtual clock; a longer one is a bad line. The
  // default is the largest wait the command accepts at all.
  std::int64_t MaxWait = 999'999'999'999;
};

// Runs the calculator under the script read from `in`. Returns the program's exit code: 0 at the
// end of the script, the calculator's own after `close`, 2 after a bad line.
int RunScript(std::istream& in, std::ostream& out, std::ostream& err,
              const TScriptLimits& limits = {}, const std::string& stateFolder = {});

}  // namespace juv
