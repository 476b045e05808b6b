// TOZWin, the windowed element base, seen through the simplest windowed elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/visual/ozButton.h"
#include "elements/visual/ozEdit.h"
#include "elements/visual/ozLabel.h"
#include "elements/visual/ozListBox.h"
#include "shell/Win.h"
#include "support/HeadlessFixture.h"
#include "support/Recorder.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

using WinTest = HeadlessFormTest;

// Init writes defaults as well as what was set: Align, ThinBorder, Enabled and Visible are logged
// though the test never sets them. Font size 8 comes out as FontHeight 14, and TabStop is switched
// on just before TabOrder is given.
TEST_F(WinTest, InitAppliesThePropertiesInItsFixedOrder) {
  TOZButton key(form);
  key.SetCaption("C");
  key.Left = 225;
  key.Top = 60;
  key.Width = 25;
  key.Height = 25;
  key.Color = 0xFF00000F;
  key.Font = MakeFont("Arial", 8, FontBold, 0x0000FF);
  key.TabOrder = 5;
  key.Hint = "Clear";
  key.Init();

  // The whole log, not only the state it ends in: a toolkit recomputes layout and styles at each
  // setting, so the order in which Init applies them is what a user sees. This list is a contract.
  const std::vector<std::string> expected = {
      "Text C",        "Left 225",       "Top 60",           "Width 25",
      "Height 25",     "Align 0",        "Color 0xFF00000F", "ThinBorder 1",
      "Transparent 0", "Enabled 1",      "Visible 1",        "FontColor 0x000000FF",
      "FontStyle 1",   "FontName Arial", "FontHeight 14",    "TabStop 1",
      "TabOrder 5",    "Tooltip",        "TooltipText Clear"};
  // Compares the whole list, so an extra or repeated setting fails just as a missing or misplaced
  // one does.
  EXPECT_EQ(platform.Log(key.Control()), expected);
  EXPECT_EQ(key.Control()->Font().Weight, FontWeightBold);
  ASSERT_NE(key.Tooltip(), nullptr);
  EXPECT_EQ(key.Tooltip()->Control(), key.Control());
}

TEST_F(WinTest, DefaultsLeaveTheControlsOwnSizeTabStopAndNoTooltip) {
  TOZButton key(form);
  TOZLabel label(form);
  // Zero and negative sizes both count as unset: Init skips them, and the control keeps the 64 by
  // 22 it was created with.
  key.Width = 0;
  key.Height = -1;
  key.Init();
  label.Init();
  EXPECT_EQ(key.Control()->Width(), 64);
  EXPECT_EQ(key.Control()->Height(), 22);
  EXPECT_TRUE(key.Control()->TabStop());  // as the button was created
  EXPECT_FALSE(label.Control()->TabStop());
  EXPECT_EQ(key.Tooltip(), nullptr);
  EXPECT_EQ(key.Control()->Tooltip(), nullptr);
  // Values alone could not tell a skipped setting from one written with the same value; the log
  // shows that the setting was not made at all.
  for (const std::string& name : platform.LogNames(key.Control())) {
    EXPECT_NE(name, "Width");
    EXPECT_NE(name, "TabOrder");
    EXPECT_NE(name, "Tooltip");
  }
}

TEST_F(WinTest, Ctl3DZeroKeepsTheSunkenEdgeAndAnyOtherValueGivesAThinBorder) {
  struct Case {
    const char* kind;
    std::uint8_t ctl3D;
    bool edge, border;
  };
  // Edge and border exclude each other. The 7 shows that the choice is made by comparing with
  // zero, not with 1.
  for (const Case& c :
       {Case{"button", 1, false, true}, Case{"label", 1, false, true}, Case{"edit", 0, true, false},
        Case{"list", 0, true, false}, Case{"edit", 7, false, true}}) {
    SCOPED_TRACE(std::string(c.kind) + " Ctl3D " + std::to_string(c.ctl3D));
    std::unique_ptr<TOZWin> element;
    const std::string kind = c.kind;
    if (kind == "button") element = std::make_unique<TOZButton>(form);
    if (kind == "label") element = std::make_unique<TOZLabel>(form);
    if (kind == "edit") element = std::make_unique<TOZEdit>(form);
    if (kind == "list") element = std::make_unique<TOZListBox>(form);
    // Must be set before Init, which turns it into control styles.
    element->Ctl3D = c.ctl3D;
    element->Init();
    EXPECT_EQ((element->Control()->ExStyle() & ExStyleClientEdge) != 0, c.edge);
    EXPECT_EQ((element->Control()->Style() & StyleBorder) != 0, c.border);
    EXPECT_EQ(element->Control()->ThinBorder(), c.border);
  }
}

TEST_F(WinTest, MouseButtonsAreNumberedFromZero) {
  TOZLabel label(form);
  label.Init();
  Receiver down, up;
  label.OutMouseDown = down.Link();
  label.OutMouseUp = up.Link();
  // The codes follow this order: left 0, right 1, middle 2.
  for (std::uint8_t button : {MouseLeft, MouseRight, MouseMiddle}) {
    platform.MouseDown(label.Control(), button, 0);
    platform.MouseUp(label.Control(), button, 0);
  }
  EXPECT_EQ(Show(down.got), (std::vector<std::string>{"i:0", "i:1", "i:2"}));
  EXPECT_EQ(Show(up.got), (std::vector<std::string>{"i:0", "i:1", "i:2"}));
}

