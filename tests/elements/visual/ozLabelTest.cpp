/*
 * Covers the text label: its static style, the display of each kind of value, hover effects,
 * automatic sizing and clicks. The control exists from construction, so styles and captions can be
 * set at once, while font, hover and size properties are filled in first and applied by Init. The
 * platform then plays the pointer and logs each setting made on the control.
 */
#include <gtest/gtest.h>

#include "elements/visual/ozLabel.h"
#include "support/HeadlessFixture.h"
#include "support/Recorder.h"

namespace juv::testing {
namespace {

using LabelTest = HeadlessFormTest;

TEST_F(LabelTest, IsANotifyingStaticTextWithoutPrefixOrWrap) {
  TOZLabel label(form);
  const TControl* c = label.Control();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Kind(), TControlKind::Label);
  EXPECT_EQ(c->Text(), "Push");
  EXPECT_TRUE(c->Style() & LabelNotify);
  EXPECT_TRUE(c->Style() & LabelNoPrefix);
  // The type is one value held in the masked bits, not a separate flag, so it is compared for
  // equality.
  EXPECT_EQ(c->Style() & LabelTypeMask, LabelLeftNoWordWrap);
  label.SetTextAlign(1);  // replaces the type: the text wraps from now on
  EXPECT_EQ(c->Style() & LabelTypeMask, LabelRight);
  label.SetTextAlign(2);
  EXPECT_EQ(c->Style() & LabelTypeMask, LabelCenter);
  label.SetTextAlign(0);
  EXPECT_EQ(c->Style() & LabelTypeMask, LabelLeft);
}

// Null and arrays show a fixed message, whereas an empty string is valid text and shows as
// nothing.
TEST_F(LabelTest, InTextShowsEachKindItsOwnWay) {
  TOZLabel label(form);
  label.Init();
  TData null, integer, real, text, empty, array;
  MakeInteger(integer, -5);
  MakeReal(real, 2.50);
  MakeString(text, "1'234,5");
  MakeString(empty, "");
  MakeArray(array, nullptr);
  struct Case {
    TData value;
    const char* shown;
  };
  for (const Case& c :
       {Case{integer, "-5"}, Case{real, "2.5"}, Case{text, "1'234,5"}, Case{empty, ""},
        Case{null, "Unknow data format"}, Case{array, "Unknow data format"}}) {
    TData value = c.value;
    label.InText(value, 0);
    EXPECT_EQ(label.Control()->Text(), c.shown);
  }
}

TEST_F(LabelTest, ThePointerChangesColourCursorAndUnderlineOnlyWhereAsked) {
  TOZLabel display(form);
  display.Font = MakeFont("Arial", 26, FontItalic, 0x800000);
  display.HoverColor = 0xFF00001E;
  display.HoverCursor = 0x777;
  display.HoverUnderline = 1;
  display.Init();
  TControl* c = display.Control();

  // Underline is added to the italic style rather than replacing it, and leaving brings back
  // colour, cursor and style.
  platform.Hover(c);
  EXPECT_EQ(c->Font().Color, 0xFF00001Eu);
  EXPECT_EQ(c->Cursor(), 0x777u);
  EXPECT_EQ(c->Font().Style, FontItalic | FontUnderline);
  platform.Leave(c);
  EXPECT_EQ(c->Font().Color, 0x800000u);
  EXPECT_EQ(c->Cursor(), 0u);
  EXPECT_EQ(c->Font().Style, FontItalic);

  TOZLabel plain(form);
  plain.Font = MakeFont("Arial", 8, 0, 0xFFFFFF);
  plain.Init();
  // Comparing log lengths also catches a setting rewritten with the value it already had, which a
  // look at the final state would miss.
  const std::size_t settings = platform.Log(plain.Control()).size();
  platform.Hover(plain.Control());
  platform.Leave(plain.Control());
  EXPECT_EQ(plain.Control()->Font().Color, 0xFFFFFFu);
  EXPECT_EQ(platform.Log(plain.Control()).size(), settings);  // nothing was touched
}

TEST_F(LabelTest, AutoSizeFitsTheLabelOnceItsWindowExists) {
  TOZLabel caption(form);
  caption.Width = 10;
  caption.Height = 15;
  caption.Font = MakeFont("Arial", 8, 0, 0xFFFFFF);
  caption.SetCaption("Y:");
  caption.SetAutoSize(1);
  caption.Init();
  // Init alone keeps the given width of 10. Creating the window triggers the fit, which is the
  // measured text plus one in each direction.
  EXPECT_EQ(caption.Control()->Width(), 10);
  caption.Control()->Handle();
  const TSize text = caption.Control()->MeasureText("Y:");
  EXPECT_EQ(caption.Control()->Width(), text.Width + 1);
  EXPECT_EQ(caption.Control()->Height(), text.Height + 1);
}

TEST_F(LabelTest, ClicksFireNull) {
  TOZLabel label(form);
  label.Init();
  EXPECT_TRUE(platform.Click(label.Control()));  // unlinked
  Receiver clicks;
  label.OutClick = clicks.Link();
  platform.Click(label.Control());
  ASSERT_EQ(clicks.got.size(), 1u);
  EXPECT_EQ(clicks.got[0].Kind, KindNull);
}

}  // namespace
}  // namespace juv::testing
