/*
 * Exercises the entry field: creation, text set by an event, typing, Enter and password display.
 * Entry() configures the shared field, links its change output, runs Init and creates the window,
 * after which the tests act through the element's inputs or the platform's simulated keys.
 * Reported changes collect in one receiver and handed-over texts in another, so a test can tell a
 * change from an Enter.
 */
#include <gtest/gtest.h>

#include "elements/visual/ozEdit.h"
#include "support/HeadlessFixture.h"
#include "support/Recorder.h"

namespace juv::testing {
namespace {

class EditTest : public HeadlessFormTest {
 protected:
  // The entry field as the calculator sets it up, its window made.
  TOZEdit& Entry(std::int32_t reportFirstChange = 0) {
    edit.Left = 20;
    edit.Top = 220;
    edit.Width = 280;
    edit.Height = 21;
    edit.Text = "0";
    edit.Color = 0xFF000005;
    edit.Ctl3D = 0;
    edit.Font = MakeFont("Arial", 8, 0, 0);
    edit.ReportFirstChange = reportFirstChange;
    edit.ChangeHandler = MakeMethod<&TOZEdit::Change>(&edit);
    // Linked before Init so that a change reported while the initial text is being set would show
    // up in Changes().
    edit.OutChange = changes.Link();
    edit.Init();
    edit.Control()->Handle();
    return edit;
  }
  // Compares values by their text, so a check through this list says nothing about their kind.
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (const TData& v : changes.got) out.push_back(AsText(v).str());
    return out;
  }

  // The base class is constructed before these members, so the form already exists here.
  TOZEdit edit{form};
  Receiver changes, enters;
};

// The log shows the text going in ahead of the frame style and the position. Ctl3D 0 removes the
// thin border but leaves the client edge.
TEST_F(EditTest, InitMakesTheFieldSetsItsTextThenTheBaseSettings) {
  Entry();
  TEditControl* c = edit.EditControl();
  EXPECT_EQ(c->Kind(), TControlKind::Edit);
  EXPECT_EQ(c->Text(), "0");
  EXPECT_TRUE(c->Style() & EditAutoHScroll);
  EXPECT_TRUE(c->TabStop());
  EXPECT_FALSE(c->Style() & EditPassword);
  EXPECT_TRUE(c->ExStyle() & ExStyleClientEdge);
  EXPECT_FALSE(c->Style() & StyleBorder);
  const std::vector<std::string> names = platform.LogNames(c);
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "Text");
  EXPECT_EQ(names[1], "Style");  // Ctl3D 0: the border goes
  EXPECT_EQ(names[2], "Left");
  EXPECT_TRUE(Changes().empty());
}

TEST_F(EditTest, InTextReportsTheChangeAndInTextQuietDoesNot) {
  Entry();
  TData twelve;
  MakeInteger(twelve, 12);
  edit.InText(twelve, 0);
  EXPECT_EQ(edit.Control()->Text(), "12");
  EXPECT_EQ(Changes(), (std::vector<std::string>{"12"}));
  EXPECT_EQ(twelve.Kind, KindNull);  // the unlinked input took the value

  // The value has to be made again because the first call took it and left null.
  MakeInteger(twelve, 12);
  edit.InTextQuiet(twelve, 0);
  EXPECT_EQ(Changes().size(), 1u);
  // Only that one change was swallowed: the next typed key is reported.
  platform.Type(edit.EditControl(), "3");
  EXPECT_EQ(Changes(), (std::vector<std::string>{"12", "3"}));

  TData real, null;
  MakeReal(real, 0.25);
  edit.InText(real, 0);
  edit.InText(null, 0);
  EXPECT_EQ(Changes(), (std::vector<std::string>{"12", "3", "0.25", ""}));
}

TEST_F(EditTest, ALinkedTextSourceWinsOverTheIncomingValue) {
  Entry();
  Source source(Real(1.5));
  edit.ArgText = source.Link();
  TData ignored;
  MakeString(ignored, "ignored");
  edit.InText(ignored, 0);
  EXPECT_EQ(edit.Control()->Text(), "1.5");
  EXPECT_EQ(ignored.Kind, KindString);
}

// A value of 1 drops the first change. Typing "12" changes the text twice, to "1" and then to
// "12", and only the second is reported.
TEST_F(EditTest, ReportFirstChangeSwallowsTheFirstChangeAfterInit) {
  Entry(1);
  EXPECT_EQ(edit.ChangeMode(), 0);
  platform.Type(edit.EditControl(), "12");
  EXPECT_EQ(Changes(), (std::vector<std::string>{"12"}));
}

TEST_F(EditTest, EnterHandsOverTheTextAndEmptiesTheField) {
  Entry();
  edit.OutEnter = enters.Link();
  platform.Type(edit.EditControl(), "sin(30)");
  // Drops the entries made by typing, so that what remains comes from Enter alone.
  changes.got.clear();
  platform.PressEnter(edit.EditControl());
  EXPECT_EQ(edit.Control()->Text(), "");
  ASSERT_EQ(enters.got.size(), 1u);
  EXPECT_EQ(enters.got[0].Kind, KindString);
  EXPECT_EQ(enters.got[0].StrValue, "sin(30)");
  EXPECT_EQ(Changes(), (std::vector<std::string>{""}));  // emptying is a change too

  platform.PressEnter(edit.EditControl());  // an empty field hands over an empty text
  ASSERT_EQ(enters.got.size(), 2u);
  EXPECT_EQ(enters.got[1].StrValue, "");
}

// Enter empties the field only when its text has somewhere to go; with no link, the text stays and
// no change is reported.
TEST_F(EditTest, EnterWithOutEnterUnlinkedLeavesTheFieldAlone) {
  Entry();
  platform.Type(edit.EditControl(), "42");
  changes.got.clear();
  platform.PressEnter(edit.EditControl());
  EXPECT_EQ(edit.Control()->Text(), "42");
  EXPECT_TRUE(changes.got.empty());
}

TEST_F(EditTest, APasswordFieldMasksButDeliversTheRealText) {
  // Set ahead of Entry() because Init, which runs there, makes the control with its styles.
  edit.Password = 1;
  Entry();
  edit.OutEnter = enters.Link();
  platform.Type(edit.EditControl(), "pw");
  EXPECT_EQ(edit.EditControl()->ShownText(), "**");
  EXPECT_EQ(Changes().back(), "pw");
  platform.PressEnter(edit.EditControl());
  EXPECT_EQ(enters.got.at(0).StrValue, "pw");
}

}  // namespace
}  // namespace juv::testing
