// The tape on the whole calculator: every key whose row gives the tape a notation makes one entry
// each time it is pressed, through the exits the tape's table lists, whether it computes a number
// or fails, and the entry's LEFT typed back in gives its RESULT again. That ties each notation to
// what its key computes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculator/Calculator.h"
#include "calculator/Face.h"
#include "calculator/History.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

struct TSession {
  THeadlessPlatform platform;
  THistory history;
  TMainNetwork* network = nullptr;
  std::unique_ptr<TCalculationTape> tape;

  explicit TSession(const std::function<void(TSession&)>& session) {
    platform.SetDriver([&] { session(*this); });
    RunCalculator(platform, [this](TOZMainForm&, TMainNetwork& n) {
      network = &n;
      tape = std::make_unique<TCalculationTape>(n, history);
    });
    tape.reset();
  }

  // Types the formula and presses Enter; waits out the evaluation and the error text's step.
  void Enter(const std::string& formula) {
    TEditControl* entry = network->EntryEdit->EditControl();
    platform.Type(entry, formula);
    platform.PressEnter(entry);
    platform.Advance(120);
  }
  std::string Display() const {
    std::string text = network->Display->Control()->Text().str();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
};

std::vector<const TLook*> RowsWithNotation() {
  std::vector<const TLook*> rows;
  for (std::span<const TLook> group : face::kAll) {
    for (const TLook& row : group) {
      if (*row.Tape != 0) rows.push_back(&row);
    }
  }
  return rows;
}

// X before the key: a result, a failure out of the key's range or domain, a fraction that x!
// cuts, zero and a negative.
const char* const kXs[] = {"9", "-4", "2.25", "0", "20", "100000000"};

TEST(TapeTest, EveryKeyWithANotationMakesOneEntryThatReadsBack) {
  const std::vector<const TLook*> rows = RowsWithNotation();
  ASSERT_FALSE(rows.empty());
  for (const TLook* row : rows) {
    for (const char* x : kXs) {
      SCOPED_TRACE(std::string(row->Role) + " of " + x);
      TSession([&](TSession& s) {
        s.Enter(x);
        const std::size_t before = s.history.Entries().size();
        s.platform.Click(s.platform.Find(row->Role));
        s.platform.Advance(120);
        ASSERT_EQ(s.history.Entries().size(), before + 1);
        const THistoryEntry entry = s.history.Entries().back();
        EXPECT_EQ(entry.Result, s.Display());
        s.Enter(entry.Left);
        EXPECT_EQ(s.Display(), entry.Result) << "typing " << entry.Left;
      });
    }
  }
}

}  // namespace
}  // namespace juv::testing
