#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calculator/blocks/ResultMerge.h"
#include "elements/logic/Probes.h"

namespace juv {
namespace {

using namespace juv::testing;

TEST(ResultMergeBlock, BothEntriesLeaveOnTheOneExitUnchanged) {
  TOZMultiElement ResultMerge;
  auto container = BuildContainer<TResultMerge>(&ResultMerge);
  Journal exits;
  Receiver store(exits, "X");
  store.consume = true;
  ResultMerge.OutExit(1) = store.Link();

  struct Case {
    std::uint16_t entry;
    TData value;
    const char* expected;
  };
  const Case cases[] = {
      {1, Str("12"), "X s:12"},           {2, Real(0.1), "X r:0.1"}, {1, Int(-4), "X i:-4"},
      {2, Str("Error. "), "X s:Error. "}, {1, Null(), "X null"},     {2, Null(), "X null"},
  };
  for (const Case& c : cases) {
    exits.clear();
    TData value = c.value;
    ResultMerge.InEntry(value, c.entry - 1);
    EXPECT_EQ(exits, Journal{c.expected}) << "entry " << c.entry;
    // The receiver used up its own copy, not the sender's record.
    EXPECT_EQ(Show(value), Show(c.value));
  }
}

}  // namespace
}  // namespace juv
