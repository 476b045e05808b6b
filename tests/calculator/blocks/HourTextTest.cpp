#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calculator/blocks/HourText.h"
#include "elements/logic/Probes.h"

namespace juv {
namespace {

using namespace juv::testing;

struct HourTextBlock : ::testing::Test {
  TOZMultiElement HourText;
  std::unique_ptr<THourText> container = BuildContainer<THourText>(&HourText);
  Journal exits, reads;
  Receiver text{exits, "hour"};
  Source hour{reads, "hour"};

  void SetUp() override {
    HourText.OutExit(1) = text.Link();
    HourText.ArgImport(1) = hour.Link();
  }
  std::string Exported() {
    TData value = Str("stale");
    HourText.ValExport(value, 0);
    return Show(value);
  }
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
    HourText.InEntry(tick, 0);
    EXPECT_EQ(exits, Journal{std::string("hour ") + out}) << in;
    EXPECT_EQ(Exported(), out) << in;
    EXPECT_EQ(Show(tick), "s:77");
  }
  EXPECT_EQ(reads.size(), 6u);  // one read of the hour per conversion
}

TEST_F(HourTextBlock, AnUnlinkedHourGivesZero) {
  HourText.ArgImport(1) = TPointLink();
  TData tick = Int(5);
  HourText.InEntry(tick, 0);
  EXPECT_EQ(exits, Journal{"hour s:0"});
}

}  // namespace
}  // namespace juv
