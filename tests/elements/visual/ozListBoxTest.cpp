/*
 * Tests the list box and the line splitting that turns its Strings property into items. Properties
 * such as Strings, Sort and Visible are set before Init, which loads the items. Afterwards the
 * tests reach the items through the array reference the element hands out, or let the platform
 * select items and press keys to see what the outputs send.
 */
#include <gtest/gtest.h>

#include "elements/visual/ozListBox.h"
#include "support/HeadlessFixture.h"
#include "support/Recorder.h"

namespace juv::testing {
namespace {

class ListBoxTest : public HeadlessFormTest {
 protected:
  // The clock's hidden weekday list.
  TOZListBox& Weekdays() {
    list.Left = 119;
    list.Top = 189;
    list.Width = 55;
    list.Height = 80;
    list.Ctl3D = 0;
    list.Visible = 0;
    list.Strings = "Su.\r\nMo.\r\nTu.\r\nWe.\r\nTh.\r\nFr.\r\nSa.";
    list.Init();
    return list;
  }
  // The pointer is used after the local value is gone, so callers depend on the list keeping one
  // reference for its whole life.
  TArrayRef* Array() {
    TData value;
    list.ValArray(value, 0);
    EXPECT_EQ(value.Kind, KindArray);
    return value.ArrayValue;
  }

  TOZListBox list{form};
};

// A return ends a line and takes one following line feed with it; text left at the end forms a
// last line if it is not empty. In "a\r\r\nb" the first return ends "a", the second ends an empty
// line and skips the feed, and "b" remains.
TEST(SplitLines, EndsLinesAtCarriageReturns) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\nb", {"a\nb"}},          // a line feed alone belongs to the line
      {"a\r\n\nb", {"a", "\nb"}},  // only the first line feed after a return is skipped
      {"\r\r", {"", ""}},          // empty lines count when a return ends them
      {"a\r\r\nb", {"a", "", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST_F(ListBoxTest, InitMakesTheListLoadsItsStringsAndSetsTheExtent) {
  Weekdays();
  const TListBoxControl* c = list.ListControl();
  EXPECT_EQ(c->Kind(), TControlKind::ListBox);
  for (std::uint32_t bit :
       {ListNotify, ListHasStrings, ListNoIntegralHeight, StyleVScroll, StyleTabStop}) {
    EXPECT_TRUE(c->Style() & bit) << bit;
  }
  EXPECT_FALSE(c->Style() & (ListSort | ListMultipleSel | ListExtendedSel));
  EXPECT_FALSE(c->Visible());
  // Six separators give seven items, as the last line needs no return.
  EXPECT_EQ(c->ItemCount(), 7);
  EXPECT_EQ(c->HorizontalExtent(), 200);
  const std::vector<std::string> names = platform.LogNames(c);
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "Left");  // base settings, then the items, then the extent
  EXPECT_EQ(names[names.size() - 2], "Items");
  EXPECT_EQ(names.back(), "HorizontalExtent");
}

TEST_F(ListBoxTest, TheArrayReadsItemsByIndexEvenWhileHidden) {
  Weekdays();
  TArrayRef* days = Array();
  ASSERT_NE(days, nullptr);
  EXPECT_EQ(days, Array());  // one reference for life
  EXPECT_EQ(days->ItemCount(), 7);

  struct Case {
    TData index;
    bool found;
    const char* item;
  };
  // Indexes are converted first: the text "3" finds "We." and 1.4 becomes 1, "Mo.". Text that is
  // no number counts as not found instead of as item 0.
  TData zero, six, seven, minus, three, abc, real;
  MakeInteger(zero, 0);
  MakeInteger(six, 6);
  MakeInteger(seven, 7);
  MakeInteger(minus, -1);
  MakeString(three, "3");
  MakeString(abc, "abc");
  MakeReal(real, 1.4);
  for (const Case& c : {Case{zero, true, "Su."}, Case{six, true, "Sa."}, Case{three, true, "We."},
                        Case{real, true, "Mo."}, Case{seven, false, "untouched"},
                        Case{minus, false, "untouched"}, Case{abc, false, "untouched"}}) {
    TData result;
    // Filled beforehand so that a failed lookup which still wrote to the result would be noticed.
    MakeString(result, "untouched");
    EXPECT_EQ(days->GetItem(c.index, result), c.found);
    EXPECT_EQ(result.Kind, KindString);
    EXPECT_EQ(result.StrValue, c.item);
  }
}

TEST_F(ListBoxTest, TheArrayReplacesAndAppendsItemsAsText) {
  Weekdays();
  TArrayRef* days = Array();
  TData index, item;
  MakeInteger(index, 1);
  MakeReal(item, 2.5);
  days->SetItem(index, item);
  EXPECT_EQ(list.ListControl()->Item(1), "2.5");
  MakeInteger(index, 7);  // out of range: nothing happens
  days->SetItem(index, item);
  EXPECT_EQ(days->ItemCount(), 7);
  MakeInteger(item, 42);
  // Index 7 was refused while the list had seven items; appending makes it the valid last index.
  days->AddItem(item);
  EXPECT_EQ(days->ItemCount(), 8);
  EXPECT_EQ(list.ListControl()->Item(7), "42");
}

TEST_F(ListBoxTest, SelectionSendsTheIndexOrTheTextAndKeysAreReported) {
  list.Strings = "b\rc\ra";
  // Set before the items are loaded, so b, c, a are stored as a, b, c. Index 2 is then "c" and
  // index 1 is "b".
  list.Sort = 1;
  list.Init();
  EXPECT_EQ(list.ListControl()->Item(0), "a");
  Receiver clicks, keys;
  list.OutClick = clicks.Link();
  list.OutKeyDown = keys.Link();
  platform.Select(list.ListControl(), 2);
  // Takes effect on the next selection without another Init: the first one sent the number 2, this
  // one sends the text "b".
  list.SelectMode = 1;
  platform.Select(list.ListControl(), 1);
  ASSERT_EQ(clicks.got.size(), 2u);
  EXPECT_EQ(clicks.got[0].Kind, KindInteger);
  EXPECT_EQ(clicks.got[0].IntValue, 2);
  EXPECT_EQ(clicks.got[1].Kind, KindString);
  EXPECT_EQ(clicks.got[1].StrValue, "b");
  platform.PressKey(list.Control(), VkDelete);
  ASSERT_EQ(keys.got.size(), 1u);
  EXPECT_EQ(keys.got[0].IntValue, VkDelete);
}

}  // namespace
}  // namespace juv::testing
