// What a screen reader is told of the calculator and its history window: every control a user
// can reach has a name, unique in its window, a role, and the name and description its row of the
// face gives it; each shortcut a description names is the key that clicks that control; the
// display announces its results; the history's entries read as sentences.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "calculator/Calculator.h"
#include "calculator/Face.h"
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

// Each control shown has a name, unique in its window, and a role a screen reader knows.
void ExpectNamed(TControl* form) {
  std::set<std::string> names;
  for (TControl* control : Shown(form)) {
    SCOPED_TRACE(control->RoleName().str());
    EXPECT_FALSE(control->AccessibleName().empty());
    EXPECT_NE(AccessibleRoleName(control->AccessibleRole()), std::string("unknown"));
    EXPECT_TRUE(names.insert(control->AccessibleName().str()).second) << "a name given twice";
  }
}

TEST(AccessibleNamesTest, EveryControlShownIsNamedOnceWithARole) {
  TSession([](TSession& s) {
    {
      SCOPED_TRACE("calculator");
      ExpectNamed(s.Calculator());
    }
    s.platform.Press(Key("Ctrl+H"));
    ASSERT_NE(s.window->Form(), nullptr);
    SCOPED_TRACE("history");
    ExpectNamed(s.window->Form());
    for (TControl* control : Shown(s.window->Form())) {
      EXPECT_FALSE(control->AccessibleDescription().empty()) << control->RoleName().str();
    }
  });
}

// Every control of the window is one of the face's rows and carries that row's name; a key or
// radio button is described, as GNOME Calculator's tooltips describe its keys, by its name and
// the key that presses it, and its tooltip says the same unless its row has one of its own.
TEST(AccessibleNamesTest, EachControlTellsWhatItsRowSays) {
  TSession([](TSession& s) {
    int rows = 0;
    for (TControl* control : Shown(s.Calculator())) {
      if (control == s.Calculator()) continue;
      const std::string role = control->RoleName().str();
      SCOPED_TRACE(role);
      const TLook* row = face::Find(role);
      ASSERT_NE(row, nullptr) << "a control shown without a row";
      ++rows;
      EXPECT_EQ(control->AccessibleName().str(), row->Name);
      const std::string description = control->AccessibleDescription().str();
      const TTooltip* tooltip = control->Tooltip();
      if (!control->Pressable()) {
        EXPECT_EQ(description, "");
        EXPECT_EQ(tooltip, nullptr);
        continue;
      }
      std::string key;
      if (row->Shortcut.Key != 0) {
        key = KeyPressName(row->Shortcut);
      } else if (std::string_view(row->Typed).find_first_not_of("\r\b") == 0) {
        key = row->Typed[0];
      }
      EXPECT_EQ(description, key.empty() ? row->Name : std::string(row->Name) + " [" + key + "]");
      ASSERT_NE(tooltip, nullptr);
      EXPECT_EQ(tooltip->Text().str(), *row->Hint ? row->Hint : description);
    }
    std::size_t shown = 0;
    for (std::span<const TLook> group : face::kAll) {
      for (const TLook& row : group) shown += row.Visible ? 1 : 0;
    }
    EXPECT_EQ(static_cast<std::size_t>(rows), shown);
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
      // "NAME [KEY]": a shortcut, or a character typed on a focused key (one character).
      const std::string description = control->AccessibleDescription().str();
      const std::size_t at = description.find(" [");
      if (at == std::string::npos || description.size() - at <= 4) continue;
      SCOPED_TRACE(description);
      const std::optional<TKeyPress> press =
          ParseKeyName(description.substr(at + 2, description.size() - at - 3));
      ASSERT_TRUE(press.has_value());
      clicked.clear();
      s.platform.Press(*press);
      EXPECT_EQ(clicked, std::vector<TControl*>{control});
      ++shortcuts;
    }
    int rowsWithShortcut = 0;
    for (std::span<const TLook> group : face::kAll) {
      for (const TLook& row : group) rowsWithShortcut += row.Shortcut.Key != 0 ? 1 : 0;
    }
    EXPECT_EQ(shortcuts, rowsWithShortcut);
    for (const auto& watch : watches) watch->Control->SetOnClick(watch->Next);
  });
}

TEST(AccessibleNamesTest, OnlyTheDisplayAnnouncesEachText) {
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
