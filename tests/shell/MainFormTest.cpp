#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/visual/ozButton.h"
#include "shell/ozMainForm.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

// Every output of the form and every call of its hook, in the order they happened.
struct TJournal {
  std::vector<std::string> entries;
  struct TPoint {
    TJournal* journal;
    std::string name;
    void In(TData& data, std::uint16_t) {
      std::string entry = name;
      if (data.Kind == KindInteger) entry += " " + std::to_string(data.IntValue);
      if (data.Kind == KindReal) entry += " real";
      journal->entries.push_back(entry);
    }
  };
  std::vector<std::unique_ptr<TPoint>> points;
  TPointLink Link(const std::string& name) {
    points.push_back(std::make_unique<TPoint>(TPoint{this, name}));
    return MakeLink<&TPoint::In>(0, points.back().get());
  }
  void Hook(std::uint8_t value) { entries.push_back("hook " + std::to_string(value)); }
};

class MainFormTest : public ::testing::Test {
 protected:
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
    f.ShowHook = MakeDelegate<&TJournal::Hook>(&journal);
  }
  // Runs the message loop with `session` as the user's actions.
  void Run(TOZMainForm& f, std::function<void()> session = {}) {
    platform.SetDriver(std::move(session));
    platform.RunMessageLoop(f.Applet());
  }

  THeadlessPlatform platform;
  StartupListScope startup;
  TJournal journal;
};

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
  form.TabOrder = 3;
  form.Hint = "not for forms";
  form.Font = MakeFont("Arial", 8, 0, 0);
  platform.ClearLog(form.FormControl());
  form.Init();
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
  hidden.AlphaBlend = 255;
  platform.ClearLog(hidden.FormControl());
  hidden.Init();
  EXPECT_EQ(platform.LogNames(hidden.FormControl())[4], "Visible");
  EXPECT_FALSE(hidden.FormControl()->ExStyle() & ExStyleLayered);
}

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
  form.WindowState = 2;
  form.Init();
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
  const std::vector<std::string> expected = {"resize",   "move",      "create",     "hook 0",
                                             "show",     "activate",  "paint real", "show",
                                             "activate", "paint real"};
  EXPECT_EQ(journal.entries, expected);
  EXPECT_EQ(form.FormControl()->WindowState(), 2);
  EXPECT_TRUE(form.ShownOnce());
}

TEST_F(MainFormTest, StartFollowsVisibleForTheApplicationWindow) {
  TOZMainForm form(nullptr);
  form.Visible = 0;
  form.Init();
  Wire(form);
  form.Start();
  EXPECT_FALSE(form.Applet()->Visible());
  Run(form);
  EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "show"), 0);
  EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "create"), 1);
}

TEST_F(MainFormTest, CloseIsAcceptedUnlessBlocked) {
  TOZMainForm form(nullptr);
  form.Init();
  form.Start();
  Wire(form);
  struct TBlock {
    std::int32_t value = 1;
    void Val(TData& data, std::uint16_t) { MakeInteger(data, value); }
  } block;
  form.ArgBlockClose = MakeLink<&TBlock::Val>(0, &block);
  Run(form, [&] {
    EXPECT_FALSE(platform.Close(form.FormControl()));
    EXPECT_TRUE(journal.entries.empty() || journal.entries.back() != "close");
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "hook 1"), 0);
    block.value = 0;
    journal.entries.clear();
    EXPECT_TRUE(platform.Close(form.FormControl()));
  });
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"hook 1", "close"}));
  EXPECT_TRUE(platform.Closed());
}

TEST_F(MainFormTest, AFormWithoutTheApplicationWindowHidesOnCloseUnlessCloseModeIsSet) {
  TOZMainForm main(nullptr);
  main.Init();
  for (std::uint8_t mode : {0, 1}) {
    TOZMainForm other(nullptr);
    other.CloseMode = mode;
    other.Init();
    Wire(other);
    journal.entries.clear();
    const bool accepted = platform.Close(other.FormControl());
    EXPECT_EQ(accepted, mode == 1);
    EXPECT_FALSE(other.FormControl()->Visible());
    const std::vector<std::string> expected = mode == 1
                                                  ? std::vector<std::string>{"hook 1", "close"}
                                                  : std::vector<std::string>{"hook 1"};
    EXPECT_EQ(journal.entries, expected);
    EXPECT_FALSE(platform.Closed());
  }
}

TEST_F(MainFormTest, MessagesMoveAndSizeTheApplicationWindowAndReportActivation) {
  TOZMainForm form(nullptr);
  Wire(form);
  form.FormControl()->Handle();
  form.Left = 40;
  form.AlphaBlend = 255;
  form.Init();  // moves the window before the paint handler is in place: no OutMove yet
  EXPECT_EQ(form.Applet()->Left(), 40);
  EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "move"), 0);
  journal.entries.clear();
  form.FormControl()->SetTop(50);
  form.FormControl()->SetWidth(300);
  EXPECT_EQ(form.Applet()->Top(), 50);
  EXPECT_EQ(form.Applet()->Width(), 300);
  EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "move"), 1);
  EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "resize"), 1);

  journal.entries.clear();
  for (std::intptr_t w : {1, 2, 0, -1}) form.FormControl()->Perform(MsgActivate, w, 0);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"activate", "activate", "deactivate"}));
  // The form's handler replaces the base one: no focus outputs, nothing passed on.
  form.OutSetFocus = journal.Link("setfocus");
  EXPECT_EQ(form.FormControl()->Perform(MsgSetFocus, 0, 0), 0);
  EXPECT_EQ(journal.entries.size(), 3u);
}

TEST_F(MainFormTest, KeysAreReportedUnchanged) {
  TOZMainForm form(nullptr);
  form.Init();
  Wire(form);
  platform.PressKey(form.FormControl(), 'A', 'a');
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"keydown 65", "keyup 65"}));
}

TEST_F(MainFormTest, DragByClientMovesTheWindowBeforeReportingTheButton) {
  TOZMainForm form(nullptr);
  form.DragByClient = 1;
  form.Init();
  Wire(form);
  form.OutMouseDown = journal.Link("mousedown");
  platform.MouseDown(form.FormControl(), MouseLeft, 0);
  EXPECT_EQ(platform.ReleaseCaptureCount(), 1);
  EXPECT_EQ(platform.LogNames(form.FormControl()).back(), "DragMove");
  EXPECT_EQ(journal.entries.back(), "mousedown 0");

  form.DragByClient = 0;
  platform.MouseDown(form.FormControl(), MouseLeft, 0);
  EXPECT_EQ(platform.ReleaseCaptureCount(), 1);
}

TEST_F(MainFormTest, PaintSendsTheWindowHandleAsARealNumber) {
  TOZMainForm form(nullptr);
  form.Init();
  std::vector<TData> painted;
  struct TRec {
    std::vector<TData>* out;
    void In(TData& d, std::uint16_t) { out->push_back(d); }
  } rec{&painted};
  form.OutPaint = MakeLink<&TRec::In>(0, &rec);
  platform.Paint(form.FormControl());
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0].Kind, KindReal);
  EXPECT_EQ(painted[0].RealValue, static_cast<double>(form.FormControl()->Handle()));
}

}  // namespace
}  // namespace juv::testing
