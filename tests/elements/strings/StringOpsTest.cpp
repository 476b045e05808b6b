/*
 * Drives the string elements for joining, measuring, cutting and searching through their event
 * inputs and checks what they send on. Each test puts an element on the stack, links its output to
 * a Receiver, links some inputs to Source objects, and passes an event value by reference. An
 * operand with neither a link nor a usable property may take that event value, which leaves it
 * null, so several tests check the event as well as the output. Links have to be in place before
 * the event is fired.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/strings/ozDelete.h"
#include "elements/strings/ozLength.h"
#include "elements/strings/ozPosition.h"
#include "elements/strings/ozStrCat.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

// Operands are settled from first to second, and each looks at its link, then its property, then
// the event. With "x" linked and an event of 0.5, the first part is "x", the empty second part
// takes the event, and the result is "x0.5".
TEST(StrCat, OperandRules) {
  struct Case {
    const char* str1;
    const char* str2;
    const char* arg1;  // null: unlinked
    const char* arg2;
    TData event;
    const char* out;
    bool eventConsumed;
  } cases[] = {
      {"", ".", nullptr, nullptr, Str("12"), "12.", true},  // the event fills the first part
      {"", "", nullptr, nullptr, Str("5"), "5", true},      // the second part finds it consumed
      {"a", "", nullptr, nullptr, Int(7), "a7", true},
      {"a", "b", nullptr, nullptr, Int(7), "ab", false},
      {"", "", "x", nullptr, Real(0.5), "x0.5", true},
      {"", "", "x", "y", Int(7), "xy", false},
      {"p", "q", "", "", Int(7), "", false},  // a linked input giving "" is just that
      {"", "", nullptr, nullptr, TData(), "", false},
  };
  for (const Case& c : cases) {
    TOZStrCat cat;
    Receiver sink;
    Source a, b;
    cat.Str1 = c.str1;
    cat.Str2 = c.str2;
    if (c.arg1) {
      a.value = Str(c.arg1);
      cat.ArgStr1 = a.Link();
    }
    if (c.arg2) {
      b.value = Str(c.arg2);
      cat.ArgStr2 = b.Link();
    }
    cat.OutStrCat = sink.Link();
    // The element may empty the value it is handed, so it gets a copy; the row's own event is
    // still needed for the last check.
    TData v = c.event;
    cat.InStrCat(v, 0);
    SCOPED_TRACE(c.out);
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_EQ(sink.got[0].Kind, KindString);
    EXPECT_EQ(sink.got[0].StrValue, c.out);
    // The last row starts with a null event, which ends up null without having been consumed,
    // hence the second condition.
    EXPECT_EQ(v.Kind == KindNull, c.eventConsumed || c.event.Kind == KindNull);
  }
}

TEST(StrCat, LinkedNullGivesTheProperty) {
  TOZStrCat cat;
  Receiver sink;
  Source nothing;  // gives null
  cat.Str1 = "s";
  cat.ArgStr1 = nothing.Link();
  cat.OutStrCat = sink.Link();
  TData v = Int(3);
  cat.InStrCat(v, 0);
  EXPECT_EQ(sink.got.at(0).StrValue, "s3");
}

// Numbers are measured by their text: the minus sign of -100 and the point of 0.25 both count,
// giving 4 each. Null still fires, with length 0.
TEST(Length, CountsCharacters) {
  const struct {
    TData in;
    std::int32_t length;
  } cases[] = {{TData(), 0}, {Str(""), 0}, {Str("12345"), 5}, {Int(-100), 4}, {Real(0.25), 4}};
  for (const auto& c : cases) {
    TOZLength length;
    Receiver sink;
    length.OutLength = sink.Link();
    TData v = c.in;
    length.InLength(v, 0);
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_EQ(sink.got[0].Kind, KindInteger);
    EXPECT_EQ(sink.got[0].IntValue, c.length);
  }
}

// Positions count from 1 and the cut is clipped at the end of the text, so 3 and 10 leave "12". A
// position outside the text or a count below 1 fires the text unchanged. In the last row, position
// plus count would exceed a signed 32-bit integer, yet the result must be "1".
TEST(Delete, CutsCharacters) {
  const struct {
    const char* text;
    std::int32_t position, count;
    const char* out;  // null: nothing fires
  } cases[] = {
      {"12345", 3, 10, "12"},        {"12345", 2, 2, "145"},    {"12345", 5, 1, "1234"},
      {"12345", 1, 5, ""},           {"12345", 0, 1, "12345"},  {"12345", 6, 1, "12345"},
      {"12345", 1, 0, "12345"},      {"12345", 1, -1, "12345"}, {"", 1, 1, nullptr},
      {"12345", 2, 2147483647, "1"},
  };
  for (const auto& c : cases) {
    TOZDelete del;
    Receiver sink;
    del.Position = c.position;
    del.Count = c.count;
    del.OutResult = sink.Link();
    TData v = Str(c.text);
    del.InDelete(v, 0);
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.position) + " " +
                 std::to_string(c.count));
    if (!c.out) {
      EXPECT_TRUE(sink.got.empty());
      continue;
    }
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_EQ(sink.got[0].Kind, KindString);
    EXPECT_EQ(sink.got[0].StrValue, c.out);
  }
}

TEST(Delete, PositionAndCountNeverTakeTheEventValue) {
  TOZDelete del;
  Receiver sink;
  Source text, position;
  text.value = Str("abcdef");
  position.value = Str("2");
  del.ArgStr = text.Link();
  del.ArgPosition = position.Link();
  del.Count = 0;  // 0 stays 0 although the event value is there to be taken
  del.OutResult = sink.Link();
  TData v = Int(3);
  del.InDelete(v, 0);
  EXPECT_EQ(sink.got.at(0).StrValue, "abcdef");
  EXPECT_EQ(v.Kind, KindInteger);

  // The event was not taken by the first call, so the same value can be fired again. Cutting 3
  // characters from position 2 removes "bcd".
  del.Count = 3;
  del.InDelete(v, 0);
  EXPECT_EQ(sink.got.at(1).StrValue, "aef");
}

struct PositionFixture : ::testing::Test {
  TOZPosition pos;
  Receiver sink;
  void SetUp() override { pos.OutSearch = sink.Link(); }
  // Fires one search on `text` and returns what it fired (-1: nothing).
  std::int32_t Search(const char* text) {
    // The receiver keeps earlier results, so only a grown list shows that this search fired; the
    // last entry alone could be an old one.
    const std::size_t before = sink.got.size();
    TData v = Str(text);
    pos.InSearch(v, 0);
    if (sink.got.size() == before) return -1;
    EXPECT_EQ(sink.got.back().Kind, KindInteger);
    return sink.got.back().IntValue;
  }
  std::int32_t Value() {
    TData d;
    pos.ValPosition(d, 0);
    return d.IntValue;
  }
};

TEST_F(PositionFixture, ResetPosStartsEverySearchAtStartPos) {
  pos.SubStr = ".";
  pos.StartPos = 1;
  pos.ResetPos = 1;
  EXPECT_EQ(Search("12.5"), 3);
  EXPECT_EQ(Value(), 3);
  EXPECT_EQ(Search("12.5"), 3);
  EXPECT_EQ(Search("125"), 0);
  EXPECT_EQ(Value(), 0);
  pos.SkipNotFound = 1;
  EXPECT_EQ(Search("125"), -1);
  EXPECT_EQ(Search("1.25"), 2);
  pos.StartPos = 3;
  EXPECT_EQ(Search("1.2.5"), 4);
}

// After the match at 2 the held value is 3, the place where the next search begins. With ResetPos
// 1 the held value is the match position itself.
TEST_F(PositionFixture, WithoutResetPosSearchesContinueAfterTheMatch) {
  pos.SubStr = "0";
  EXPECT_EQ(Search("1000"), 2);
  EXPECT_EQ(Value(), 3);
  EXPECT_EQ(Search("1000"), 3);
  EXPECT_EQ(Search("1000"), 4);
  EXPECT_EQ(Search("1000"), 0);
  EXPECT_EQ(Value(), 0);
  EXPECT_EQ(Search("1000"), 2);  // after a miss it starts from the beginning
}

TEST_F(PositionFixture, OperandOrderAndEmptyPattern) {
  // The text takes the event value, so an empty SubStr has nothing left to take: no search.
  EXPECT_EQ(Search("abc"), -1);

  // With the text linked, the event value becomes the pattern.
  Source text;
  text.value = Str("a.b.c");
  pos.ArgStr = text.Link();
  pos.ResetPos = 1;
  EXPECT_EQ(Search("."), 2);
  // ... and with a SubStr and ResetPos 1, the start position.
  pos.SubStr = ".";
  // Text and pattern are both supplied, so the event is left for the start: from position 3 in
  // "a.b.c" the next point is at 4.
  TData v = Int(3);
  pos.InSearch(v, 0);
  EXPECT_EQ(sink.got.back().IntValue, 4);
  EXPECT_EQ(v.Kind, KindNull);
}

TEST_F(PositionFixture, StartBelowOneCountsAsOne) {
  pos.SubStr = "a";
  pos.ResetPos = 1;
  Source start;
  start.value = Int(-5);
  pos.ArgStartPos = start.Link();
  EXPECT_EQ(Search("abc"), 1);
}

}  // namespace
}  // namespace juv
