// A long random session on the whole calculator, started as the programs start it, on the
// headless backend: thousands of key clicks, waits, typed formulas (garbage and huge numbers
// included), pointer moves and clock changes from a fixed seed. After every action it checks
// what must always hold, whatever came before:
// - the display shows "Error. ", or the first 17 characters of X's text as a well-formed grouped
//   number (apostrophes between groups of three, a comma for the point, a trailing point when
//   there is no fraction) whose value lies within the display's limit of 10^15;
// - the clock panel is blank or shows hour, minutes, date and (after the first tick) a weekday.
// The session must run to its end under the sanitizers and end with exit code 0 on close.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Calculator.h"
#include "calculator/Face.h"
#include "toolkit/headless/Headless.h"

namespace juv {
namespace {

constexpr std::uint32_t kSeed = 20261214;
constexpr int kActions = 50000;

const char* const kFormulas[] = {
    "2+3",
    "1/3",
    "-1/3",
    "sin(90)",
    "cos(60)",
    "%0*2",
    "%0+1",
    "%1",
    "2+",
    "1/0",
    "10^15",
    "10^15+1",
    "10^300",
    "9^999",
    "1e308*10",
    "-(10^308)*10",
    "1e-300*1e-300",
    "sqrt(-1)",
    "ssqrt(0.6922)",
    "log(1,5)",
    "round(1e300,0.001)",
    "trunc(1e300)",
    "4294967301",
    "123456789012345678901234567890",
    "0.000000000000000001",
    "pi",
    "e",
    "c*c",
    "max(1,2,3)",
    "7 div 0.4",
    "2^0.5",
    "(-8)^(1/3)",
    "0^-1",
    "1.2.3",
    "Error. ",
    "INF",
    "NAN",
    "%999999999999",
    "ln(0)",
    "tg(90)",
    "ch(1000)",
    "exp(710)",
    "-0",
};

class Session {
 public:
  explicit Session(THeadlessPlatform& platform) : platform_(platform), random_(kSeed) {}

  void NetworkReady(TOZMainForm& form, TMainNetwork& network) {
    form_ = &form;
    network_ = &network;
    // Every key and radio button of the face, by role name.
    for (std::span<const TLook> group : face::kAll) {
      for (const TLook& row : group) {
        const TControl* control = platform_.Find(row.Role);
        if (control &&
            (control->Kind() == TControlKind::Button || control->Kind() == TControlKind::RadioBox))
          keys_.push_back(row.Role);
      }
    }
  }

  void Run() {
    for (int i = 0; i < kActions && !failed_; ++i) {
      Act();
      Check();
    }
    if (!failed_) closed_ = platform_.Close(form_->FormControl());
  }

  bool Failed() const { return failed_; }
  // How often each kind of state was seen, so that a session which never got anywhere fails.
  int errorsShown = 0, numbersShown = 0, nonFiniteX = 0, clockShown = 0;
  bool Closed() const { return closed_; }

 private:
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void Note(std::string action) {
    history_.push_back(std::move(action));
    if (history_.size() > 40) history_.pop_front();
  }

  // Arbitrary bytes a user might type: formula characters, letters, blanks and high bytes.
  std::string Garbage() {
    static constexpr std::string_view kChars = "0123456789.,+-*/:^~@%()eE xXsinqrtpd\t\xe9\xff";
    std::string text;
    for (int n = Roll(24); n > 0; --n)
      text += kChars[static_cast<std::size_t>(Roll(static_cast<int>(kChars.size())))];
    return text;
  }

  std::string HugeNumber() {
    std::string text(static_cast<std::size_t>(1 + Roll(60)), '9');
    if (Roll(2)) text[static_cast<std::size_t>(Roll(static_cast<int>(text.size())))] = '.';
    return Roll(3) ? text : "-" + text;
  }

  void Act() {
    const int dice = Roll(100);
    if (dice < 70) {
      ASSERT_GT(keys_.size(), 30u);
      const char* key = keys_[static_cast<std::size_t>(Roll(static_cast<int>(keys_.size())))];
      Note(std::string("click ") + key);
      TControl* control = platform_.Find(key);
      ASSERT_NE(control, nullptr) << key;
      platform_.Click(control);
    } else if (dice < 80) {
      const int kind = Roll(200);
      // Now and then a formula nested deeper than the evaluator allows.
      const std::string text = kind < 100 ? kFormulas[Roll(static_cast<int>(std::size(kFormulas)))]
                               : kind < 160 ? Garbage()
                               : kind < 199 ? HugeNumber()
                                            : std::string(1100, '(') + "1" + std::string(1100, ')');
      Note("type " + text.substr(0, 80));
      platform_.Type(network_->EntryEdit->EditControl(), text);
      // The backend logs the field's whole text at every keystroke; nobody reads it here.
      platform_.ClearLog(network_->EntryEdit->EditControl());
      if (Roll(5)) {
        Note("enter");
        platform_.PressEnter(network_->EntryEdit->EditControl());
      }
    } else if (dice < 82) {
      Note("enter");
      platform_.PressEnter(network_->EntryEdit->EditControl());
    } else if (dice < 97) {
      const int ms = Roll(20) == 0 ? 1000 + Roll(2000) : Roll(130);
      Note("wait " + std::to_string(ms));
      platform_.Advance(ms);
    } else if (dice < 99) {
      TControl* display = network_->Display->Control();
      if (Roll(2)) {
        Note("hover Display");
        platform_.Hover(display);
      } else {
        Note("leave Display");
        platform_.Leave(display);
      }
    } else {
      TSystemTime time{};
      time.Year = static_cast<std::uint16_t>(2000 + Roll(100));
      time.Month = static_cast<std::uint16_t>(1 + Roll(12));
      time.Day = static_cast<std::uint16_t>(1 + Roll(28));
      time.Hour = static_cast<std::uint16_t>(Roll(24));
      time.Minute = static_cast<std::uint16_t>(Roll(60));
      time.Second = static_cast<std::uint16_t>(Roll(60));
      Note("time " + std::to_string(time.Year) + "-" + std::to_string(time.Month) + "-" +
           std::to_string(time.Day) + " " + std::to_string(time.Hour) + ":" +
           std::to_string(time.Minute));
      platform_.SetLocalTime(time);
    }
  }

