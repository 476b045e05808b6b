// What a screen reader is told of the calculator and its history window: every control a user
// can reach has a name saying what it does, unique in its window, a role, and a description
// giving its caption and its shortcut; each shortcut a description names is the key that clicks
// that control; the display announces its results; the history's entries read as sentences.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "calculator/Calculator.h"
#include "calculator/HistoryWindow.h"
#include "support/HeadlessFixture.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

// One calculator with a short history and the history window attached; `session` runs inside
// its message loop.
struct TSession {
  THeadlessPlatform platform;
  THistory history;
  TOZMainForm* main = nullptr;
  TMainNetwork* network = nullptr;
  std::unique_ptr<THistoryWindow> window;

  explicit TSession(const std::function<void(TSession&)>& session) {
    history.Restore({{"12+5", "17.", ""}, {"1/0", "Error.", ""}});
    platform.SetDriver([&] { session(*this); });
    RunCalculator(platform, [this](TOZMainForm& form, TMainNetwork& n) {
      main = &form;
      network = &n;
      window = std::make_unique<THistoryWindow>(*form.FormControl(), *n.EntryEdit->EditControl(),
                                                history);
    });
    window.reset();
  }

  TFormWindow* Calculator() const { return main->FormControl(); }
  TListBoxControl* List() const { return window->List(); }
};

// The control and every control under it a screen reader finds: those shown, with all their
// parents.
void CollectShown(TControl* control, std::vector<TControl*>& shown) {
  shown.push_back(control);
  for (TControl* child : control->Children()) {
    if (child->Visible() && child->Kind() != TControlKind::Form) CollectShown(child, shown);
  }
}

std::vector<TControl*> Shown(TControl* form) {
  std::vector<TControl*> shown;
  CollectShown(form, shown);
  return shown;
}

struct TAccessibleRow {
  const char* RoleName;  // how the wiring names the control; "" for the calculator's form
  const char* Role;
  const char* Name;
  const char* Description;
};

constexpr TAccessibleRow kCalculatorRows[] = {
    {"", "frame", "JUV Calc", ""},
    {"Display", "label", "Result", ""},
    {"DigitPadPanel", "label", "Digits", ""},
    {"KeyOne", "push button", "1", ""},
    {"KeyTwo", "push button", "2", ""},
    {"KeyThree", "push button", "3", ""},
    {"KeyFour", "push button", "4", ""},
    {"KeyFive", "push button", "5", ""},
    {"KeySix", "push button", "6", ""},
    {"KeySeven", "push button", "7", ""},
    {"KeyEight", "push button", "8", ""},
    {"KeyNine", "push button", "9", ""},
    {"KeyZero", "push button", "0", ""},
    {"KeySign", "push button", "Change sign", "/-/, shortcut F9"},
    {"KeyPoint", "push button", "Decimal point", ","},
    {"KeySwap", "push button", "Exchange X and Y", "YX"},
    {"KeyDivide", "push button", "Divide", "/"},
    {"KeyBackspace", "push button", "Backspace", "<=, shortcut Ctrl+Backspace"},
    {"KeyClear", "push button", "Clear", "C, shortcut Escape"},
    {"KeyTripleZero", "push button", "Three zeros", "000"},
    {"KeyMultiply", "push button", "Multiply", "x"},
    {"KeySqrt", "push button", "Square root", "Sqrt"},
    {"KeySquare", "push button", "Square", "x^2"},
    {"KeyDoubleZero", "push button", "Two zeros", "00"},
    {"KeyMinus", "push button", "Subtract", "-"},
    {"KeyO", "push button", "Omicron: the larger plus one", "O"},
    {"KeyD", "push button", "Delta: Y minus one", "D"},
    {"KeyPlus", "push button", "Add", "+"},
    {"KeyEquals", "push button", "Equals", "="},
    {"MemoryKeysPanel", "label", "Memory keys", ""},
    {"KeyMC", "push button", "Memory clear", "MC, shortcut Ctrl+L"},
    {"KeyMS", "push button", "Memory store", "MS, shortcut Ctrl+M"},
    {"KeyMR", "push button", "Memory recall", "MR, shortcut Ctrl+R"},
    {"KeyMMinus", "push button", "Memory subtract", "M-, shortcut Ctrl+Q"},
    {"KeyMPlus", "push button", "Memory add", "M+, shortcut Ctrl+P"},
    {"YCaption", "label", "Y register caption", ""},
    {"YValuePanel", "label", "Y register", ""},
    {"KeyFactorial", "push button", "Factorial", "x!"},
    {"MemoryCaption", "label", "Memory caption", ""},
    {"MemoryValuePanel", "label", "Memory", ""},
    {"EntryEdit", "entry", "Formula", ""},
    {"RadioR", "radio button", "Radians", "R, shortcut F4"},
    {"ClockTextPanel", "label", "Clock", ""},
    {"RadioG", "radio button", "Degrees", "G, shortcut F3"},
};

constexpr TAccessibleRow kHistoryRows[] = {
    {"HistoryWindow", "frame", "History", "shortcut Ctrl+H"},
    {"HistoryList", "list", "Calculations",
     "Enter puts the calculation into the formula, Ctrl+C copies its result, Delete removes it"},
};

