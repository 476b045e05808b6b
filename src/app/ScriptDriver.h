// The script driver: the whole calculator on the headless backend, driven by a script of user
// actions, one command per line.
//
//   click NAME | type TEXT | enter | wait MS | time YYYY-MM-DD HH:MM:SS | key NAME |
//   hover NAME | leave NAME | show | history | accessible | restart | close
//
// Blank lines and lines starting with "#" are ignored. `show` prints the visible state on `out`,
// `accessible` what a screen reader is told of each control of the open windows.
// A bad line is reported on `err` with its number and ends the script at once; so do a line
// longer than the limit and a failed read (the stream buffer throws). With a state
// folder the calculator keeps its history, M and angle mode there, as the desktop program does;
// without one it keeps nothing, and `restart` starts it afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace juv {

struct TScriptLimits {
  // The longest a single `wait` may advance the virtual clock; a longer one is a bad line. Every
  // tick of the calculator's timers is delivered, so the cost grows with the wait: the default,
  // about 11.6 days of the clock's one tick a second, runs in about a second.
  std::int64_t MaxWait = 1'000'000'000;
  // The longest line read, in bytes without its line break; a longer one ends the script, read
  // no further than the limit. The default holds a formula ten times the longest the tests type.
  std::size_t MaxLine = 4 * 1024 * 1024;
};

// A command a script may use: its name, what follows it (empty: nothing may), and what it does in
// a line of the help. The driver takes exactly these; its help is made from them, and a test holds
// the manual page and the fuzzer's dictionary against them.
struct TScriptCommand {
  std::string_view Name;
  std::string_view Argument;
  std::string_view Summary;
};
std::span<const TScriptCommand> ScriptCommands();

// TEXT in double quotes as a message shows what it was given: at most its first 40 bytes (cut
// where a character starts, and then `...` after the closing quote), every control character
// escaped. A message stays one short line that cannot act on the terminal, whatever the input.
std::string Quoted(std::string_view text);

// TEXT with each control character (below 0x20, and 0x7f) written as \n, \r, \t or \xHH.
std::string Escaped(std::string_view text);

// Runs the calculator under the script read from `in`. Returns the program's exit code: 0 at the
// end of the script, the calculator's own after `close`, 2 after a bad line, a line longer than
// `limits.MaxLine` or an exception from `in`'s stream buffer (a failed read).
int RunScript(std::istream& in, std::ostream& out, std::ostream& err,
              const TScriptLimits& limits = {}, const std::string& stateFolder = {});

}  // namespace juv
