// juvcalc-script: the whole calculator on the headless backend, driven by a script of user
// actions, one command per line, read from FILE or from standard input.
//
//   juvcalc-script [--state-dir DIR] [FILE]
//   click NAME | type TEXT | enter | wait MS | time YYYY-MM-DD HH:MM:SS | key NAME |
//   hover NAME | leave NAME | show | history | restart | close
//
// Blank lines and lines starting with "#" are ignored. At the end of the input the program exits
// 0; after "close" it exits with the calculator's own exit code. A bad line is reported on
// standard error with its number, and the program exits 2 at once; so do a line longer than
// 4 MiB, a failed read, a second argument, an unreadable FILE and an unknown option. It keeps no
// state unless given --state-dir.
//
//   juvcalc-script [--degrees] -e FORMULA      (or --eval FORMULA, --eval=FORMULA)
//
// A one-line calculator: FORMULA typed into the entry field of a calculator of its own and
// entered, in radians or, after --degrees, in degrees; what the entry field then holds goes to
// standard output, exit 0. "Error." is one line on standard error, exit 1. Nothing is read or
// kept. A FORMULA holding a line break or another control character is refused, exit 2.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iostream>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Options.h"
#include "app/ScriptDriver.h"
#include "calculator/Calculator.h"
#include "toolkit/headless/Headless.h"

namespace juv {
namespace {

// The help: the commands from the driver's own table, each line wrapped as the rest of the help;
// {kept} stands for what is kept (Options.h).
std::string MakeUsage() {
  std::string text =
      "Usage: juvcalc-script [--state-dir DIR] [FILE]\n"
      "       juvcalc-script [--degrees] -e FORMULA\n"
      "Runs the JUV Calc calculator without a window, driven by the commands in FILE (standard\n"
      "input when no FILE is given), one per line:\n"
      "\n";
  constexpr std::size_t kColumn = 28, kWidth = 92;
  for (const TScriptCommand& command : ScriptCommands()) {
    std::string line = "  " + std::string(command.Name);
    if (!command.Argument.empty()) line += " " + std::string(command.Argument);
    line.resize(std::max(line.size() + 1, kColumn), ' ');
    std::string_view summary = command.Summary;
    while (line.size() + summary.size() > kWidth) {
      const std::size_t cut = summary.rfind(' ', kWidth - line.size());
      if (cut == std::string_view::npos) break;
      text += line + std::string(summary.substr(0, cut)) + "\n";
      summary.remove_prefix(cut + 1);
      line.assign(kColumn, ' ');
    }
    text += line + std::string(summary) + "\n";
  }
  text +=
      "\n"
      "Blank lines and lines starting with # are skipped. A bad line stops the script with exit\n"
      "code 2, and so does a line longer than 4 MiB (4194304 bytes).\n"
      "\n"
      "  --state-dir DIR  keep {kept} in DIR, as juvcalc does\n"
      "                   (without it nothing is read or kept)\n"
      "  -e, --eval FORMULA\n"
      "                   evaluate FORMULA as the entry field does, print the result as the\n"
      "                   entry field then holds it and exit 0; on Error. say so on standard\n"
      "                   error and exit 1. No script is run, nothing is read or kept\n"
      "  --degrees        with -e: angles in degrees (radians without it)\n"
      "  --help           show this help and exit\n"
      "  --version        show the version and exit\n";
  return text;
}

const std::string kUsageText = MakeUsage();
const char* const kUsage = kUsageText.c_str();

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
                  << (eval.Formula ? ": one formula at a time\n" : " needs a formula\n")
                  << Usage(kUsage);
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
    std::cerr << "juvcalc-script: " << Quoted(formula) << " gives "
              << (shown.empty() ? "nothing" : "Error.") << '\n';
    return 1;
  }
  std::cout << entry << '\n';
  return 0;
}

// The script's bytes read straight from a file descriptor, so that a failed read (a folder given
// as FILE, an I/O error) is not taken for the end of the script: it throws, and the driver
// reports it and exits 2.
class TScriptFile final : public std::streambuf {
 public:
  explicit TScriptFile(int fd) : fd_(fd) {}
  TScriptFile(const TScriptFile&) = delete;
  TScriptFile& operator=(const TScriptFile&) = delete;
  ~TScriptFile() override {
    if (fd_ > STDIN_FILENO) close(fd_);
  }

 protected:
  int_type underflow() override {
    ssize_t count;
    do {
      count = read(fd_, buffer_, sizeof buffer_);
    } while (count < 0 && errno == EINTR);
    if (count < 0) throw std::system_error(errno, std::generic_category());
    if (count == 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + count);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  int fd_;
  char buffer_[64 * 1024];
};

// Windows' C library has no O_CLOEXEC.
#ifdef O_CLOEXEC
constexpr int kOpenScript = O_RDONLY | O_CLOEXEC;
#else
constexpr int kOpenScript = O_RDONLY;
#endif

bool IsControl(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  return c < 0x20 || c == 0x7f;
}

int Main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  TEvalOption eval;
  if (const int wrong = TakeEvalOptions(arguments, eval); wrong >= 0) return wrong;
  TStateOption state;
  std::vector<std::string> files;
  if (const int answered =
          AnswerOptions(static_cast<int>(arguments.size()), arguments.data(), "juvcalc-script",
                        Usage(kUsage).c_str(), nullptr, &state, &files);
      answered >= 0)
    return answered;
  if (eval.Formula || eval.Degrees) {
    if (!eval.Formula || state.Given || !files.empty()) {
      std::cerr << "juvcalc-script: "
                << (eval.Formula ? "-e takes no script and no --state-dir"
                                 : "--degrees goes with -e FORMULA")
                << '\n'
                << Usage(kUsage);
      return 2;
    }
    // Typed into the field, a line break would act as Enter, and what came after it would be
    // the answer: the formula is one line of text, or nothing is evaluated.
    const std::string& formula = *eval.Formula;
    if (const auto at = std::find_if(formula.begin(), formula.end(), IsControl);
        at != formula.end()) {
      std::cerr << "juvcalc-script: -e: the formula holds the control character "
                << Escaped(std::string_view(&*at, 1)) << " at byte " << (at - formula.begin() + 1)
                << ": " << Quoted(formula) << '\n';
      return 2;
    }
    return Evaluate(formula, eval.Degrees);
  }
  if (files.size() > 1) {
    std::cerr << Usage(kUsage);
    return 2;
  }
  const int fd = files.empty() ? STDIN_FILENO : open(files[0].c_str(), kOpenScript);
  if (fd < 0) {
    std::cerr << "juvcalc-script: cannot read " << files[0] << '\n';
    return 2;
  }
  TScriptFile script(fd);
  std::istream in(&script);
  return RunScript(in, std::cout, std::cerr, {}, state.Folder);
}

}  // namespace
}  // namespace juv

int main(int argc, char** argv) {
  return juv::Main(argc, argv);
}
