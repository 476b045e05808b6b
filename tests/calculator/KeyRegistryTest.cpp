// The registry of keyboard input: its two checks catch a clash and a window-wide shortcut on a
// key that types text, and on the whole calculator each key is answered by whom the registry
// says, with the focus where it says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "calculator/Calculator.h"
#include "calculator/HistoryRecall.h"
#include "calculator/HistoryWindow.h"
#include "calculator/KeyRegistry.h"
#include "support/HeadlessFixture.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

using keys::TBinding;
using keys::TBy;

TEST(KeyRegistryTest, TwoBindingsClashWhenTheirFocusOverlaps) {
  struct Case {
    const char* what;
    std::vector<TBinding> bindings;
    int clash;  // the index FirstClash names; -1 for none
  };
  const TKeyPress ctrlR{'R', MkControl};
  for (const Case& c : {
           Case{"one window, one key", {{ctrlR, keys::kCalculator}, {ctrlR, keys::OnKey}}, 1},
           Case{"both windows and one",
                {{{VkUp}, keys::InEntry},
                 {ctrlR, keys::kCalculator | keys::InHistory},
                 {ctrlR, keys::InHistory}},
                2},
           Case{"a window-wide key and the field's own",
                {{{'V', MkControl}, keys::InEntry, TBy::Control},
                 {{'V', MkControl}, keys::kCalculator}},
                1},
           Case{"the same key where the focus cannot be at once",
                {{{VkUp}, keys::InEntry}, {{VkUp}, keys::OnKey}, {{VkUp}, keys::InHistory}},
                -1},
           Case{"modifiers tell keys apart",
                {{ctrlR, keys::kCalculator}, {{'R', MkControl | MkShift}, keys::kCalculator}},
                -1},
       }) {
    SCOPED_TRACE(c.what);
    const TBinding* clash = keys::FirstClash(c.bindings);
    EXPECT_EQ(clash ? clash - c.bindings.data() : -1, c.clash);
  }
  EXPECT_EQ(keys::FirstClash(keys::kAll), nullptr);
}

// A window sees a key before the focused control: `.Shortcut = {'R'}` in a row would take "r"
// from the entry field.
TEST(KeyRegistryTest, NoWindowTakesAKeyThatTypesText) {
  struct Case {
    TKeyPress press;
    TBy by;
    bool refused;
  };
  for (const Case& c : {
           Case{{'R'}, TBy::Window, true}, Case{{'R', MkShift}, TBy::Window, true},
           Case{{'7'}, TBy::Window, true}, Case{{VkSpace}, TBy::Window, true},
           Case{{VkEquals, MkShift}, TBy::Window, true},  // "+"
           Case{{VkNumpadAdd}, TBy::Window, true}, Case{{VkNumpad0 + 5}, TBy::Window, true},
           Case{{VkComma}, TBy::Window, true}, Case{{'R', MkControl}, TBy::Window, false},
           Case{{'R', MkAlt}, TBy::Window, false}, Case{{FunctionKey(9)}, TBy::Window, false},
           Case{{VkEscape}, TBy::Window, false}, Case{{VkReturn}, TBy::Window, false},
           Case{{VkBack}, TBy::Window, false}, Case{{VkUp}, TBy::Window, false},
           Case{{VkSpace}, TBy::Control, false},  // the focused key's own
       }) {
    SCOPED_TRACE(KeyPressName(c.press));
    const TBinding bindings[] = {{c.press, keys::kCalculator, c.by}};
    EXPECT_EQ(keys::FirstTypingShortcut(bindings) != nullptr, c.refused);
  }
  EXPECT_EQ(keys::FirstTypingShortcut(keys::kAll), nullptr);
}

// Every printable character of the layout is typed by the key the registry's check refuses.
TEST(KeyRegistryTest, EachCharacterTypedComesFromAKeyThatTypesText) {
  for (char ch = ' '; ch < '\x7F'; ++ch) {
    SCOPED_TRACE(ch);
    const std::int32_t key = VirtualKeyOfChar(ch);
    ASSERT_NE(key, 0);
    const bool shift = VirtualKeyOfUnshiftedChar(ch) != key;
    EXPECT_TRUE(TypesText({key, shift ? MkShift : 0u}));
    EXPECT_FALSE(TypesText({key, MkControl}));
  }
}

// The calculator as the desktop program attaches it (the history walk, then the history window
// in front), with a history of two entries; `session` runs inside its message loop.
struct TSession {
  THeadlessPlatform platform;
  THistory history;
  TMainNetwork* network = nullptr;
  TFormWindow* calculator = nullptr;
  std::unique_ptr<THistoryRecall> recall;
  std::unique_ptr<THistoryWindow> window;

  explicit TSession(const std::function<void(TSession&)>& session) {
    history.Restore({{"12+5", "17.", ""}, {"1/0", "Error.", ""}});
    platform.SetDriver([&] { session(*this); });
    RunCalculator(platform, [this](TOZMainForm& form, TMainNetwork& n) {
      network = &n;
      calculator = form.FormControl();
      TEditControl& entry = *n.EntryEdit->EditControl();
      recall = std::make_unique<THistoryRecall>(*calculator, entry, history);
      window = std::make_unique<THistoryWindow>(*calculator, entry, history);
    });
    window.reset();
    recall.reset();
  }

  // Puts the focus there and returns the window that then sees the keys first. In the entry
  // field a walk through the history is begun, so that both its keys have something to do.
  TFormWindow* FocusIn(keys::TFocus focus) {
    if (focus == keys::InHistory) {
      platform.Press(keys::Press(keys::ToggleHistory));
      EXPECT_TRUE(window->List()->Focused());
      return window->Form();
    }
    if (focus == keys::OnKey) {
      platform.Find("7")->SetFocus();
    } else {
      network->EntryEdit->EditControl()->SetFocus();
      platform.Press(keys::Press(keys::RecallOlder));
    }
    return calculator;
  }
};

// The window's shortcut handler takes each key the registry says a window answers, with the
// focus anywhere the binding acts, and passes on each key the focused control answers.
TEST(KeyRegistryTest, EachKeyIsAnsweredWhereTheRegistrySays) {
  for (const TBinding& binding : keys::kAll) {
    for (keys::TFocus focus : {keys::InEntry, keys::OnKey, keys::InHistory}) {
      if ((binding.Focus & focus) == 0) continue;
      SCOPED_TRACE(KeyPressName(binding.Press) + " " + std::string(binding.Does) + ", focus " +
                   std::to_string(focus));
      TSession([&](TSession& s) {
        TFormWindow* form = s.FocusIn(focus);
        EXPECT_EQ(form->UserShortcut(binding.Press), binding.By == TBy::Window);
      });
    }
  }
}

}  // namespace
}  // namespace juv::testing
