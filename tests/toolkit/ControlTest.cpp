// The toolkit's own behaviour, on the headless backend: windows, looks, focus and tab order,
// radio groups, lists, edits, labels, panels, finding controls and the message loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessFixture.h"
#include "toolkit/PanelPaint.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

using ControlTest = HeadlessFormTest;

// Records, in order, the messages that reach a control's handler.
struct TMessageJournal {
  std::string name;
  // Not owned: several journals may point at one vector to get a common order, and it has to
  // outlive them.
  std::vector<std::string>* out;
  // Writes only the message's number, as "key:5"; its parameters are not recorded, so a test can
  // compare which messages came and in what order, not what they carried.
  std::intptr_t Handle(TMessage& m) {
    out->push_back(name + ":" + std::to_string(m.Msg));
    return 0;
  }
};

TEST_F(ControlTest, WindowsAreMadeOnDemandTogetherWithTheirChildren) {
  TControl* panel = platform.CreatePanel(form, TBevel{});
  TControl* key = platform.CreateButton(panel, "1", 0);
  // Creating the panel and the button under the form has made no window yet, not even the form's.
  EXPECT_FALSE(form->HandleAllocated());

  std::vector<std::string> messages;
  TMessageJournal journal{"key", &messages};
  // The handler has to be in place before the window is asked for, or the two messages that come
  // with its creation would be missed.
  key->SetOnMessage(MakeDelegate<&TMessageJournal::Handle>(&journal));

  const TWindowHandle handle = key->Handle();  // needs the whole chain of parents
  EXPECT_NE(handle, 0u);
  EXPECT_TRUE(applet->HandleAllocated());
  EXPECT_TRUE(form->HandleAllocated());
  EXPECT_TRUE(panel->HandleAllocated());
  // Asking again returns the same window. The messages are compared after this call, so a window
  // made anew would also show up there as a second pair.
  EXPECT_EQ(key->Handle(), handle);
  // A new window learns its size and position.
  EXPECT_EQ(messages, (std::vector<std::string>{"key:5", "key:3"}));

  // On a parent whose window exists, a control gets its window at once.
  EXPECT_TRUE(platform.CreateLabel(panel, "x", 0)->HandleAllocated());
}

TEST_F(ControlTest, ControlsStartWithTheSunkenEdgeAndAThinBorderReplacesIt) {
  TControl* c = platform.CreateButton(form, "b", 0);
  EXPECT_FALSE(c->ThinBorder());
  EXPECT_TRUE(c->ExStyle() & ExStyleClientEdge);
  EXPECT_FALSE(c->Style() & StyleBorder);

  // Asking for the current look changes nothing, even when the bits were changed meanwhile.
  c->SetExStyle(0);
  // The look is already the sunken one, so the call leaves the bits alone: the client edge cleared
  // by hand just before stays cleared.
  c->SetThinBorder(false);
  EXPECT_EQ(c->ExStyle(), 0u);

  // A real change of look swaps both bits at once, the border in Style and the client edge in
  // ExStyle.
  c->SetThinBorder(true);
  EXPECT_TRUE(c->Style() & StyleBorder);
  EXPECT_FALSE(c->ExStyle() & ExStyleClientEdge);
  // Going back sets the client edge again although it had been cleared by hand before the switch:
  // the bits follow from the look, not from what they were earlier.
  c->SetThinBorder(false);
  EXPECT_FALSE(c->Style() & StyleBorder);
  EXPECT_TRUE(c->ExStyle() & ExStyleClientEdge);
}

