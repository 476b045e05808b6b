// A list box's rows: how many fit, which item is on top, and the keys that move the selection
// as a list box's do, scrolling it into view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessFixture.h"
#include "toolkit/PanelPaint.h"

namespace juv::testing {
namespace {

struct TSelChanges {
  int count = 0;
  void Changed() { ++count; }
};

class ListScrollTest : public HeadlessFormTest {
 protected:
  ListScrollTest() {
    // The headless font without a height is 13 pixels high; a client area of 4 rows and a bit.
    list->SetHeight(4 * 13 + 5 + 2 * FrameWidth(*list));
    std::vector<SharedString> items;
    for (int i = 0; i < 10; ++i) items.emplace_back("item " + std::to_string(i));
    list->SetItems(std::move(items));
    list->SetOnSelChange(MakeMethod<&TSelChanges::Changed>(&changes));
  }

  TListBoxControl* list = platform.CreateListBox(form, 0);
  TSelChanges changes;
};

TEST_F(ListScrollTest, CountsTheWholeRowsOfItsFontInTheClientArea) {
  EXPECT_EQ(list->VisibleRows(), 4);
  list->SetFontHeight(-26);
  EXPECT_EQ(list->VisibleRows(), 2);
  list->SetHeight(2 * FrameWidth(*list));  // no room at all still shows one row
  EXPECT_EQ(list->VisibleRows(), 1);
}

TEST_F(ListScrollTest, SetItemsReplacesEverythingAsOneChange) {
  list->SetItemIndex(3);
  list->SetTopIndex(2);
  platform.ClearLog(list);
  list->SetItems({"a", "b"});
  EXPECT_EQ(list->Items(), (std::vector<SharedString>{"a", "b"}));
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(list->TopIndex(), 0);
  EXPECT_EQ(platform.Log(list), (std::vector<std::string>{"Items 2"}));
}

TEST_F(ListScrollTest, ShowItemScrollsAsLittleAsNeeded) {
  list->ShowItem(3);  // in view already
  EXPECT_EQ(list->TopIndex(), 0);
  list->ShowItem(6);  // below: it becomes the last row
  EXPECT_EQ(list->TopIndex(), 3);
  list->ShowItem(4);
  EXPECT_EQ(list->TopIndex(), 3);
  list->ShowItem(1);  // above: it becomes the first row
  EXPECT_EQ(list->TopIndex(), 1);
  list->ShowItem(42);
  EXPECT_EQ(list->TopIndex(), 1);
  list->SetTopIndex(99);  // never past the last item
  EXPECT_EQ(list->TopIndex(), 9);
}

TEST_F(ListScrollTest, NavigationKeysMoveTheSelectionWithinTheList) {
  struct TCase {
    std::int32_t from;
    const char* key;
    std::int32_t to;
    std::int32_t top;  // the first row afterwards, from the top at 0
  };
  // A page is one row less than the rows in view, as a list box pages.
  const TCase cases[] = {
      {5, "Down", 6, 3},     {5, "Up", 4, 1},       {0, "Up", 0, 0},     {9, "Down", 9, 6},
      {0, "PageDown", 3, 0}, {8, "PageDown", 9, 6}, {5, "PageUp", 2, 0}, {1, "PageUp", 0, 0},
      {5, "Home", 0, 0},     {2, "End", 9, 6},      {-1, "Down", 0, 0},  {-1, "Up", 9, 6},
      {-1, "Home", 0, 0},    {-1, "End", 9, 6},
  };
  for (const TCase& c : cases) {
    list->SetItemIndex(c.from);
    list->SetTopIndex(0);
    changes.count = 0;
    EXPECT_TRUE(list->Navigate(Key(c.key).Key));
    EXPECT_EQ(list->ItemIndex(), c.to) << c.from << " " << c.key;
    EXPECT_EQ(list->TopIndex(), c.top) << c.from << " " << c.key;
    EXPECT_EQ(changes.count, c.to == c.from ? 0 : 1) << c.from << " " << c.key;
  }
}

TEST_F(ListScrollTest, OtherKeysAndEmptyOrDisabledListsMoveNothing) {
  list->SetItemIndex(4);
  for (const char* key : {"Left", "Right", "Return", "Space", "A"})
    EXPECT_FALSE(list->Navigate(Key(key).Key)) << key;
  list->SetEnabled(false);
  EXPECT_TRUE(list->Navigate(Key("Down").Key));
  EXPECT_EQ(list->ItemIndex(), 4);
  list->SetEnabled(true);
  list->SetItems({});
  EXPECT_TRUE(list->Navigate(Key("Down").Key));
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(changes.count, 0);
}

}  // namespace
}  // namespace juv::testing
