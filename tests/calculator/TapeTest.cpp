// The tape on the whole calculator: every key whose row gives the tape a notation makes one entry
// each time it is pressed, through the exits the tape's table lists, whether it computes a number
// or fails, and the entry's LEFT typed back in gives its RESULT again. That ties each notation to
// what its key computes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/Face.h"
#include "calculator/History.h"
#include "support/CalculatorSession.h"

namespace juv::testing {
namespace {

// The display as the tape records it, without its trailing blanks.
std::string Shown(const TCalculatorSession& s) {
  std::string text = s.Display();
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::vector<const TLook*> RowsWithNotation() {
  std::vector<const TLook*> rows;
  for (std::span<const TLook> group : face::kAll) {
    for (const TLook& row : group) {
      if (*row.Tape != 0) rows.push_back(&row);
    }
  }
  return rows;
}

// X before the key: a plain one, a negative (no root, no factorial), a fraction that x! cuts,
// zero, one beyond x!'s range and one whose square is beyond the display's.
const char* const kXs[] = {"9", "-4", "2.25", "0", "20", "100000000"};

TEST(TapeTest, EveryKeyWithANotationMakesOneEntryThatReadsBack) {
  const std::vector<const TLook*> rows = RowsWithNotation();
  ASSERT_FALSE(rows.empty());
  for (const TLook* row : rows) {
    for (const char* x : kXs) {
      SCOPED_TRACE(std::string(row->Role) + " of " + x);
      TCalculatorSession([&](TCalculatorSession& s) {
        s.Enter(x);
        const std::size_t before = s.history.Entries().size();
        s.platform.Click(s.platform.Find(row->Role));
        s.platform.Advance(120);
        ASSERT_EQ(s.history.Entries().size(), before + 1);
        const THistoryEntry entry = s.history.Entries().back();
        EXPECT_EQ(entry.Result, Shown(s));
        s.Enter(entry.Left);
        EXPECT_EQ(Shown(s), entry.Result) << "typing " << entry.Left;
      });
    }
  }
}

}  // namespace
}  // namespace juv::testing