TEST_F(ControlTest, TheFrameOfEachBorderStyleLeavesItsClientRectangle) {
  // A border is one pixel, the sunken client edge two; every backend draws and places by these.
  struct TCase {
    std::uint32_t Style, ExStyle;
    std::int32_t Frame;
  };
  // The two frames add up when both are set: 1 + 2 = 3.
  const TCase cases[] = {{0, 0, 0},
                         {StyleBorder, 0, 1},
                         {0, ExStyleClientEdge, 2},
                         {StyleBorder, ExStyleClientEdge, 3}};
  TControl* c = platform.CreateLabel(form, "", 0);
  c->SetWidth(50);
  c->SetHeight(20);
  for (const TCase& test : cases) {
    // Only the border bit is exchanged, the label's other style bits stay; the extended style is
    // replaced as a whole.
    c->SetStyle((c->Style() & ~StyleBorder) | test.Style);
    c->SetExStyle(test.ExStyle);
    EXPECT_EQ(FrameWidth(*c), test.Frame) << test.Style << " " << test.ExStyle;
    // The frame comes off both sides. With a frame of 3, the 50 by 20 label keeps a client area of
    // 44 by 14.
    const TPaintRect client = ClientRect(*c);
    EXPECT_EQ(client.Right, 50 - 2 * test.Frame);
    EXPECT_EQ(client.Bottom, 20 - 2 * test.Frame);
  }
}

TEST_F(ControlTest, BoldSetsTheWeightAndClearingItRestoresTheDefault) {
  TControl* c = platform.CreateLabel(form, "l", 0);
  c->SetFontStyle(FontItalic);
  EXPECT_EQ(c->Font().Weight, FontWeightDefault);
  c->SetFontStyle(FontBold | FontItalic);
  EXPECT_EQ(c->Font().Weight, FontWeightBold);
  // The new style set replaces the old one entirely, so bold goes with it and the weight falls
  // back to the default.
  c->SetFontStyle(FontUnderline);
  EXPECT_EQ(c->Font().Weight, FontWeightDefault);
  EXPECT_EQ(c->Font().Style, FontUnderline);
}

TEST_F(ControlTest, TabOrderTakesAPositionAndTabNavigationFollowsIt) {
  TControl* a = platform.CreateButton(form, "a", StyleTabStop);
  TControl* b = platform.CreateButton(form, "b", StyleTabStop);
  TControl* label = platform.CreateLabel(form, "l", 0);  // no tab stop
  TControl* panel = platform.CreatePanel(form, TBevel{});
  TControl* inner = platform.CreateButton(panel, "i", StyleTabStop);
  TControl* hidden = platform.CreateButton(form, "h", StyleTabStop);
  // Hidden but still a tab stop by its style, so its absence from the list below is due to
  // visibility alone.
  hidden->SetVisible(false);
  EXPECT_EQ(a->TabOrder(), 0);
  EXPECT_EQ(b->TabOrder(), 1);
  // Positions are counted within each parent, so the panel's first child starts at 0 again.
  EXPECT_EQ(inner->TabOrder(), 0);

  b->SetTabOrder(0);  // a (and every sibling after it) moves one place on
  EXPECT_EQ(b->TabOrder(), 0);
  EXPECT_EQ(a->TabOrder(), 1);
  // The label stood at 2 and moves to 3 like the rest, while the place b left is not closed up.
  // Positions therefore give an order and may have gaps: b 0, a 1, label 3.
  EXPECT_EQ(label->TabOrder(), 3);
  // The list runs through nested parents: inner appears at its panel's place, after a. The label
  // has no tab stop and the hidden button is not visible, so both are left out.
  EXPECT_EQ(form->TabStops(), (std::vector<TControl*>{b, a, inner}));

  std::vector<std::string> messages;
  // Only a and b keep a journal; inner has none, so focus arriving there leaves no entry.
  TMessageJournal ja{"a", &messages}, jb{"b", &messages};
  a->SetOnMessage(MakeDelegate<&TMessageJournal::Handle>(&ja));
  b->SetOnMessage(MakeDelegate<&TMessageJournal::Handle>(&jb));
  a->SetFocus();
  // Drops what making the windows and the first focus sent, so that the journal starts with a
  // already focused.
  messages.clear();

  // Without navigation Tab goes to the control as a key.
  platform.Tab();
  EXPECT_TRUE(a->Focused());
  form->EnableTabNavigation();
  platform.Tab();
  EXPECT_TRUE(inner->Focused());
  platform.Tab();
  EXPECT_TRUE(b->Focused());  // wraps round
  // Backwards from b, the first stop, wraps to the last one, inner. The journal then reads: a
  // loses (8), b gains (7), b loses (8).
  platform.Tab(true);
  EXPECT_TRUE(inner->Focused());
  // The old control hears of the loss before the new one of the gain.
  EXPECT_EQ(messages, (std::vector<std::string>{"a:8", "b:7", "b:8"}));
}

