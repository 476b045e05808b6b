// juvcalc-script: the whole calculator on the headless backend, driven by a script of user
// actions, one command per line, read from FILE or from standard input.
//
//   juvcalc-script [FILE]
//   click NAME | type TEXT | enter | wait MS | time YYYY-MM-DD HH:MM:SS | hover NAME |
//   leave NAME | show | close
//
// Blank lines and lines starting with "#" are ignored. At the end of the input the program exits
// 0; after "close" it exits with the calculator's own exit code. A bad line is reported on
// standard error with its number, and the program exits 2 at once; so do a second argument, an
// unreadable FILE and an unknown option.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Options.h"
#include "calculator/Calculator.h"
#include "toolkit/headless/Headless.h"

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
    "  hover NAME, leave NAME    move the pointer onto or off the control NAME\n"
    "  show                      print the display, entry field, Y, M, clock and angle mode\n"
    "  close                     close the calculator's window\n"
    "\n"
    "Blank lines and lines starting with # are skipped. A bad line stops the script with exit\n"
    "code 2.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

class TScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// "YYYY-MM-DD HH:MM:SS", a real calendar date and time of day. The clock works out the weekday.
bool ParseTime(std::string_view text, TSystemTime& time) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return false;
  const std::string_view fields[] = {text.substr(0, 4),  text.substr(5, 2),  text.substr(8, 2),
                                     text.substr(11, 2), text.substr(14, 2), text.substr(17, 2)};
  for (std::string_view f : fields)
    if (!AllDigits(f)) return false;
  const int year = Number(fields[0]), month = Number(fields[1]), day = Number(fields[2]);
  const int hour = Number(fields[3]), minute = Number(fields[4]), second = Number(fields[5]);
  if (year < 1601 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59)
    return false;
  time.Year = static_cast<std::uint16_t>(year);
  time.Month = static_cast<std::uint16_t>(month);
  time.Day = static_cast<std::uint16_t>(day);
  time.Hour = static_cast<std::uint16_t>(hour);
  time.Minute = static_cast<std::uint16_t>(minute);
  time.Second = static_cast<std::uint16_t>(second);
  time.Milliseconds = 0;
  return true;
}

class TScript {
 public:
  TScript(std::istream& in, THeadlessPlatform& platform) : in_(in), platform_(platform) {}

  void NetworkReady(TOZMainForm& form, TMainNetwork& network) {
    form_ = &form;
    network_ = &network;
  }

  // The user's session, run inside the calculator's message loop.
  void Run() {
    std::string line;
    while (!platform_.Closed() && std::getline(in_, line)) {
      ++lineNumber_;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
      Execute(line);
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw TScriptError("juvcalc-script: line " + std::to_string(lineNumber_) + ": " + message);
  }

  TControl* Control(std::string_view name) const {
    if (name.empty()) Fail("a control name is missing");
    TControl* control = platform_.Find(name);
    if (!control) Fail("no control named \"" + std::string(name) + "\"");
    return control;
  }

  void NoArgument(std::string_view command, bool hasArgument) const {
    if (hasArgument) Fail("\"" + std::string(command) + "\" takes no argument");
  }

  void Execute(std::string_view line) {
    const std::size_t space = line.find(' ');
    const std::string_view command = line.substr(0, space);
    const bool hasArgument = space != std::string_view::npos;
    const std::string_view argument = hasArgument ? line.substr(space + 1) : std::string_view();

    if (command == "click") {
      platform_.Click(Control(argument));
    } else if (command == "type") {
      platform_.Type(network_->EntryEdit->EditControl(), argument);
    } else if (command == "enter") {
      NoArgument(command, hasArgument);
      platform_.PressEnter(network_->EntryEdit->EditControl());
    } else if (command == "wait") {
      if (!AllDigits(argument) || argument.size() > 12)
        Fail("\"wait\" needs a number of milliseconds");
      platform_.Advance(std::stoll(std::string(argument)));
    } else if (command == "time") {
      TSystemTime time;
      if (!ParseTime(argument, time)) Fail("\"time\" needs a time as YYYY-MM-DD HH:MM:SS");
      platform_.SetLocalTime(time);
    } else if (command == "hover") {
      platform_.Hover(Control(argument));
    } else if (command == "leave") {
      platform_.Leave(Control(argument));
    } else if (command == "show") {
      NoArgument(command, hasArgument);
      Show();
    } else if (command == "close") {
      NoArgument(command, hasArgument);
      platform_.Close(form_->FormControl());
    } else {
      Fail("unknown command \"" + std::string(command) + "\"");
    }
  }

  void Show() const {
    const TMainNetwork& n = *network_;
    const char* radio = n.RadioR->RadioControl()->Checked()   ? "R"
                        : n.RadioG->RadioControl()->Checked() ? "G"
                                                              : "none";
    std::cout << "display: " << n.Display->Control()->Text() << '\n'
              << "entry: " << n.EntryEdit->Control()->Text() << '\n'
              << "y: " << n.YPanel->Panel()->Control()->Text() << '\n'
              << "m: " << n.MemoryPanel->Panel()->Control()->Text() << '\n'
              << "clock: " << n.ClockPanel->Panel()->Control()->Text() << '\n'
              << "radio: " << radio << '\n'
              << std::flush;
  }

  std::istream& in_;
  THeadlessPlatform& platform_;
  TOZMainForm* form_ = nullptr;
  TMainNetwork* network_ = nullptr;
  int lineNumber_ = 0;
};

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

  THeadlessPlatform platform;
  platform.SetCommandLine("juvcalc-script");
  TScript script(in, platform);
  platform.SetDriver([&script] { script.Run(); });
  try {
    return RunCalculator(platform, [&script](TOZMainForm& form, TMainNetwork& network) {
      script.NetworkReady(form, network);
    });
  } catch (const TScriptError& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}

}  // namespace
}  // namespace juv

int main(int argc, char** argv) {
  return juv::Main(argc, argv);
}
