// HourText, driven through its standing element: each tick reads the hour on the import and
// gives it without its leading zero, on the exit and on the export.
#include <gtest/gtest.h>

#include <string>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/HourText.h"

namespace juv::testing {
namespace {

struct HourTextBlock : BlockTest<THourText> {
  Receiver& text = Exit(THourText::ExitHour, "hour");
  Source& hour = Import(THourText::ImportHour, "hour");

  std::string Exported() { return Export(THourText::ExportHour); }
};

TEST_F(HourTextBlock, DropsTheLeadingZero) {
  EXPECT_EQ(Exported(), "null");  // nothing converted yet

  const std::pair<const char*, const char*> cases[] = {
      {"00", "s:0"}, {"09", "s:9"}, {"10", "s:10"}, {"23", "s:23"}, {"", "s:0"}, {"ab", "s:0"},
  };
  for (const auto& [in, out] : cases) {
    exits.clear();
    hour.value = Str(in);
    TData tick = Str("77");  // the value that triggers the conversion is never used
    standing.InEntry(tick, THourText::EntryConvert - 1);
    EXPECT_EQ(exits, Journal{std::string("hour ") + out}) << in;
    EXPECT_EQ(Exported(), out) << in;
    EXPECT_EQ(Show(tick), "s:77");
  }
  EXPECT_EQ(reads.size(), 6u);  // one read of the hour per conversion
}

TEST_F(HourTextBlock, AnUnlinkedHourGivesZero) {
  standing.ArgImport(THourText::ImportHour) = TPointLink();
  EXPECT_EQ(Enter(THourText::EntryConvert, Int(5)), Journal{"hour s:0"});
}

}  // namespace
}  // namespace juv::testing