TEST_F(ControlTest, RadioBoxesOfOneParentAreOneGroup) {
  auto* r = platform.CreateRadioBox(form, "R", ButtonRadio);
  auto* g = platform.CreateRadioBox(form, "G", ButtonRadio);
  auto* panel = platform.CreatePanel(form, TBevel{});
  auto* other = platform.CreateRadioBox(panel, "X", ButtonRadio);
  // The first radio box made on a parent starts checked, later ones do not.
  EXPECT_TRUE(r->Checked());
  EXPECT_FALSE(g->Checked());
  EXPECT_TRUE(other->Checked());  // first of its own parent

  // Clearing a box from code picks no replacement, so the group may be left with nothing checked.
  r->SetChecked(false);  // only this box changes
  EXPECT_FALSE(r->Checked());
  EXPECT_FALSE(g->Checked());

  ASSERT_TRUE(platform.Click(g));
  EXPECT_TRUE(g->Checked());
  // With g checked by now, this click shows that checking one box clears its sibling; the box on
  // the panel stays as it was.
  ASSERT_TRUE(platform.Click(r));
  EXPECT_TRUE(r->Checked());
  EXPECT_FALSE(g->Checked());
  EXPECT_TRUE(other->Checked());
}

TEST_F(ControlTest, ListBoxesSortOnRequestAndKeepSettingsMadeBeforeTheirWindow) {
  auto* plain = platform.CreateListBox(form, 0);
  auto* sorted = platform.CreateListBox(form, ListSort);
  for (const char* item : {"We.", "mo.", "Su."}) {
    plain->AddItem(item);
    sorted->AddItem(item);
  }
  EXPECT_EQ(plain->Item(0), "We.");
  // Sorting ignores case: by character codes "Su." would come before "mo.", since capitals precede
  // small letters.
  EXPECT_EQ(sorted->Item(0), "mo.");
  EXPECT_EQ(sorted->Item(2), "We.");

  // The extent is kept by the control itself, so it can be set and read back without a window
  // being made for it.
  plain->Perform(MsgListSetHorizontalExtent, 200, 0);
  EXPECT_FALSE(plain->HandleAllocated());
  EXPECT_EQ(plain->HorizontalExtent(), 200);

  // Index 7 lies past the three items, so the list ends up with no selection, which reads as -1.
  plain->SetItemIndex(7);
  EXPECT_EQ(plain->ItemIndex(), -1);
}

