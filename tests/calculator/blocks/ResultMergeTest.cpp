// ResultMerge, driven through its standing element: the two sources of a new X meet on the one
// exit that feeds the X register, each value as it came.
#include <gtest/gtest.h>

#include <string>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/ResultMerge.h"

namespace juv::testing {
namespace {

using ResultMergeBlock = BlockTest<TResultMerge>;

TEST_F(ResultMergeBlock, BothEntriesLeaveOnTheOneExitUnchanged) {
  Receiver& store = Exit(TResultMerge::ExitNewX, "X");
  store.consume = true;

  constexpr std::uint16_t kSetX = TResultMerge::EntrySetX;
  constexpr std::uint16_t kFormula = TResultMerge::EntryFormulaResult;
  struct Case {
    std::uint16_t entry;
    TData value;
    const char* expected;
  };
  const Case cases[] = {
      {kSetX, Str("12"), "X s:12"}, {kFormula, Real(0.1), "X r:0.1"},
      {kSetX, Int(-4), "X i:-4"},   {kFormula, Str("Error. "), "X s:Error. "},
      {kSetX, Null(), "X null"},    {kFormula, Null(), "X null"},
  };
  for (const Case& c : cases) {
    exits.clear();
    TData value = c.value;
    standing.InEntry(value, c.entry - 1);
    EXPECT_EQ(exits, Journal{c.expected}) << "entry " << c.entry;
    // The receiver used up its own copy, not the sender's record.
    EXPECT_EQ(Show(value), Show(c.value));
  }
}

}  // namespace
}  // namespace juv::testing
