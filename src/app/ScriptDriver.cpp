#include "app/ScriptDriver.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "app/KeptState.h"
#include "calculator/Calculator.h"
#include "calculator/Face.h"
#include "containers/WiringListing.h"
#include "toolkit/PanelPaint.h"
#include "toolkit/ReadingOrder.h"
#include "toolkit/headless/Headless.h"

namespace juv {
namespace {

class TScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr std::size_t kQuotedBytes = 40;

constexpr TScriptCommand kCommands[] = {
    {"click", "NAME", "click the key whose caption (or role name) is NAME"},
    {"type", "TEXT", "type TEXT into the entry field in place of its text"},
    {"enter", "", "press Enter in the entry field"},
    {"wait", "MS",
     "let MS milliseconds pass on the calculator's clock, at most 1000000000 (about 11.6 days)"},
    {"time", "YYYY-MM-DD HH:MM:SS", "set the calculator's clock"},
    {"key", "NAME", "press the key NAME in the window: Escape, F9, Ctrl+M, ..."},
    {"hover", "NAME", "move the pointer onto the control NAME"},
    {"leave", "NAME", "move the pointer off the control NAME"},
    {"show", "", "print the display, entry field, Y, M, clock and angle mode"},
    {"history", "", "print the history, one entry a line"},
    {"accessible", "",
     "print what a screen reader is told of the open windows, one control a line, in reading "
     "order"},
    {"describe", "NAME", "print the accessible description and tooltip of the control NAME"},
    {"where", "NAME", "print where the control NAME is in its window"},
    {"shortcut", "NAME", "print the key that clicks the control NAME wherever the focus is"},
    {"tooltip", "NAME", "print the tooltip of the control NAME"},
    {"wiring", "", "print every link of the calculator's network"},
    {"restart", "", "close the calculator and start it again"},
    {"close", "", "close the calculator's window"},
};

bool IsCommand(std::string_view name) {
  for (const TScriptCommand& command : kCommands)
    if (command.Name == name) return true;
  return false;
}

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
  TScript(std::istream& in, std::ostream& out, const TScriptLimits& limits)
      : in_(in), out_(out), limits_(limits) {}

  // Each calculator the script runs: the platform it runs on, then its network once built.
  void Start(THeadlessPlatform& platform, TKeptState& kept) {
    platform_ = &platform;
    kept_ = &kept;
    restart_ = false;
  }
  // Called before anything beside the network splices its taps into the links, so that the
  // wiring listing is the network's own.
  void NetworkReady(TOZMainForm& form, TMainNetwork& network) {
    form_ = &form;
    network_ = &network;
    wiring_ = ListWiring(form, network.Elements());
  }
  // The script asked for the calculator to be started again.
  bool Restarting() const { return restart_; }

  // The user's session, run inside the calculator's message loop. A bad line ends it; every
  // check is made before the line acts on the calculator, so the error leaves it untouched.
  void Run() {
    std::string line;
    try {
      while (!platform_->Closed() && NextLine(line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        Execute(line);
      }
    } catch (const TScriptError& error) {
      error_ = error.what();
    }
  }

  // The message of the bad line that ended the script; empty when none did.
  const std::string& Error() const { return error_; }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw TScriptError("juvcalc-script: line " + std::to_string(lineNumber_) + ": " + message);
  }

  // The next line into `line`, without its line break, counted; false at the end of the input.
  // The stream buffer is read directly: it tells a failed read from the end by throwing, and a
  // line stops growing at the limit.
  bool NextLine(std::string& line) {
    using Traits = std::streambuf::traits_type;
    line.clear();
    ++lineNumber_;
    std::streambuf& buffer = *in_.rdbuf();
    for (;;) {
      Traits::int_type c;
      try {
        c = buffer.sbumpc();
      } catch (const std::exception& error) {
        Fail(std::string("the script cannot be read: ") + error.what());
      }
      if (Traits::eq_int_type(c, Traits::eof())) {
        if (!line.empty()) return true;
        --lineNumber_;
        return false;
      }
      if (Traits::to_char_type(c) == '\n') return true;
      if (line.size() == limits_.MaxLine)
        Fail("the line is longer than " + std::to_string(limits_.MaxLine) + " bytes");
      line.push_back(Traits::to_char_type(c));
    }
  }