TEST_F(ControlTest, AnEditReportsEveryChangeOnceItsWindowExists) {
  auto* edit = platform.CreateEdit(form, 0);
  int changes = 0;
  struct TCounter {
    int* n;
    void Count() { ++*n; }
  } counter{&changes};
  edit->SetOnChange(MakeMethod<&TCounter::Count>(&counter));

  edit->SetText("12");  // no window yet
  EXPECT_EQ(changes, 0);
  platform.Type(edit, "3+4");  // focusing makes the window; one change per keystroke
  EXPECT_EQ(edit->Text(), "3+4");
  EXPECT_EQ(changes, 3);
  // Text set from code counts as one change however long it is, unlike typing: 3 becomes 4.
  edit->SetText("12");
  EXPECT_EQ(changes, 4);
  // Typing replaces the whole text, so typing nothing empties the edit, and that is one change as
  // well.
  platform.Type(edit, "");
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(changes, 5);
  edit->UserTextChanged("7");  // as a desktop field reports its own editing
  EXPECT_EQ(edit->Text(), "7");
  EXPECT_EQ(changes, 6);

  // A key-down handler that swallows a key keeps its character out of the text.
  struct TSwallow {
    // The key comes by reference: writing 0 into it is how a handler tells the platform to drop
    // the key.
    void Key(std::int32_t& key) {
      if (key == '5') key = 0;
    }
  } swallow;
  edit->SetOnKeyDown(MakeDelegate<&TSwallow::Key>(&swallow));
  platform.Type(edit, "456");
  EXPECT_EQ(edit->Text(), "46");
}

TEST_F(ControlTest, APasswordEditShowsMaskCharactersButHoldsTheText) {
  auto* edit = platform.CreateEdit(form, EditPassword);
  platform.Type(edit, "secret");
  EXPECT_EQ(edit->Text(), "secret");
  EXPECT_EQ(edit->ShownText(), "******");
}

TEST_F(ControlTest, AutoSizeFitsALabelToItsTextInItsFont) {
  auto* label = platform.CreateLabel(form, "Y:", LabelLeftNoWordWrap);
  label->SetFontHeight(14);
  label->SetAutoSize(true);
  EXPECT_EQ(label->Width(), 64);  // no window yet: the given size stays
  // Called for its effect: making the window carries out the fit that SetAutoSize had to put off,
  // because the text is measured only from here on.
  label->Handle();
  const TSize plain = label->MeasureText("Y:");
  EXPECT_EQ(label->Width(), plain.Width + 1);
  EXPECT_EQ(label->Height(), plain.Height + 1);
  label->SetFontStyle(FontItalic);  // an italic text is measured with a space after it
  EXPECT_EQ(label->Width(), label->MeasureText("Y: ").Width + 1);
  // A new text fits the label again at once, still with the space that the italic font asks for.
  label->SetText("Long text");
  EXPECT_EQ(label->Width(), label->MeasureText("Long text ").Width + 1);

  // Alignment lives in the label type bits of Style, so it replaces the type given at creation;
  // the mask leaves the other style bits out of the comparison.
  label->SetTextAlign(1);
  EXPECT_EQ(label->Style() & LabelTypeMask, LabelRight);
}

TEST_F(ControlTest, OnlyANotifyingLabelReportsClicks) {
  auto* silent = platform.CreateLabel(form, "a", 0);
  auto* notifying = platform.CreateLabel(form, "b", LabelNotify);
  int clicks = 0;
  struct TCounter {
    int* n;
    void Count() { ++*n; }
  } counter{&clicks};
  // Both labels feed one counter, so a click reported by the silent label too would make it 2.
  silent->SetOnClick(MakeMethod<&TCounter::Count>(&counter));
  notifying->SetOnClick(MakeMethod<&TCounter::Count>(&counter));
  platform.Click(silent);
  platform.Click(notifying);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, DisabledOrHiddenControlsCannotBeClicked) {
  auto* button = platform.CreateButton(form, "b", 0);
  int clicks = 0;
  struct TCounter {
    int* n;
    void Count() { ++*n; }
  } counter{&clicks};
  button->SetOnClick(MakeMethod<&TCounter::Count>(&counter));
  button->SetEnabled(false);
  EXPECT_FALSE(platform.Click(button));
  button->SetEnabled(true);
  // The button itself stays visible and enabled; a hidden parent is enough to make the click fail.
  form->SetVisible(false);
  EXPECT_FALSE(platform.Click(button));
  form->SetVisible(true);
  EXPECT_TRUE(platform.Click(button));
  // Three attempts, one click: the two refused ones did not reach the handler.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, FindPrefersKeysThenRoleNamesThenOtherCaptions) {
  auto* panel = platform.CreatePanel(form, TBevel{});
  panel->SetText("0");
  auto* edit = platform.CreateEdit(form, 0);
  edit->SetText("0");
  edit->SetRoleName("EntryEdit");
  auto* label = platform.CreateLabel(form, "0", 0);
  auto* key = platform.CreateButton(form, "0", 0);
  key->SetRoleName("KeyZero");
  auto* radio = platform.CreateRadioBox(form, "R", 0);

  // Panel, edit, label and button all read "0" here. The button wins although it was made last, so
  // creation order does not decide between kinds.
  EXPECT_EQ(platform.Find("0"), key);
  EXPECT_EQ(platform.Find("KeyZero"), key);
  EXPECT_EQ(platform.Find("EntryEdit"), edit);
  EXPECT_EQ(platform.Find("R"), radio);
  EXPECT_EQ(platform.Find("nothing"), nullptr);
  EXPECT_EQ(platform.Find(""), nullptr);
  // Takes the button out of the running for "0", as its role name does not match either. The label
  // then comes before the older panel, which is found only once the label's text is gone.
  key->SetText("zero");
  EXPECT_EQ(platform.Find("0"), label);
  label->SetText("");
  EXPECT_EQ(platform.Find("0"), panel);
}

