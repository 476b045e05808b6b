/*
 * Checks small core helpers: text search and replacement, the list of startup methods, text
 * resources looked up by name, and the font record. The text helpers run through tables whose rows
 * hold the inputs and the expected answer. The startup list is tried both as a local object and
 * through the global pointer StartupList, which is null before and after a StartupListScope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Helpers.h"

namespace juv {
namespace {

// Positions count from 1 and 0 means not found. The answer is measured from the start of the text,
// not from the search start: "b" in "abcb" from 3 gives 4. An empty pattern is never found.
TEST(FindFromTest, Table) {
  const struct {
    const char* pattern;
    const char* text;
    std::size_t start;
    std::size_t found;
  } rows[] = {
      {"b", "abcb", 1, 2}, {"b", "abcb", 3, 4}, {"a", "abca", 2, 4},  {"ab", "abc", 2, 0},
      {"cd", "abc", 3, 0}, {"", "abc", 1, 0},   {"abc", "abc", 1, 1}, {"x", "", 1, 0},
  };
  for (const auto& row : rows)
    EXPECT_EQ(FindFrom(row.pattern, row.text, row.start), row.found)
        << row.pattern << " in " << row.text << " from " << row.start;
}

TEST(ReplaceAllTest, Table) {
  const struct {
    const char* text;
    const char* pattern;
    const char* replacement;
    const char* result;
  } rows[] = {
      {"a-b-c", "-", ":", "a:b:c"}, {"aXa", "a", "aa", "aaXaa"},  // the inserted text is not
                                                                  // searched again
      {"aabb", "ab", "", "ab"},  // no look-back at what the removal joined
      {"abc", "", "x", "abc"},      {"hh:mm", "hh", "9", "9:mm"}, {"none", "z", "y", "none"},
  };
  for (const auto& row : rows) {
    // ReplaceAll edits its argument in place, so each row works on its own copy.
    std::string text = row.text;
    ReplaceAll(text, row.pattern, row.replacement);
    EXPECT_EQ(text, row.result) << row.text;
  }
}

// A list entry that writes its number into the log when it runs.
struct Entry {
  // Points to the test's vector, which must outlive the entry.
  std::vector<int>* log;
  int id;
  void Run() { log->push_back(id); }
};

TEST(InitManTest, RunsInOrderOfAdditionAndKeepsTheList) {
  std::vector<int> log;
  // The ids run against the order of addition: b is added first, so 2 is logged before 1, and a
  // second Run repeats the pair.
  Entry a{&log, 1}, b{&log, 2};
  TInitMan list;
  list.Run();
  EXPECT_TRUE(log.empty());
  list.Add(MakeMethod<&Entry::Run>(&b));
  list.Add(MakeMethod<&Entry::Run>(&a));
  EXPECT_EQ(list.Count(), 2);
  list.Run();
  list.Run();
  EXPECT_EQ(log, (std::vector<int>{2, 1, 2, 1}));
}

TEST(InitManTest, ScopeProvidesTheStartupList) {
  EXPECT_EQ(StartupList, nullptr);
  {
    StartupListScope scope;
    ASSERT_NE(StartupList, nullptr);
    EXPECT_EQ(StartupList->Count(), 0);
  }
  EXPECT_EQ(StartupList, nullptr);
}

TEST(ResourceTextTest, NamesIgnoreCaseAndMissingIsEmpty) {
  EXPECT_EQ(ResourceText("Str1"), "sqrt(%1)");
  EXPECT_EQ(ResourceText("STR1"), ResourceText("str1"));
  EXPECT_EQ(ResourceText("Str2"), "%1+%2\r\n%1-%2\r\n%1*%2\r\n%1/%2\r\n%1~%2\r\n%1@%2");
  EXPECT_EQ(ResourceText("Str3"), "Su.\r\nMo.\r\nTu.\r\nWe.\r\nTh.\r\nFr.\r\nSa.");
  EXPECT_EQ(ResourceText("Str4"), "");
}

TEST(FontTest, MakeFontFillsTheRecord) {
  const TFontRec f = MakeFont("Arial", 8, FontBold | FontItalic, 0xFF000005);
  EXPECT_EQ(f.Name, "Arial");
  EXPECT_EQ(f.Size, 8);
  // Style is a set of bits, and bold with italic combine to 3.
  EXPECT_EQ(f.Style, 3);
  EXPECT_EQ(f.Color, 0xFF000005u);
  const TFontRec zero;
  EXPECT_TRUE(zero.Name.empty());
  EXPECT_EQ(zero.Size + zero.Style + zero.Color, 0u);
}

}  // namespace
}  // namespace juv
