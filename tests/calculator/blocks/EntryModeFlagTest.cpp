// EntryModeFlag, driven through its standing element: the entry mode follows the four kinds of
// key and is reported on the exit and the export alike.
#include <gtest/gtest.h>

#include <string>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/EntryModeFlag.h"

namespace juv::testing {
namespace {

struct EntryModeFlagBlock : BlockTest<TEntryModeFlag> {
  Receiver& newMode = Exit(TEntryModeFlag::ExitMode, "mode");

  std::string Mode() { return Export(TEntryModeFlag::ExportMode); }
};

TEST_F(EntryModeFlagBlock, StartsInAppendModeAndFollowsEveryEntry) {
  EXPECT_EQ(Mode(), "i:1");

  // entry, the value it is sent (never looked at), the mode it leaves
  struct Step {
    std::uint16_t entry;
    TData value;
    const char* mode;
  };
  const Step steps[] = {
      {TEntryModeFlag::EntryOperator, Int(0), "i:0"},
      {TEntryModeFlag::EntryDigit, Int(7), "i:1"},
      {TEntryModeFlag::EntryResult, Real(10.0), "i:0"},
      {TEntryModeFlag::EntryResult, Str("x"), "i:0"},  // unchanged, still reported
      {TEntryModeFlag::EntryClear, Null(), "i:1"},
      {TEntryModeFlag::EntryDigit, Int(5), "i:1"},  // unchanged, still reported
  };
  for (const Step& s : steps) {
    EXPECT_EQ(Enter(s.entry, s.value), Journal{std::string("mode ") + s.mode})
        << "entry " << s.entry;
    EXPECT_EQ(Mode(), s.mode) << "entry " << s.entry;
  }
}

}  // namespace
}  // namespace juv::testing