TEST_F(ControlTest, TheLogKeepsEverySettingInOrder) {
  auto* c = platform.CreateButton(form, "b", 0);
  c->SetLeft(20);
  c->SetColor(0xFF00001C);
  c->SetFontName("Arial");
  platform.CreateTooltip(c)->SetText("Hint");
  // Creation itself is not logged, so the list starts with the first setting. A tooltip's creation
  // and text are entered under the control it belongs to.
  EXPECT_EQ(platform.Log(c),
            (std::vector<std::string>{"Left 20", "Color 0xFF00001C", "FontName Arial", "Tooltip",
                                      "TooltipText Hint"}));
  EXPECT_EQ(c->Tooltip()->Text(), "Hint");
}

TEST_F(ControlTest, ALogSwitchedOffKeepsNothingButRepaintCounts) {
  platform.SetKeepSettingLog(false);
  auto* c = platform.CreateButton(form, "b", 0);
  c->SetLeft(20);
  platform.CreateTooltip(c)->SetText("Hint");
  c->Invalidate();
  EXPECT_TRUE(platform.Log(c).empty());
  EXPECT_EQ(platform.InvalidateCount(c), 1);
  EXPECT_EQ(c->Left(), 20);  // the state itself is kept as always

  platform.SetKeepSettingLog(true);
  c->SetLeft(30);
  // Logging resumes from here: the position and hint set while it was off are not added
  // afterwards.
  EXPECT_EQ(platform.Log(c), std::vector<std::string>{"Left 30"});
}

