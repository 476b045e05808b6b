/*
 * Tests the main form's life from construction through Init, Start and the message loop to
 * closing, and its tie to the application window. Construction makes the form's control, Init
 * applies the properties, Start creates the window, and the loop brings the first show. A shared
 * journal records outputs and show hook calls as "name value" in the order they happen. Where a
 * test calls Wire matters, since what fires earlier is not recorded. User actions run inside the
 * loop through a driver or are sent straight to the platform.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "elements/visual/ozButton.h"
#include "shell/ozMainForm.h"
#include "support/Recorder.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

class MainFormTest : public ::testing::Test {
 protected:
  // Sends each listed output and the show hook to one journal, so their relative order can be
  // checked. The form must not outlive the fixture, whose address the hook holds.
  void Wire(TOZMainForm& f) {
    f.OutActivate = journal.Link("activate");
    f.OutDeactivate = journal.Link("deactivate");
    f.OutKeyDown = journal.Link("keydown");
    f.OutKeyUp = journal.Link("keyup");
    f.OutResize = journal.Link("resize");
    f.OutShow = journal.Link("show");
    f.OutCreate = journal.Link("create");
    f.OutMove = journal.Link("move");
    f.OutPaint = journal.Link("paint");
    f.OutClose = journal.Link("close");
    f.ShowHook = MakeDelegate<&MainFormTest::Hook>(this);
  }
  // Runs the message loop with `session` as the user's actions.
  void Run(TOZMainForm& f, std::function<void()> session = {}) {
    // Sessions capture locals of the test by reference, so they have to run before this call
    // returns. An empty session runs the loop without user actions.
    platform.SetDriver(std::move(session));
    platform.RunMessageLoop(f.Applet());
  }

  // How often the output `name` fired, whatever it carried.
  std::ptrdiff_t Fired(const std::string& name) const {
    // The added space ends the name, so an output whose name merely starts with the same letters
    // is not counted.
    return std::count_if(journal.entries.begin(), journal.entries.end(),
                         [&](const std::string& entry) { return entry.starts_with(name + " "); });
  }
  // The show hook's calls go into the journal among the form's outputs.
  void Hook(std::uint8_t value) { journal.entries.push_back("hook " + std::to_string(value)); }

  THeadlessPlatform platform;
  StartupListScope startup;
  Recorder journal;
};

// With no application window yet, the first form makes one and owns it; the second form finds it
// and shares it without owning it.
TEST_F(MainFormTest, TheFirstFormOwnsTheApplicationWindowAndAddsItsStartupEntry) {
  TOZMainForm form(nullptr);
  ASSERT_NE(form.Applet(), nullptr);
  EXPECT_TRUE(form.OwnsApplet());
  EXPECT_EQ(form.FormControl()->Parent(), form.Applet());
  EXPECT_EQ(form.FormControl()->Text(), "Form");
  EXPECT_EQ(form.FormControl()->Font().Name, "MS Sans Serif");
  EXPECT_EQ(form.FormControl()->Font().Height, -11);
  EXPECT_EQ(form.FormControl()->Margin(), 0);
  EXPECT_EQ(StartupList->Count(), 1);

  TOZMainForm second(nullptr);
  EXPECT_FALSE(second.OwnsApplet());
  EXPECT_EQ(second.Applet(), form.Applet());

  // Caption and icon reach the application window only through the form that owns it.
  form.SetCaption("JUV Calc 0.94 for QVA");
  form.SetIcon(platform.LoadIcon("ICON0"));
  second.SetCaption("Other");
  EXPECT_EQ(form.Applet()->Text(), "JUV Calc 0.94 for QVA");
  EXPECT_EQ(platform.IconName(form.Applet()->Icon()), "ICON0");
  EXPECT_EQ(platform.IconName(form.FormControl()->Icon()), "ICON0");
  EXPECT_EQ(second.FormControl()->Text(), "Other");

  second.SetTaskbarHidden(1);  // not the owner: nothing
  form.SetTaskbarHidden(0);
  EXPECT_EQ(form.Applet()->ExStyle(), 0u);
  form.SetTaskbarHidden(1);
  EXPECT_EQ(form.Applet()->ExStyle(), ExStyleToolWindow | ExStyleDlgModalFrame);
}

TEST_F(MainFormTest, InitAppliesItsOwnSelectionInOrderWithTheSizeLast) {
  TOZMainForm form(nullptr);
  form.Left = 287;
  form.Top = 68;
  form.Width = 325;
  form.Height = 309;
  form.Color = 0x800000;
  form.AlphaBlend = 128;
  form.BorderStyle = 3;
  form.Ctl3D = 0;
  // Tab order and hint are set on purpose although forms do not apply them: neither shows up in
  // the expected log, and the tooltip stays null.
  form.TabOrder = 3;
  form.Hint = "not for forms";
  form.Font = MakeFont("Arial", 8, 0, 0);
  // Construction has already set a caption and font, so the log is cleared to leave only what Init
  // does.
  platform.ClearLog(form.FormControl());
  form.Init();
  // The whole log, not only the state it ends in: a toolkit recomputes layout and styles at each
  // setting, so the order is what a user sees (a size set before the frame style would be taken
  // with the old frame). This list is a contract.
  const std::vector<std::string> expected = {"Left",         "Top",       "Align",     "Color",
                                             "Enabled",      "FontColor", "FontStyle", "FontName",
                                             "FontHeight",   "Style",     "ExStyle",   "ExStyle",
                                             "LayeredAlpha", "Width",     "Height"};
  EXPECT_EQ(platform.LogNames(form.FormControl()), expected);
  EXPECT_EQ(form.FormControl()->LayeredAlpha(), 128);
  EXPECT_TRUE(form.FormControl()->ExStyle() & ExStyleLayered);
  EXPECT_EQ(form.FormControl()->Tooltip(), nullptr);

  TOZMainForm hidden(nullptr);
  hidden.Visible = 0;
  // At 255 the form needs no blending, and the layered style is not added, unlike with 128 above.
  hidden.AlphaBlend = 255;
  platform.ClearLog(hidden.FormControl());
  hidden.Init();
  // Index 4 holds Enabled in the list above, where Visible does not occur at all: a visible form
  // does not write the setting, a hidden one writes it here.
  EXPECT_EQ(platform.LogNames(hidden.FormControl())[4], "Visible");
  EXPECT_FALSE(hidden.FormControl()->ExStyle() & ExStyleLayered);
}

// Rows are written as what each border style removes from the full set of frame bits, plus the
// extended bits it adds. Value 8 lies past the styles that change anything and gives the same
// result as 2, the full frame.
TEST_F(MainFormTest, BorderStyleTable) {
  constexpr std::uint32_t kAll = StyleCaption | StyleThickFrame | StyleSysMenu | StyleMinimizeBox |
                                 StyleMaximizeBox | StyleVisible;
  struct Case {
    std::uint8_t value;
    std::uint32_t style, exStyle;
  };
  const Case cases[] = {
      {0, kAll & ~(StyleCaption | StyleThickFrame), 0},
      {1, kAll & ~StyleThickFrame, 0},
      {2, kAll, 0},
      {3, kAll & ~(StyleThickFrame | StyleMaximizeBox | StyleMinimizeBox),
       ExStyleDlgModalFrame | ExStyleWindowEdge},
      {4, kAll & ~(StyleThickFrame | StyleMaximizeBox | StyleMinimizeBox), ExStyleToolWindow},
      {5, kAll & ~(StyleMaximizeBox | StyleMinimizeBox), ExStyleToolWindow},
      {6, kAll & ~(StyleCaption | StyleThickFrame), ExStyleDlgModalFrame},
      {7, kAll & ~StyleCaption, 0},
      {8, kAll, 0},
  };
  for (const Case& c : cases) {
    TOZMainForm form(nullptr);
    // Keeps the layered bit out of the extended style, which is compared exactly.
    form.AlphaBlend = 255;
    form.BorderStyle = c.value;
    form.Init();
    EXPECT_EQ(form.FormControl()->Style(), c.style) << "BorderStyle " << int(c.value);
    EXPECT_EQ(form.FormControl()->ExStyle(), c.exStyle) << "BorderStyle " << int(c.value);
  }
}

TEST_F(MainFormTest, StartFiresCreateOnceBeforeTheFirstShow) {
  TOZMainForm form(nullptr);
  form.AlphaBlend = 255;
  // Set before Init but held back until the first show: the control still reports 0 after Start
  // and reports 2 once the loop has run.
  form.WindowState = 2;
  form.Init();
  // Wired between Init and Start so that the entries made by creating the window are caught.
  Wire(form);
  EXPECT_FALSE(form.FormControl()->HandleAllocated());
  form.Start();
  EXPECT_TRUE(form.FormControl()->HandleAllocated());
  EXPECT_TRUE(form.Applet()->Visible());
  EXPECT_EQ(form.FormControl()->WindowState(), 0);  // not at Init nor at Start

  Run(form, [&] {
    form.FormControl()->SetVisible(false);
    form.FormControl()->SetVisible(true);  // shown again: OutShow, no hook
  });
  // The window's creation reports its size and place, the move only once Init has run.
  // Paint carries the window's handle.
  const std::string paint = "paint " + Show(RealValue(form.FormControl()->Handle()));
  // The first seven entries run from window creation to the first paint. Hiding adds none, and the
  // second show adds the last three without a hook call. The hook gets 0 and comes just before the
  // first OutShow.
  const std::vector<std::string> expected = {
      "resize null",   "move null", "create null", "hook 0",        "show null",
      "activate null", paint,       "show null",   "activate null", paint};
  EXPECT_EQ(journal.entries, expected);
  EXPECT_EQ(form.FormControl()->WindowState(), 2);
  EXPECT_TRUE(form.ShownOnce());
}

// A hidden form still fires its create output once, although neither it nor the application window
// is shown.
TEST_F(MainFormTest, StartFollowsVisibleForTheApplicationWindow) {
  TOZMainForm form(nullptr);
  form.Visible = 0;
  form.Init();
  Wire(form);
  form.Start();
  EXPECT_FALSE(form.Applet()->Visible());
  Run(form);
  EXPECT_EQ(Fired("show"), 0);
  EXPECT_EQ(Fired("create"), 1);
}

TEST_F(MainFormTest, CloseIsAcceptedUnlessBlocked) {
  TOZMainForm form(nullptr);
  form.Init();
  form.Start();
  Wire(form);
  // The link is asked again at each close, so changing the source's value during the session is
  // enough to lift the block.
  Source block(Int(1));
  form.ArgBlockClose = block.Link();
  Run(form, [&] {
    EXPECT_FALSE(platform.Close(form.FormControl()));
    // The loop has already shown the form, so the journal need not be empty; what counts is that a
    // refused close adds neither the close output nor a hook call.
    EXPECT_TRUE(journal.entries.empty() || !journal.entries.back().starts_with("close "));
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "hook 1"), 0);
    block.value = Int(0);
    journal.entries.clear();
    EXPECT_TRUE(platform.Close(form.FormControl()));
  });
  // An accepted close calls the hook with 1 before the close output fires.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"hook 1", "close null"}));
  EXPECT_TRUE(platform.Closed());
}

TEST_F(MainFormTest, AFormWithoutTheApplicationWindowHidesOnCloseUnlessCloseModeIsSet) {
  // Has to exist first so that it owns the application window and the forms made below do not.
  TOZMainForm main(nullptr);
  main.Init();
  for (std::uint8_t mode : {0, 1}) {
    TOZMainForm other(nullptr);
    other.CloseMode = mode;
    other.Init();
    Wire(other);
    journal.entries.clear();
    const bool accepted = platform.Close(other.FormControl());
    // Both modes hide the form and call the hook with 1. Mode 0 then refuses the close and fires
    // nothing, while mode 1 accepts it and fires OutClose. The application stays open either way.
    EXPECT_EQ(accepted, mode == 1);
    EXPECT_FALSE(other.FormControl()->Visible());
    const std::vector<std::string> expected = mode == 1
                                                  ? std::vector<std::string>{"hook 1", "close null"}
                                                  : std::vector<std::string>{"hook 1"};
    EXPECT_EQ(journal.entries, expected);
    EXPECT_FALSE(platform.Closed());
  }
}

TEST_F(MainFormTest, MessagesMoveAndSizeTheApplicationWindowAndReportActivation) {
  TOZMainForm form(nullptr);
  Wire(form);
  // Creating the window before Init means that the position set by Init already moves a real
  // window.
  form.FormControl()->Handle();
  form.Left = 40;
  form.AlphaBlend = 255;
  form.Init();  // moves the window before the paint handler is in place: no OutMove yet
  EXPECT_EQ(form.Applet()->Left(), 40);
  EXPECT_EQ(Fired("move"), 0);
  journal.entries.clear();
  // Changes to the form's control are carried over to the application window, and each one fires
  // its output once.
  form.FormControl()->SetTop(50);
  form.FormControl()->SetWidth(300);
  EXPECT_EQ(form.Applet()->Top(), 50);
  EXPECT_EQ(form.Applet()->Width(), 300);
  EXPECT_EQ(Fired("move"), 1);
  EXPECT_EQ(Fired("resize"), 1);

  journal.entries.clear();
  // Four messages give three entries: 1 and 2 both report activation, 0 reports deactivation, and
  // -1 matches neither.
  for (std::intptr_t w : {1, 2, 0, -1}) form.FormControl()->Perform(MsgActivate, w, 0);
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{"activate null", "activate null", "deactivate null"}));
  // The form's handler replaces the base one: no focus outputs, nothing passed on.
  form.OutSetFocus = journal.Link("setfocus");
  EXPECT_EQ(form.FormControl()->Perform(MsgSetFocus, 0, 0), 0);
  // The count is still three, so the focus message did not reach the linked output.
  EXPECT_EQ(journal.entries.size(), 3u);
}

TEST_F(MainFormTest, KeysAreReportedUnchanged) {
  TOZMainForm form(nullptr);
  form.Init();
  Wire(form);
  // The entries carry the key code 65, not the character 'a', which would be 97.
  platform.PressKey(form.FormControl(), 'A', 'a');
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"keydown i:65", "keyup i:65"}));
}

TEST_F(MainFormTest, DragByClientMovesTheWindowBeforeReportingTheButton) {
  TOZMainForm form(nullptr);
  form.DragByClient = 1;
  form.Init();
  Wire(form);
  form.OutMouseDown = journal.Link("mousedown");
  platform.MouseDown(form.FormControl(), MouseLeft, 0);
  // The mouse capture has to be let go before the system can take over moving the window.
  EXPECT_EQ(platform.ReleaseCaptureCount(), 1);
  EXPECT_EQ(platform.LogNames(form.FormControl()).back(), "DragMove");
  EXPECT_EQ(journal.entries.back(), "mousedown i:0");

  form.DragByClient = 0;
  // With the option off the count stays at 1, so this press did not start another move.
  platform.MouseDown(form.FormControl(), MouseLeft, 0);
  EXPECT_EQ(platform.ReleaseCaptureCount(), 1);
}

TEST_F(MainFormTest, PaintSendsTheWindowHandleAsARealNumber) {
  TOZMainForm form(nullptr);
  form.Init();
  Receiver painted;
  form.OutPaint = painted.Link();
  platform.Paint(form.FormControl());
  ASSERT_EQ(painted.got.size(), 1u);
  EXPECT_EQ(painted.got[0].Kind, KindReal);
  // Both sides are the same conversion of the same handle, so exact comparison of the doubles is
  // sound here.
  EXPECT_EQ(painted.got[0].RealValue, static_cast<double>(form.FormControl()->Handle()));
}

}  // namespace
}  // namespace juv::testing
