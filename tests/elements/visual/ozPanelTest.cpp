/*
 * Tests the bevelled panel: creation, frame, displayed text, repainting, clicks and its use as a
 * parent for other controls. The control does not exist until Init, which creates it on the form
 * and applies the properties set before. Checks on repainting compare the platform's invalidate
 * count before and after an action, and checks on order read its log of settings.
 */
#include <gtest/gtest.h>

#include "elements/visual/ozPanel.h"
#include "support/HeadlessFixture.h"
#include "support/Recorder.h"

namespace juv::testing {
namespace {

using PanelTest = HeadlessFormTest;

TEST_F(PanelTest, InitCreatesTheBevelledPanelOnTheParentAndAppliesItsSettings) {
  TOZPanel panel(form);
  panel.Left = 20;
  panel.Top = 60;
  panel.Width = 85;
  panel.Height = 85;
  panel.Color = 0xFF000017;
  panel.Font = MakeFont("Arial", 8, 0, 0);
  panel.BorderWidth = 5;
  panel.BevelWidth = 1;
  panel.BevelOuter = 1;
  panel.BevelInner = 2;
  panel.Caption = "0";
  panel.TextAlign = 2;
  // Until Init there is no control, so the pointer must be fetched afterwards.
  EXPECT_EQ(panel.Control(), nullptr);
  panel.Init();

  TPanelControl* control = panel.PanelControl();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->Parent(), form);
  EXPECT_EQ(control->Left(), 20);
  EXPECT_EQ(control->Width(), 85);
  EXPECT_EQ(control->Color(), 0xFF000017u);
  EXPECT_EQ(control->Bevel().BorderWidth, 5);
  // The margin is the border plus one bevel width for each of the two bevels, 7 in all.
  EXPECT_EQ(control->Margin(), 1 + 5 + 1);
  EXPECT_EQ(control->Text(), "0");
  EXPECT_EQ(control->Font().Name, "Arial");
  EXPECT_EQ(control->Font().Height, -11);  // replaces Size + 6
  EXPECT_EQ(control->VerticalAlign(), 1);
  EXPECT_EQ(control->TextAlign(), 2);

  // The base settings come first, then caption, font height, vertical and horizontal placement.
  const std::vector<std::string> expected = {
      "Left",       "Top",         "Width",   "Height",     "Align",         "Color",
      "ThinBorder", "Transparent", "Enabled", "Visible",    "FontColor",     "FontStyle",
      "FontName",   "FontHeight",  "Text",    "FontHeight", "VerticalAlign", "TextAlign"};
  // The whole list is compared, so an added, dropped or moved setting fails here even if the panel
  // ends in the same state. FontHeight appears twice because the panel's own height follows the
  // one from the base settings.
  EXPECT_EQ(platform.LogNames(control), expected);
}

TEST_F(PanelTest, FrameFollowsBorderStyleThenCtl3D) {
  struct Case {
    std::uint8_t borderStyle, ctl3D;
    bool border, clientEdge;
  };
  // A non-zero Ctl3D always ends with a thin border and no client edge; Ctl3D 0 keeps the frame
  // that BorderStyle chose.
  for (const Case& c : {Case{0, 1, true, false}, Case{1, 1, true, false}, Case{0, 0, false, false},
                        Case{1, 0, true, true}}) {
    TOZPanel panel(form);
    panel.BorderStyle = c.borderStyle;
    panel.Ctl3D = c.ctl3D;
    panel.Init();
    const TControl* control = panel.Control();
    SCOPED_TRACE(::testing::Message()
                 << "BorderStyle " << int(c.borderStyle) << " Ctl3D " << int(c.ctl3D));
    EXPECT_EQ((control->Style() & StyleBorder) != 0, c.border);
    EXPECT_EQ((control->ExStyle() & ExStyleClientEdge) != 0, c.clientEdge);
  }
}

TEST_F(PanelTest, InTextShowsTheValueAsTextAndRepaints) {
  TOZPanel panel(form);
  panel.Caption = "start";
  panel.Init();
  panel.Control()->Handle();  // InText writes to the window; making it repaints once
  struct Case {
    TData value;
    const char* text;
  };
  TData null, integer, real, text;
  MakeInteger(integer, -3);
  MakeReal(real, 0.5);
  MakeString(text, "12.5");
  for (const Case& c :
       {Case{integer, "-3"}, Case{real, "0.5"}, Case{text, "12.5"}, Case{null, ""}}) {
    // Counted anew for each row, so exactly one repaint must come from each InText call, whatever
    // happened before.
    const int repaints = platform.InvalidateCount(panel.Control());
    TData value = c.value;
    panel.InText(value, 0);
    EXPECT_EQ(panel.Control()->Text(), c.text);
    EXPECT_EQ(platform.InvalidateCount(panel.Control()), repaints + 1);
    // The repaint has to follow the text change, or the old text could be drawn.
    EXPECT_EQ(platform.LogNames(panel.Control()).back(), "Invalidate");
  }
}

TEST_F(PanelTest, ResizingRepaintsTheWholePanel) {
  TOZPanel panel(form);
  panel.Init();
  panel.Control()->Handle();
  // Creating the window repaints too, so the count is taken after it.
  const int repaints = platform.InvalidateCount(panel.Control());
  panel.Control()->SetWidth(200);
  EXPECT_EQ(platform.InvalidateCount(panel.Control()), repaints + 1);
  panel.Control()->SetLeft(5);  // a move is no resize
  EXPECT_EQ(platform.InvalidateCount(panel.Control()), repaints + 1);
}

TEST_F(PanelTest, ClickFiresNullAndControlsCanBeMadeOnThePanel) {
  TOZPanel panel(form);
  panel.Init();
  Receiver clicks;
  panel.OutClick = clicks.Link();
  ASSERT_TRUE(platform.Click(panel.Control()));
  ASSERT_EQ(clicks.got.size(), 1u);
  EXPECT_EQ(clicks.got[0].Kind, KindNull);

  // Made directly through the platform, which shows that the panel's control can act as parent to
  // a control that no element owns.
  TControl* key = platform.CreateButton(panel.Control(), "7", 0);
  EXPECT_EQ(key->Parent(), panel.Control());
  panel.Control()->SetParent(form);  // placing the panel again on the same parent keeps it
  EXPECT_EQ(panel.Control()->Parent(), form);
}

}  // namespace
}  // namespace juv::testing