TEST_F(ControlTest, APanelPaintsBevelsFrameFillAndCentredText) {
  TBevel bevel;
  bevel.Outer = 1;  // lowered
  bevel.Inner = 2;  // raised
  bevel.Width = 1;
  bevel.BorderWidth = 2;
  auto* panel = platform.CreatePanel(form, bevel);
  panel->SetWidth(110);
  panel->SetHeight(20);
  panel->SetThinBorder(true);  // a thin border: one pixel off each side of the client area
  panel->SetColor(0x800000);
  panel->SetFontColor(0x00FF00);
  panel->SetText("12.5");
  panel->SetVerticalAlign(1);
  panel->SetTextAlign(2);

  const std::vector<TPaintStep> steps = PaintPanel(*panel);
  // One step for the outer bevel, two for the border width of 2, one for the inner bevel, then the
  // fill and the text.
  ASSERT_EQ(steps.size(), 6u);
  const TColor shadow = SystemColor(ColorButtonShadow), light = SystemColor(ColorButtonHighlight);
  EXPECT_EQ(steps[0].Kind, TPaintStep::TKind::Frame);
  EXPECT_EQ(steps[0].Rect, (TPaintRect{0, 0, 108, 18}));
  EXPECT_EQ(steps[0].TopLeft, shadow);
  EXPECT_EQ(steps[0].BottomRight, light);
  // The border between the bevels is drawn as one-pixel frames in the panel's own colour, each one
  // pixel further in than the last.
  EXPECT_EQ(steps[1].Rect, (TPaintRect{1, 1, 107, 17}));
  EXPECT_EQ(steps[1].TopLeft, 0x800000u);
  EXPECT_EQ(steps[2].Rect, (TPaintRect{2, 2, 106, 16}));
  EXPECT_EQ(steps[3].TopLeft, light);  // raised: the other way round
  EXPECT_EQ(steps[3].BottomRight, shadow);
  EXPECT_EQ(steps[4].Kind, TPaintStep::TKind::Fill);
  // What the frames leave: 1 + 2 + 1 = 4 pixels off each side of the 108 by 18 client area.
  EXPECT_EQ(steps[4].Rect, (TPaintRect{4, 4, 104, 14}));
  EXPECT_EQ(steps[5].Kind, TPaintStep::TKind::Text);
  EXPECT_EQ(steps[5].Text, "12.5");
  EXPECT_EQ(steps[5].Color, 0x00FF00u);
  EXPECT_EQ(steps[5].Format, DrawSingleLine | DrawExpandTabs | DrawCenter | DrawVCenter);

  panel->SetTransparent(true);  // no fill
  EXPECT_EQ(PaintPanel(*panel).size(), 5u);
}

TEST_F(ControlTest, TheLoopShowsTheFormsRunsTheDriverAndEndsWhenTheMainFormCloses) {
  TFormWindow* second = platform.CreateForm(applet, "Second");
  std::vector<std::string> shown;
  struct TShowJournal {
    std::vector<std::string>* out;
    std::string name;
    void Shown() { out->push_back(name); }
  } j1{&shown, "main"}, j2{&shown, "second"};
  form->SetOnShow(MakeMethod<&TShowJournal::Shown>(&j1));
  second->SetOnShow(MakeMethod<&TShowJournal::Shown>(&j2));
  // The form made first on the applet is the main one; the fixture made it before this test added
  // the second.
  EXPECT_EQ(applet->MainForm(), form);

  // Without this flag the test would pass even if the driver were never called, since the
  // expectations inside it would simply not run.
  bool driverRan = false;
  // Has to be set before RunMessageLoop, which calls it while the loop runs and returns after the
  // main form has closed.
  platform.SetDriver([&] {
    driverRan = true;
    EXPECT_TRUE(platform.LoopRunning());
    EXPECT_TRUE(form->OnScreen());
    EXPECT_TRUE(platform.Close(second));  // not the main form: only hidden
    EXPECT_FALSE(platform.Closed());
    EXPECT_FALSE(second->Visible());
    EXPECT_TRUE(platform.Close(form));
    EXPECT_TRUE(platform.Closed());
  });
  platform.RunMessageLoop(applet);
  EXPECT_TRUE(driverRan);
  EXPECT_FALSE(platform.LoopRunning());
  EXPECT_EQ(shown, (std::vector<std::string>{"main", "second"}));
}

TEST_F(ControlTest, ARefusedCloseKeepsTheApplicationRunning) {
  struct TRefuse {
    // The answer goes back through the reference; writing false vetoes the close, and Close
    // reports that by returning false.
    void Query(bool& accept) { accept = false; }
  } refuse;
  form->SetOnCloseQuery(MakeDelegate<&TRefuse::Query>(&refuse));
  EXPECT_FALSE(platform.Close(form));
  EXPECT_FALSE(platform.Closed());
}

}  // namespace
}  // namespace juv::testing
