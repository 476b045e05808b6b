// Step timers and input: a pending step runs before the next input is handled, the steps an input
// starts wait for their ticks, and timers that keep time are never hurried.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessFixture.h"

namespace juv::testing {
namespace {

class PendingStepsTest : public HeadlessFormTest {
 protected:
  // A one-shot step: it stops at its tick, writes its name, then starts the steps chained to it.
  struct TStep {
    PendingStepsTest* test;
    std::string name;
    TWindowTimer* timer;
    std::vector<TStep*> then;

    void Tick() {
      timer->SetEnabled(false);
      test->journal.push_back(name);
      for (TStep* next : then) next->timer->SetEnabled(true);
    }
  };

  TStep& AddTimer(const std::string& name, bool step, std::uint32_t interval = 60) {
    steps.push_back(std::make_unique<TStep>(TStep{this, name, platform.CreateTimer(interval), {}}));
    TStep& s = *steps.back();
    s.timer->SetStep(step);
    s.timer->SetOnTimer(MakeMethod<&TStep::Tick>(&s));
    return s;
  }

  void SetUp() override {
    key = platform.CreateButton(form, "key", 0);
    platform.RunMessageLoop(applet);
    // The key starts `started` when clicked, and the form's shortcut F2 starts `byShortcut`.
    key->SetOnClick(MakeMethod<&PendingStepsTest::KeyClicked>(this));
    form->SetOnShortcut(MakeDelegate<&PendingStepsTest::Shortcut>(this));
  }

  void KeyClicked() {
    journal.push_back("click");
    if (started) started->timer->SetEnabled(true);
  }
  bool Shortcut(const TKeyPress& press) {
    if (press.Key != FunctionKey(2)) return false;
    journal.push_back("F2");
    if (byShortcut) byShortcut->timer->SetEnabled(true);
    return true;
  }

  TButtonControl* key = nullptr;
  std::vector<std::unique_ptr<TStep>> steps;
  std::vector<std::string> journal;
  TStep* started = nullptr;
  TStep* byShortcut = nullptr;
};

TEST_F(PendingStepsTest, PendingStepsRunInStartOrderWithTheirFollowersBeforeTheNextInput) {
  TStep& a = AddTimer("a", true);
  TStep& b = AddTimer("b", true);
  TStep& c = AddTimer("c", true);
  a.then = {&c};
  b.timer->SetEnabled(true);
  a.timer->SetEnabled(true);
  platform.Click(key);
  EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "c", "click"}));
  for (const auto& s : steps) EXPECT_FALSE(s->timer->Enabled()) << s->name;
}

TEST_F(PendingStepsTest, AStepTheInputStartsWaitsForItsTick) {
  TStep& later = AddTimer("later", true);
  started = &later;
  platform.Click(key);
  EXPECT_EQ(journal, (std::vector<std::string>{"click"}));
  EXPECT_TRUE(later.timer->Enabled());
  platform.Advance(59);
  EXPECT_EQ(journal.size(), 1u);
  platform.Advance(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"click", "later"}));
}

TEST_F(PendingStepsTest, EveryKindOfInputCompletesWhatIsPending) {
  // The step is started by a tick, as the network's steps are started by inputs and ticks.
  TStep& step = AddTimer("step", true);
  TStep& starter = AddTimer("starter", false, 10);
  starter.then = {&step};
  TEditControl* edit = platform.CreateEdit(form, 0);
  TListBoxControl* list = platform.CreateListBox(form, 0);
  list->AddItem("item");
  const struct {
    const char* what;
    std::function<void()> input;
  } inputs[] = {
      {"a key press", [&] { platform.Press(Key("F5")); }},
      {"a shortcut", [&] { platform.Press(Key("F2")); }},
      {"a typed character", [&] { platform.Type(edit, "1"); }},
      {"Enter", [&] { platform.PressEnter(edit); }},
      {"a mouse button", [&] { platform.MouseDown(key, MouseRight, 0); }},
      {"a double click", [&] { key->UserDblClick({}); }},
      {"a click with no press before it", [&] { key->UserClick(); }},
      {"a list's selection", [&] { platform.Select(list, 0); }},
      {"an edit's new text", [&] { edit->UserTextChanged("7"); }},
  };
  for (const auto& input : inputs) {
    starter.timer->SetEnabled(true);
    platform.Advance(10);
    journal.clear();
    input.input();
    ASSERT_FALSE(journal.empty()) << input.what;
    EXPECT_EQ(journal.front(), "step") << input.what;
  }
}

TEST_F(PendingStepsTest, PointerAndFocusAreNoInputAndTimeKeepingTimersAreNeverHurried) {
  TStep& step = AddTimer("step", true);
  TStep& clock = AddTimer("clock", false, 1000);
  step.timer->SetEnabled(true);
  clock.timer->SetEnabled(true);
  platform.Hover(key);
  platform.MouseMove(key, 0);
  platform.Leave(key);
  key->SetFocus();
  EXPECT_TRUE(journal.empty());
  platform.Click(key);
  EXPECT_EQ(journal, (std::vector<std::string>{"step", "click"}));
  EXPECT_TRUE(clock.timer->Enabled());
}

TEST_F(PendingStepsTest, TheLaterStagesOfAKeyPressLeaveItsOwnStepsPending) {
  // The shortcut starts a step; the same press then reaches the focused key and types on it.
  TStep& step = AddTimer("step", true);
  byShortcut = &step;
  key->SetFocus();
  ASSERT_TRUE(form->UserShortcut(Key("F2")));
  key->UserKeyDown(FunctionKey(2));
  key->UserChar('x');
  key->UserClick();
  EXPECT_EQ(journal, (std::vector<std::string>{"F2", "click"}));
  EXPECT_TRUE(step.timer->Enabled());
  // A tick of another timer is a message of its own: the key press has ended, and a click that
  // comes alone (a screen reader's action) completes the step first.
  TStep& other = AddTimer("other", false, 10);
  other.timer->SetEnabled(true);
  platform.Advance(10);
  key->UserClick();
  EXPECT_EQ(journal, (std::vector<std::string>{"F2", "click", "other", "step", "click"}));
}

}  // namespace
}  // namespace juv::testing
