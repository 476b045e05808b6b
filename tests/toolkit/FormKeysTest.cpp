// A form's keys: its shortcuts see every key pressed in it before the focused control does, it
// gives its first focus when it appears, and the headless keyboard delivers key presses as the
// desktop backends do. Also the clipboard and the selection the shortcuts may look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessFixture.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

// The form's shortcut handler: records every key it sees and takes those listed.
struct TShortcuts {
  std::vector<TKeyPress> taken;
  std::vector<TKeyPress> seen;
  bool Press(const TKeyPress& press) {
    seen.push_back(press);
    return std::find(taken.begin(), taken.end(), press) != taken.end();
  }
};

// Records the keys that reach a control.
struct TKeyJournal {
  std::vector<std::int32_t> keys;
  void Down(std::int32_t& key) { keys.push_back(key); }
};

class FormKeysTest : public HeadlessFormTest {
 protected:
  FormKeysTest() {
    shortcuts.taken = {Key("Escape"), Key("Ctrl+M")};
    form->SetOnShortcut(MakeDelegate<&TShortcuts::Press>(&shortcuts));
    edit->SetOnKeyDown(MakeDelegate<&TKeyJournal::Down>(&editKeys));
    form->EnableTabNavigation();
    edit->SetTabStop(true);
    button->SetTabStop(true);
  }

  TEditControl* edit = platform.CreateEdit(form, 0);
  TButtonControl* button = platform.CreateButton(form, "b", 0);
  TShortcuts shortcuts;
  TKeyJournal editKeys;
};

TEST_F(FormKeysTest, AShortcutTakesItsKeyWhereverTheFocusIs) {
  edit->SetText("xy");
  for (TControl* focus : {static_cast<TControl*>(edit), static_cast<TControl*>(button)}) {
    focus->SetFocus();
    for (const char* name : {"Escape", "Ctrl+M"}) {
      SCOPED_TRACE(name);
      shortcuts.seen.clear();
      platform.Press(Key(name));
      EXPECT_EQ(shortcuts.seen, std::vector<TKeyPress>{Key(name)});
    }
  }
  // Neither the edit nor its text saw them.
  EXPECT_TRUE(editKeys.keys.empty());
  EXPECT_EQ(edit->Text(), "xy");
  EXPECT_TRUE(button->Focused());
}

// A key no shortcut takes is the focused control's, typed as the layout types it; Ctrl and Alt
// type nothing.
TEST_F(FormKeysTest, OtherKeysReachTheFocusedControlAsTyping) {
  struct Case {
    const char* name;
    const char* text;  // of the edit after the key, over "xy" all selected
  };
  for (const Case& c : {
           Case{"m", "m"},
           Case{"Shift+M", "M"},
           Case{"Shift+8", "*"},
           Case{"Space", " "},
           Case{"BackSpace", ""},
           Case{"Delete", ""},
           Case{"Ctrl+A", "xy"},
           Case{"Alt+M", "xy"},
           Case{"Ctrl+Shift+M", "xy"},
           Case{"Return", "xy"},
           Case{"F9", "xy"},
       }) {
    SCOPED_TRACE(c.name);
    edit->SetText("xy");
    edit->SetFocus();
    edit->SelectAll();
    editKeys.keys.clear();
    shortcuts.seen.clear();
    platform.Press(Key(c.name));
    EXPECT_EQ(shortcuts.seen, std::vector<TKeyPress>{Key(c.name)});
    EXPECT_EQ(editKeys.keys, std::vector<std::int32_t>{Key(c.name).Key});
    EXPECT_EQ(edit->Text(), c.text);
  }
}

TEST_F(FormKeysTest, TabMovesTheFocusWhenNoShortcutTakesIt) {
  edit->SetFocus();
  platform.Press(Key("Tab"));
  EXPECT_TRUE(button->Focused());
  platform.Press(Key("Shift+Tab"));
  EXPECT_TRUE(edit->Focused());
  shortcuts.taken.push_back(Key("Tab"));
  platform.Press(Key("Tab"));
  EXPECT_TRUE(edit->Focused());
  EXPECT_TRUE(editKeys.keys.empty());
}

TEST_F(FormKeysTest, WithNothingFocusedTheMainFormGetsTheKeys) {
  TKeyJournal formKeys;
  form->SetOnKeyDown(MakeDelegate<&TKeyJournal::Down>(&formKeys));
  ASSERT_EQ(platform.Focused(), nullptr);
  platform.Press(Key("Escape"));
  platform.Press(Key("F9"));
  EXPECT_EQ(shortcuts.seen, (std::vector<TKeyPress>{Key("Escape"), Key("F9")}));
  EXPECT_EQ(formKeys.keys, std::vector<std::int32_t>{FunctionKey(9)});
  // A disabled form takes no shortcuts.
  form->SetEnabled(false);
  EXPECT_FALSE(form->UserShortcut(Key("Escape")));
}

// The first focus goes to its control when the form appears, unless one of the form's controls
// has the focus already or the control cannot take it; an edit's text is then all selected.
TEST(FirstFocusTest, IsGivenWhenTheFormAppears) {
  enum class Before { Nothing, ButtonFocused, EditHidden, EditDisabled };
  for (const Before before :
       {Before::Nothing, Before::ButtonFocused, Before::EditHidden, Before::EditDisabled}) {
    SCOPED_TRACE(static_cast<int>(before));
    THeadlessPlatform platform;
    TAppletWindow* applet = platform.CreateApplet("");
    TFormWindow* form = platform.CreateForm(applet, "Form");
    TEditControl* edit = platform.CreateEdit(form, 0);
    TButtonControl* button = platform.CreateButton(form, "b", 0);
    edit->SetText("12");
    form->SetFirstFocus(edit);
    const TControl* expected = edit;
    if (before == Before::ButtonFocused) {
      button->SetFocus();
      expected = button;
    } else if (before == Before::EditHidden) {
      edit->SetVisible(false);
      expected = nullptr;
    } else if (before == Before::EditDisabled) {
      edit->SetEnabled(false);
      expected = nullptr;
    }
    bool ran = false;
    platform.SetDriver([&] {
      ran = true;
      EXPECT_EQ(platform.Focused(), expected);
      EXPECT_EQ(edit->SelLength(), expected == edit ? 2u : 0u);
    });
    platform.RunMessageLoop(applet);
    EXPECT_TRUE(ran);
  }
}

TEST_F(FormKeysTest, TheSelectionReachesTheBackendAndTheClipboardKeepsTheLastCopy) {
  edit->SetText("123");
  EXPECT_FALSE(platform.HasSelection(*edit));
  edit->SelectAll();
  EXPECT_TRUE(platform.HasSelection(*edit));
  EXPECT_EQ(platform.Log(edit).back(), "Selection 0 3");

  EXPECT_EQ(platform.Clipboard(), "");
  platform.CopyToClipboard("1.5");
  platform.CopyToClipboard("2.5");
  EXPECT_EQ(platform.Clipboard(), "2.5");
}

}  // namespace
}  // namespace juv::testing
