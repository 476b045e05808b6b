// A list box's rows: how many fit, which item is on top, and the keys that move the selection
// as a list box's do, scrolling it into view.
#include <gtest/gtest.h>

#include <functional>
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

// The scroll bar shows while the items do not all fit, and the rows give it their right part.
TEST_F(ListScrollTest, TheScrollBarShowsOnlyWhileTheItemsDoNotAllFit) {
  const TPaintRect client = ClientRect(*list);
  EXPECT_FALSE(list->ScrollBarShown());  // no StyleVScroll
  EXPECT_EQ(list->RowsArea(), client);
  list->SetStyle(list->Style() | StyleVScroll);
  EXPECT_TRUE(list->ScrollBarShown());
  EXPECT_EQ(list->RowsArea().Right, client.Right - TListBoxControl::kScrollBarWidth);
  list->SetItems({"a", "b", "c", "d"});  // four rows fit four items
  EXPECT_FALSE(list->ScrollBarShown());
  EXPECT_EQ(list->RowsArea(), client);
}

// The thumb is as long as the share of the items in view and stands as far down the track as
// the first row stands down the list: at its top with the first item on top, at its bottom with
// the last item at the bottom.
TEST_F(ListScrollTest, TheThumbShowsWhichPartOfTheListIsInView) {
  list->SetStyle(list->Style() | StyleVScroll);
  list->SetHeight(2 * FrameWidth(*list) + 100);  // 7 rows of 13 in 100 pixels
  std::vector<SharedString> items;
  for (int i = 0; i < 28; ++i) items.emplace_back("item " + std::to_string(i));
  list->SetItems(std::move(items));
  ASSERT_EQ(list->VisibleRows(), 7);
  const TListBoxControl::TScrollBar top = list->ScrollBarParts();
  const std::int32_t w = TListBoxControl::kScrollBarWidth;
  EXPECT_EQ(top.Up.Bottom - top.Up.Top, w);
  EXPECT_EQ(top.Down.Bottom, 100);
  EXPECT_EQ(top.Track.Top, w);
  EXPECT_EQ(top.Track.Bottom, 100 - w);
  EXPECT_EQ(top.Thumb.Top, top.Track.Top);
  EXPECT_EQ(top.Thumb.Bottom - top.Thumb.Top, (100 - 2 * w) * 7 / 28);
  list->SetTopIndex(21);
  const TListBoxControl::TScrollBar bottom = list->ScrollBarParts();
  EXPECT_EQ(bottom.Thumb.Bottom, bottom.Track.Bottom);
  list->SetTopIndex(27);  // past the last page: the thumb stays at the bottom
  EXPECT_EQ(list->ScrollBarParts().Thumb, bottom.Thumb);
}

TEST_F(ListScrollTest, TheWheelAndTheBarScrollWithoutMovingTheSelection) {
  list->SetStyle(list->Style() | StyleVScroll);
  list->SetItemIndex(2);
  const TListBoxControl::TScrollBar bar = list->ScrollBarParts();
  struct TCase {
    const char* what;
    std::int32_t from;
    std::function<bool()> act;  // false: the press was on no part that scrolls
    std::int32_t top;
  };
  const std::int32_t track = (bar.Track.Top + bar.Track.Bottom) / 2;
  const TCase cases[] = {
      {"wheel down 3", 0, [&] { return list->UserScroll(3), true; }, 3},
      {"wheel down past the end", 4, [&] { return list->UserScroll(3), true; }, 6},
      {"wheel up past the start", 1, [&] { return list->UserScroll(-3), true; }, 0},
      {"down arrow", 0, [&] { return list->UserScrollBarPress(bar.Down.Top); }, 1},
      {"up arrow", 3, [&] { return list->UserScrollBarPress(bar.Up.Top); }, 2},
      {"track below the thumb", 0, [&] { return list->UserScrollBarPress(bar.Track.Bottom - 1); },
       4},
      {"track above the thumb", 6, [&] { return list->UserScrollBarPress(bar.Track.Top); }, 2},
      {"on the thumb", 0, [&] { return !list->UserScrollBarPress(bar.Thumb.Top); }, 0},
      {"below the bar", 0, [&] { return !list->UserScrollBarPress(bar.Down.Bottom); }, 0},
      {"thumb to the track's end", 0, [&] { return list->UserDragThumb(bar.Track.Bottom), true; },
       6},
      {"thumb to the middle", 0, [&] { return list->UserDragThumb(track - 5), true; }, 3},
  };
  for (const TCase& c : cases) {
    list->SetTopIndex(c.from);
    EXPECT_TRUE(c.act()) << c.what;
    EXPECT_EQ(list->TopIndex(), c.top) << c.what;
    EXPECT_EQ(list->ItemIndex(), 2) << c.what;
  }
  list->SetEnabled(false);
  list->SetTopIndex(0);
  list->UserScroll(3);
  EXPECT_EQ(list->TopIndex(), 0);
  EXPECT_EQ(changes.count, 0);
}

// The second press of a double click focuses the control before its handler runs, so that a
// handler that moves the focus elsewhere keeps it there.
TEST_F(ListScrollTest, ADoubleClickFocusesTheListBeforeItsHandlerMovesTheFocusOn) {
  TEditControl* edit = platform.CreateEdit(form, 0);
  struct TMoves {
    TListBoxControl* list;
    TEditControl* edit;
    bool listFocused = false;
    void DoubleClick(const TMouseInfo&) {
      listFocused = list->Focused();
      edit->SetFocus();
    }
  } moves{list, edit};
  list->SetOnDblClick(MakeDelegate<&TMoves::DoubleClick>(&moves));
  edit->SetFocus();
  list->UserDblClick(TMouseInfo{MouseLeft, MkLButton, 1, 1});
  EXPECT_TRUE(moves.listFocused);
  EXPECT_TRUE(edit->Focused());
}

}  // namespace
}  // namespace juv::testing