  std::string XText() const {
    TData x;
    network_->XValue->ValValue(x, 0);
    return std::string(AsText(x).view());
  }

  // The number text behind a display text: apostrophes checked and dropped, the comma turned
  // back into the point, the trailing point of a whole number dropped. False when malformed.
  // (Checked by hand: GCC 12's <regex> trips -Wmaybe-uninitialized in optimised sanitizer builds.)
  static bool Ungroup(std::string_view shown, std::string& number) {
    number.clear();
    if (shown.starts_with('-')) {
      number = "-";
      shown.remove_prefix(1);
    }
    const std::size_t mark = shown.find_first_of(".,");
    if (mark == std::string_view::npos) return false;
    const std::string_view whole = shown.substr(0, mark), fraction = shown.substr(mark + 1);
    // Groups of three digits counted from the right; the leftmost group has one to three.
    if (whole.starts_with('\'')) return false;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      const bool apostrophe = (whole.size() - i) % 4 == 0;
      if (apostrophe ? whole[i] != '\'' : !IsDigit(whole[i])) return false;
      if (!apostrophe) number += whole[i];
    }
    if (shown[mark] == '.') return fraction.empty();
    for (char c : fraction)
      if (!IsDigit(c)) return false;
    number += ".";
    number += fraction;
    return true;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // Blank, or "H:MM    DD.MM.YYYY   " (the separator a colon or a space, the hour 0 to 23
  // without a leading zero) and, after the first tick, a weekday name.
  static bool ClockWellFormed(std::string_view clock) {
    if (clock.empty()) return true;
    const std::size_t separator = clock.find_first_of(": ");
    if (separator == std::string_view::npos || separator == 0 || separator > 2) return false;
    int hour = 0;
    for (char c : clock.substr(0, separator)) {
      if (!IsDigit(c)) return false;
      hour = hour * 10 + (c - '0');
    }
    if (hour > 23 || (separator == 2 && clock[0] == '0')) return false;
    static constexpr std::string_view kRest = "99    99.99.9999   ";  // 9: any digit
    const std::string_view rest = clock.substr(separator + 1);
    if (rest.size() < kRest.size()) return false;
    for (std::size_t i = 0; i < kRest.size(); ++i)
      if (kRest[i] == '9' ? !IsDigit(rest[i]) : rest[i] != kRest[i]) return false;
    const std::string_view weekday = rest.substr(kRest.size());
    for (std::string_view name : {"", "Su.", "Mo.", "Tu.", "We.", "Th.", "Fr.", "Sa."})
      if (weekday == name) return true;
    return false;
  }

  void Check() {
    const std::string display(network_->Display->Control()->Text().view());
    const std::string x = XText();
    if (!std::isfinite(ParseReal(x))) ++nonFiniteX;
    if (display == "Error. ") {
      ++errorsShown;
    } else {
      ++numbersShown;
      std::string number;
      if (!Ungroup(display, number)) return Fail("the display is no grouped number");
      if (number != x.substr(0, 17)) return Fail("the display is not the cut of X's text");
      if (!(std::fabs(ParseReal(x)) <= 1e15)) return Fail("the display shows an X beyond 10^15");
    }
    const std::string clock(network_->ClockPanel->Panel()->Control()->Text().view());
    if (!clock.empty()) ++clockShown;
    if (!ClockWellFormed(clock)) Fail("the clock text is malformed");
  }

  void Fail(const char* what) {
    failed_ = true;
    std::ostringstream report;
    report << what << "\n  display: \"" << network_->Display->Control()->Text().view()
           << "\"\n  X: \"" << XText() << "\"\n  clock: \""
           << network_->ClockPanel->Panel()->Control()->Text().view()
           << "\"\n  the last actions:\n";
    for (const std::string& action : history_) report << "    " << action << '\n';
    ADD_FAILURE() << report.str();
  }

  THeadlessPlatform& platform_;
  TOZMainForm* form_ = nullptr;
  TMainNetwork* network_ = nullptr;
  std::vector<const char*> keys_;
  std::mt19937 random_;
  std::deque<std::string> history_;
  bool failed_ = false;
  bool closed_ = false;
};

TEST(Soak, ARandomSessionKeepsTheDisplayAndClockWellFormed) {
  THeadlessPlatform platform;
  platform.SetCommandLine("juvcalc");
  Session session(platform);
  platform.SetDriver([&session] { session.Run(); });
  const int exitCode = RunCalculator(
      platform, [&session](TOZMainForm& form, TMainNetwork& n) { session.NetworkReady(form, n); });
  EXPECT_FALSE(session.Failed());
  EXPECT_GT(session.errorsShown, 1000);
  EXPECT_GT(session.numbersShown, 10000);
  EXPECT_GT(session.nonFiniteX, 10);
  EXPECT_GT(session.clockShown, 10000);
  EXPECT_TRUE(session.Closed());
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace juv