  TControl* Control(std::string_view name) const {
    if (name.empty()) Fail("a control name is missing");
    TControl* control = platform_->Find(name);
    if (!control) Fail("no control named " + Quoted(name));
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
    if (!IsCommand(command)) Fail("unknown command " + Quoted(command));

    if (command == "click") {
      platform_->Click(Control(argument));
    } else if (command == "type") {
      platform_->Type(network_->EntryEdit->EditControl(), argument);
    } else if (command == "enter") {
      NoArgument(command, hasArgument);
      platform_->PressEnter(network_->EntryEdit->EditControl());
    } else if (command == "wait") {
      if (!AllDigits(argument) || argument.size() > 12)
        Fail("\"wait\" needs a number of milliseconds");
      const std::int64_t milliseconds = std::stoll(std::string(argument));
      if (milliseconds > limits_.MaxWait)
        Fail("\"wait\" may wait " + std::to_string(limits_.MaxWait) + " ms at the most");
      platform_->Advance(milliseconds);
    } else if (command == "time") {
      TSystemTime time;
      if (!ParseTime(argument, time)) Fail("\"time\" needs a time as YYYY-MM-DD HH:MM:SS");
      platform_->SetLocalTime(time);
    } else if (command == "key") {
      const std::optional<TKeyPress> press = ParseKeyName(argument);
      if (!press) Fail("no key named " + Quoted(argument));
      platform_->Press(*press);
    } else if (command == "hover") {
      platform_->Hover(Control(argument));
    } else if (command == "leave") {
      platform_->Leave(Control(argument));
    } else if (command == "show") {
      NoArgument(command, hasArgument);
      Show();
    } else if (command == "history") {
      NoArgument(command, hasArgument);
      for (const THistoryEntry& entry : kept_->History().Entries())
        out_ << "history: " << entry.Left << " = " << entry.Result << '\n';
      out_ << std::flush;
    } else if (command == "accessible") {
      NoArgument(command, hasArgument);
      Accessible();
    } else if (command == "describe") {
      Describe(*Control(argument));
    } else if (command == "where") {
      Where(*Control(argument));
    } else if (command == "shortcut") {
      Shortcut(*Control(argument));
    } else if (command == "tooltip") {
      const TTooltip* tooltip = Control(argument)->Tooltip();
      out_ << "tooltip:";
      if (tooltip && !tooltip->Text().empty()) out_ << ' ' << tooltip->Text();
      out_ << '\n' << std::flush;
    } else if (command == "wiring") {
      NoArgument(command, hasArgument);
      out_ << wiring_ << std::flush;
    } else if (command == "restart") {
      NoArgument(command, hasArgument);
      restart_ = platform_->Close(form_->FormControl());
    } else if (command == "close") {
      NoArgument(command, hasArgument);
      platform_->Close(form_->FormControl());
    } else {
      Fail("unknown command " + Quoted(command));
    }
  }

  void Show() const {
    const TMainNetwork& n = *network_;
    const char* radio = n.RadioR->RadioControl()->Checked()   ? "R"
                        : n.RadioG->RadioControl()->Checked() ? "G"
                                                              : "none";
    out_ << "display: " << n.Display->Control()->Text() << '\n'
         << "entry: " << n.EntryEdit->Control()->Text() << '\n'
         << "y: " << n.YPanel->Panel()->Control()->Text() << '\n'
         << "m: " << n.MemoryPanel->Panel()->Control()->Text() << '\n'
         << "clock: " << n.ClockPanel->Panel()->Control()->Text() << '\n'
         << "radio: " << radio << '\n'
         << std::flush;
  }

  // What a screen reader is told of the control beside its name and text, and what its tooltip
  // shows: `describe: DESCRIPTION` (nothing after the colon when it has none), then
  // `tooltip: TEXT` when its tooltip says something else.
  void Describe(const TControl& control) const {
    const SharedString& description = control.AccessibleDescription();
    out_ << "describe:";
    if (!description.empty()) out_ << ' ' << description;
    out_ << '\n';
    const TTooltip* tooltip = control.Tooltip();
    const SharedString tip = tooltip ? tooltip->Text() : SharedString();
    if (tip.view() != description.view()) out_ << "tooltip: " << tip << '\n';
    out_ << std::flush;
  }

