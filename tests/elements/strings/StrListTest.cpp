// The string list: its text as lines and the array it hands out.
#include <gtest/gtest.h>

#include "core/Helpers.h"
#include "elements/strings/ozStrList.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

// The pointer is used after the local record d is gone. It refers to the list's own access record,
// so the list has to outlive it.
TArrayRef* ArrayOf(TOZStrList& list) {
  TData d;
  list.ValArray(d, 0);
  EXPECT_EQ(d.Kind, KindArray);
  return d.ArrayValue;
}

std::vector<std::string> Lines(TOZStrList& list) {
  TArrayRef* a = ArrayOf(list);
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < a->ItemCount(); ++i) {
    // A new record for each line, so a failed read cannot repeat the text of the line before.
    TData item;
    EXPECT_TRUE(a->GetItem(Int(i), item));
    out.push_back(item.StrValue.str());
  }
  return out;
}

// A carriage return ends a line, and a line feed directly after it belongs to the same break. In
// "a\r\r\nb" the first return ends "a" and the second, with its line feed, ends an empty line,
// which gives three lines.
TEST(StrList, SplitsAtCarriageReturns) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},  // no empty last line
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\nb", {"a\nb"}},  // a line feed alone does not break
      {"\r\n", {""}},
  };
  for (const Case& c : cases) {
    TOZStrList list;
    list.SetStrings(c.text);
    EXPECT_EQ(Lines(list), c.lines) << "text " << ::testing::PrintToString(std::string(c.text));
  }
}

TEST(StrList, SettingStringsReplacesTheListAndKeepsTheAccessRecord) {
  TOZStrList list;
  list.SetStrings("a\r\nb\r\nc");
  TArrayRef* first = ArrayOf(list);
  list.SetStrings("x");
  EXPECT_EQ(ArrayOf(list), first);
  // Read through the pointer fetched before the change: it must show the new single line, not the
  // old three.
  EXPECT_EQ(first->ItemCount(), 1);
}

TEST(StrList, GetItemConvertsTheIndex) {
  TOZStrList list;
  list.SetStrings(ResourceText("Str2"));
  TArrayRef* a = ArrayOf(list);
  // The table relies on six items, with 5 as the last valid index.
  ASSERT_EQ(a->ItemCount(), 6);
  // Reals round half to even, so 2.5 reads item 2 and 3.5 item 4, while 5.6 becomes 6 and is out
  // of range. "3x" counts as 3, but text without a leading number, empty text and null fail
  // instead of reading item 0.
  struct Case {
    TData index;
    const char* item;  // null: the read fails
  } cases[] = {
      {Int(3), "%1/%2"},    {Str("3"), "%1/%2"},  {Str("0"), "%1+%2"}, {Real(2.5), "%1*%2"},
      {Real(3.5), "%1~%2"}, {Str("3x"), "%1/%2"}, {Int(6), nullptr},   {Int(-1), nullptr},
      {Str("a"), nullptr},  {Str(""), nullptr},   {TData(), nullptr},  {Real(5.6), nullptr},
  };
  for (const Case& c : cases) {
    TData item = Int(99);
    const bool ok = a->GetItem(c.index, item);
    SCOPED_TRACE(AsText(c.index).str());
    if (c.item) {
      EXPECT_TRUE(ok);
      EXPECT_EQ(item.Kind, KindString);
      EXPECT_EQ(item.StrValue, c.item);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_EQ(item.Kind, KindInteger);  // left as it was
      EXPECT_EQ(item.IntValue, 99);
    }
  }
}

// Values are stored as text, so 2.5 becomes "2.5" and an added null an empty line. SetItem only
// replaces existing lines: index 2 is one past the end and "x" is no index, so both calls change
// nothing.
TEST(StrList, SetItemAndAddItemStoreText) {
  TOZStrList list;
  list.SetStrings("a\r\nb");
  TArrayRef* a = ArrayOf(list);
  a->SetItem(Int(1), Real(2.5));
  a->SetItem(Int(2), Str("ignored"));
  a->SetItem(Str("x"), Str("ignored"));
  a->AddItem(Int(7));
  a->AddItem(TData());
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "2.5", "7", ""}));
}

}  // namespace
}  // namespace juv