TEST_F(WinTest, MouseMoveReportsTheButtonOfThePreviousNotification) {
  TOZLabel label(form);
  label.Init();
  Receiver moves;
  label.OutMouseMove = moves.Link();
  TControl* c = label.Control();
  // The first move knows of no earlier notification, whatever button is held now.
  platform.MouseMove(c, MkLButton);
  // Each later move maps the flags of the one before: exactly one button gives its code.
  struct Step {
    std::uint32_t flags;
    std::int32_t expectedNext;
  };
  // Each step needs two moves: the first reports what came before it and stores its own flags, the
  // second reports the stored ones. After MkLButton the second gives 0; after MkLButton | MkShift
  // it gives -1, because the flags must equal a single button flag exactly. The second move
  // carries 0, so the next step starts with no button remembered.
  for (const Step& s :
       {Step{MkLButton, 0}, Step{MkRButton, 1}, Step{MkMButton, 2}, Step{MkLButton | MkShift, -1},
        Step{MkLButton | MkRButton, -1}, Step{MkLButton | MkAlt, -1}, Step{0, -1}}) {
    platform.MouseMove(c, s.flags);
    platform.MouseMove(c, 0);
    EXPECT_EQ(moves.got.back().IntValue, s.expectedNext) << "flags " << s.flags;
  }
  // The very first move was made with the left button held, yet it reported -1 and not 0: a move's
  // own flags do not affect its report.
  EXPECT_EQ(moves.got.front().IntValue, -1);
  // A button-down notification counts as the previous one too.
  platform.MouseDown(c, MouseRight, 0);
  platform.MouseMove(c, 0);
  EXPECT_EQ(moves.got.back().IntValue, 1);
}

TEST_F(WinTest, ADoubleClickFiresBetweenTheClicksAroundIt) {
  TOZButton key(form);
  key.Init();
  Recorder order;
  key.OutMouseDown = order.Link("down");
  key.OutMouseUp = order.Link("up");
  key.OutDblClick = order.Link("dbl");
  key.OutClick = order.Link("click");
  // The second press arrives as a double click in place of another mouse down, so OutMouseDown
  // fires once while OutMouseUp and OutClick fire twice. Each click follows its release.
  platform.DoubleClick(key.Control());
  EXPECT_EQ(order.entries,
            (Journal{"down i:0", "up i:0", "click null", "dbl null", "up i:0", "click null"}));
}

TEST_F(WinTest, FocusOutputsFireAndThePreviousHandlerStillRuns) {
  TOZButton first(form), second(form);
  // A handler installed on the control before Init keeps seeing every message, and its answer
  // is the element's.
  struct TEarlier {
    std::vector<std::uint32_t> seen;
    std::intptr_t Handle(TMessage& m) {
      seen.push_back(m.Msg);
      // A distinct answer for MsgUser lets the Perform call below prove that this handler's result
      // comes back through the element.
      return m.Msg == MsgUser ? 42 : 0;
    }
  } earlier;
  // Has to come before Init, which hooks the element's own handler and goes on calling the one it
  // found.
  first.Control()->SetOnMessage(MakeDelegate<&TEarlier::Handle>(&earlier));
  first.Init();
  second.Init();
  Receiver gained, lost;
  first.OutSetFocus = gained.Link();
  first.OutKillFocus = lost.Link();

  platform.Click(first.Control());
  EXPECT_EQ(gained.got.size(), 1u);
  EXPECT_EQ(gained.got[0].Kind, KindNull);
  platform.Click(second.Control());
  EXPECT_EQ(lost.got.size(), 1u);
  EXPECT_EQ(first.Control()->Perform(MsgUser, 0, 0), 42);
  EXPECT_NE(std::find(earlier.seen.begin(), earlier.seen.end(), MsgSetFocus), earlier.seen.end());
  EXPECT_NE(std::find(earlier.seen.begin(), earlier.seen.end(), MsgKillFocus), earlier.seen.end());
}

TEST_F(WinTest, ARoleNameReachesTheControlWhenEverItIsMade) {
  TOZButton key(form);
  // A button has its control from construction, so the name lands at once. The edit below has none
  // yet, so the element must hold the name until Init.
  key.SetRoleName("KeyPlus");
  EXPECT_EQ(key.Control()->RoleName(), "KeyPlus");
  TOZEdit edit(form);  // makes its control in Init
  edit.SetRoleName("EntryEdit");
  edit.Init();
  EXPECT_EQ(edit.Control()->RoleName(), "EntryEdit");
  EXPECT_EQ(platform.Find("EntryEdit"), edit.Control());
}

TEST_F(WinTest, AReleasedElementNoLongerHearsItsControl) {
  auto key = std::make_unique<TOZButton>(form);
  key->Init();
  TControl* control = key->Control();
  Receiver clicks;
  key->OutClick = clicks.Link();
  // Releasing the element takes its handler off the control, which lives on. A handler left there
  // would refer to a destroyed object, and the click below would call into it.
  key.reset();
  EXPECT_TRUE(platform.Click(control));  // reaches nothing
  EXPECT_TRUE(clicks.got.empty());
  EXPECT_FALSE(control->OnMessage());
}

}  // namespace
}  // namespace juv::testing