  // Where the control is in its window's client area, at scale 1, as LEFT TOP WIDTH HEIGHT: what
  // a test that drives a real window needs to point at it. A control on a panel stands in the
  // panel's client area, inside the panel's frame, as every backend places it.
  void Where(const TControl& control) const {
    const TPaintRect r = RectOnForm(control);
    out_ << "where: " << r.Left << ' ' << r.Top << ' ' << control.Width() << ' ' << control.Height()
         << '\n'
         << std::flush;
  }

  // The key that clicks the control wherever the focus is, as `key` takes it; nothing after the
  // colon when it has none. Tests that press shortcuts on a real window ask this.
  void Shortcut(const TControl& control) const {
    const TLook* row = face::Find(control.RoleName().view());
    out_ << "shortcut:";
    if (row && row->Shortcut.Key != 0) out_ << ' ' << KeyPressName(row->Shortcut);
    out_ << '\n' << std::flush;
  }

  // What a screen reader finds: every open window, in the order they were made, each with its
  // visible controls depth first in reading order (ReadingOrder.h). A hidden control hides its
  // subtree from it too.
  void Accessible() const {
    for (const TControl* window : form_->FormControl()->Parent()->Children()) {
      if (window->Kind() == TControlKind::Form && window->Visible()) PrintAccessible(*window);
    }
    out_ << std::flush;
  }

  void PrintAccessible(const TControl& control) const {
    out_ << "accessible: " << AccessibleRoleName(control.AccessibleRole()) << " \""
         << control.AccessibleName() << "\" [" << AccessibleStateNames(control.AccessibleStates())
         << ']';
    const std::string text = control.AccessibleText();
    if (!text.empty()) out_ << ' ' << text;
    out_ << '\n';
    std::vector<TControl*> children;
    for (TControl* child : control.Children()) {
      if (child->Visible() && child->Kind() != TControlKind::Form) children.push_back(child);
    }
    for (const TControl* child : InReadingOrder(children)) PrintAccessible(*child);
  }

  std::istream& in_;
  std::ostream& out_;
  THeadlessPlatform* platform_ = nullptr;
  TKeptState* kept_ = nullptr;
  bool restart_ = false;
  const TScriptLimits limits_;
  std::string error_;
  TOZMainForm* form_ = nullptr;
  TMainNetwork* network_ = nullptr;
  std::string wiring_;  // the network's links as the wiring made them
  int lineNumber_ = 0;
};

}  // namespace

std::span<const TScriptCommand> ScriptCommands() {
  return kCommands;
}

std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != 0x7f) {
      escaped += ch;
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\t') {
      escaped += "\\t";
    } else {
      escaped += "\\x";
      escaped += kHex[c >> 4];
      escaped += kHex[c & 0xf];
    }
  }
  return escaped;
}

std::string Quoted(std::string_view text) {
  if (text.size() <= kQuotedBytes) return '"' + Escaped(text) + '"';
  // Back to the start of the character the cut would split: UTF-8 continuation bytes are
  // 10xxxxxx.
  std::size_t end = kQuotedBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return '"' + Escaped(text.substr(0, end)) + "\"...";
}

int RunScript(std::istream& in, std::ostream& out, std::ostream& err, const TScriptLimits& limits,
              const std::string& stateFolder) {
  TScript script(in, out, limits);
  std::optional<TSystemTime> time;  // the local time a restarted calculator goes on from
  int exitCode;
  do {
    THeadlessPlatform platform;
    platform.SetCommandLine("juvcalc-script");
    platform.SetKeepSettingLog(false);
    if (time) platform.SetLocalTime(*time);
    // Read as a starting calculator reads it, so a restart sees what the last one kept.
    TKeptState kept(stateFolder, [&err](const std::string& warning) {
      err << "juvcalc-script: " << warning << '\n';
    });
    script.Start(platform, kept);
    platform.SetDriver([&script] { script.Run(); });
    exitCode = RunCalculator(platform, [&](TOZMainForm& form, TMainNetwork& network) {
      script.NetworkReady(form, network);
      kept.Attach(form, network);
    });
    kept.Detach();
    time = platform.LocalTime();
  } while (script.Error().empty() && script.Restarting());
  if (script.Error().empty()) return exitCode;
  err << script.Error() << '\n';
  return 2;
}

}  // namespace juv