// Each shown control of the window against its row, and each row against a shown control.
void ExpectWindow(TControl* form, std::span<const TAccessibleRow> rows) {
  std::map<std::string, const TAccessibleRow*> byRole;
  for (const TAccessibleRow& row : rows) byRole[row.RoleName] = &row;
  std::set<std::string> names, seen;
  for (TControl* control : Shown(form)) {
    const std::string role = control->RoleName().str();
    SCOPED_TRACE(role);
    const auto row = byRole.find(role);
    ASSERT_NE(row, byRole.end()) << "a control shown without a row";
    seen.insert(role);
    EXPECT_EQ(AccessibleRoleName(control->AccessibleRole()), std::string(row->second->Role));
    EXPECT_EQ(control->AccessibleName().str(), row->second->Name);
    EXPECT_EQ(control->AccessibleDescription().str(), row->second->Description);
    EXPECT_FALSE(control->AccessibleName().empty());
    EXPECT_TRUE(names.insert(control->AccessibleName().str()).second) << "a name given twice";
  }
  for (const TAccessibleRow& row : rows) EXPECT_TRUE(seen.count(row.RoleName)) << row.RoleName;
}

TEST(AccessibleNamesTest, EveryControlShownHasItsNameRoleAndDescription) {
  TSession([](TSession& s) {
    {
      SCOPED_TRACE("calculator");
      ExpectWindow(s.Calculator(), kCalculatorRows);
    }
    s.platform.Press(Key("Ctrl+H"));
    ASSERT_NE(s.window->Form(), nullptr);
    SCOPED_TRACE("history");
    ExpectWindow(s.window->Form(), kHistoryRows);
  });
}

// Records the clicks of the controls it watches, passing each on to the handler it replaced.
struct TClickWatch {
  TControl* Control;
  TMethod Next;
  std::vector<TControl*>* Clicked;
  void Click() {
    Clicked->push_back(Control);
    Invoke(Next);
  }
};

TEST(AccessibleNamesTest, EachShortcutADescriptionNamesClicksThatControl) {
  TSession([](TSession& s) {
    std::vector<TControl*> clicked;
    std::vector<std::unique_ptr<TClickWatch>> watches;
    for (TControl* control : Shown(s.Calculator())) {
      watches.push_back(
          std::make_unique<TClickWatch>(TClickWatch{control, control->OnClick(), &clicked}));
      control->SetOnClick(MakeMethod<&TClickWatch::Click>(watches.back().get()));
    }
    int shortcuts = 0;
    for (TControl* control : Shown(s.Calculator())) {
      const std::string description = control->AccessibleDescription().str();
      const std::size_t at = description.find("shortcut ");
      if (at == std::string::npos) continue;
      SCOPED_TRACE(description);
      const std::optional<TKeyPress> press = ParseKeyName(description.substr(at + 9));
      ASSERT_TRUE(press.has_value());
      clicked.clear();
      s.platform.Press(*press);
      EXPECT_EQ(clicked, std::vector<TControl*>{control});
      ++shortcuts;
    }
    EXPECT_EQ(shortcuts, 10);  // C, the five memory keys, /-/, R, G and <=
    for (const auto& watch : watches) watch->Control->SetOnClick(watch->Next);
  });
}

TEST(AccessibleNamesTest, OnlyTheDisplayAnnouncesItsText) {
  TSession([](TSession& s) {
    s.platform.Press(Key("Ctrl+H"));
    for (TControl* form :
         {static_cast<TControl*>(s.Calculator()), static_cast<TControl*>(s.window->Form())}) {
      for (TControl* control : Shown(form)) {
        SCOPED_TRACE(control->RoleName().str());
        EXPECT_EQ(control->Announces(), control == s.network->Display->Control());
      }
    }
  });
}

TEST(AccessibleNamesTest, HistoryEntriesReadAsSentencesAndFollowTheHistory) {
  TSession([](TSession& s) {
    s.platform.Press(Key("Ctrl+H"));
    auto names = [&s] {
      std::vector<std::string> all;
      for (std::int32_t i = 0; i < s.List()->ItemCount(); ++i)
        all.push_back(s.List()->AccessibleItemName(i).str());
      return all;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"12+5 equals 17.", "1/0 equals Error."}));
    EXPECT_EQ(s.List()->AccessibleText(), "1/0 equals Error.");

    s.history.Add({"sqrt(9)", "3.", ""});
    EXPECT_EQ(names(), (std::vector<std::string>{"12+5 equals 17.", "1/0 equals Error.",
                                                 "sqrt(9) equals 3."}));
    EXPECT_EQ(s.List()->AccessibleText(), "sqrt(9) equals 3.");

    s.history.Remove(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"1/0 equals Error.", "sqrt(9) equals 3."}));
    s.platform.Press(Key("Up"));
    EXPECT_EQ(s.List()->AccessibleText(), "1/0 equals Error.");
  });
}

}  // namespace
}  // namespace juv::testing
