// DisplayFormat with its nested DisplayCut, driven through the standing element; and the path
// from RangeCheck into it, as the main network wires them.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/DisplayFormat.h"
#include "calculator/blocks/RangeCheck.h"

namespace juv::testing {
namespace {

struct DisplayFormatBlock : BlockTest<TDisplayFormat> {
  Receiver& display = Exit(TDisplayFormat::ExitText, "display");

  Journal Format(TData value) { return Enter(TDisplayFormat::EntryValue, value); }
  std::string CutExport(std::uint16_t k) {
    TData value = Str("stale");
    container->DisplayCut->ValExport(value, k - 1);
    return Show(value);
  }
};

TEST_F(DisplayFormatBlock, CutsTheTextTo17CharactersThenGroupsTheDigits) {
  const std::pair<TData, const char*> cases[] = {
      {Str("1234567"), "display s:1'234'567."},
      {Int(-1234), "display s:-1'234."},
      {Str("0."), "display s:0,"},
      {Real(0.5), "display s:0,5"},
      {Real(1e15), "display s:1'000'000'000'000'000."},
      {Str("12345678901234567"), "display s:12'345'678'901'234'567."},     // 17: uncut
      {Str("123456789012345678"), "display s:12'345'678'901'234'567."},    // 18: one goes
      {Str("12345678901234567890"), "display s:12'345'678'901'234'567."},  // 20: three go
      {Real(1.0 / 3), "display s:0,333333333333333"},                      // 17: uncut
      {Real(-1.0 / 3), "display s:-0,33333333333333"},                     // 18: last digit goes
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(Format(value), Journal{expected}) << Show(value);
}

TEST_F(DisplayFormatBlock, AnEmptyTextGivesNoDisplayText) {
  EXPECT_EQ(Format(Str("")), Journal{});
  EXPECT_EQ(Format(Null()), Journal{});
}

TEST_F(DisplayFormatBlock, TheCutExportsTheLastValueAndTheCharactersBeyond17) {
  constexpr std::uint16_t kValue = TDisplayCut::ExportValue;
  constexpr std::uint16_t kBeyond = TDisplayCut::ExportBeyondLimit;
  EXPECT_EQ(CutExport(kValue), "null");
  EXPECT_EQ(CutExport(kBeyond), "i:0");

  Format(Real(-1.0 / 3));
  EXPECT_EQ(CutExport(kValue), Show(Real(-1.0 / 3)));  // as received: still a real
  EXPECT_EQ(CutExport(kBeyond), "i:1");
  Format(Str("123"));
  EXPECT_EQ(CutExport(kValue), "s:123");
  EXPECT_EQ(CutExport(kBeyond), "i:-14");
}

// RangeCheck's display exit feeds DisplayFormat, its last exit the entry field. An X the display
// cannot hold, a non-finite one included, reaches neither: the error exit takes it.
TEST(RangeCheckThenDisplayFormat, OnlyAnXWithinRangeReachesTheDisplay) {
  TOZMultiElement RangeCheck, DisplayFormat;
  auto rangeCheck = BuildContainer<TRangeCheck>(&RangeCheck);
  auto displayFormat = BuildContainer<TDisplayFormat>(&DisplayFormat);
  Journal exits;
  Receiver error(exits, "error"), display(exits, "display"), entry(exits, "entry");
  RangeCheck.OutExit(TRangeCheck::ExitOutOfRange) = error.Link();
  Link<&TOZMultiElement::InEntry, TDisplayFormat::EntryValue>(
      RangeCheck.OutExit(TRangeCheck::ExitDisplay), &DisplayFormat);
  RangeCheck.OutExit(TRangeCheck::ExitEntryField) = entry.Link();
  DisplayFormat.OutExit(TDisplayFormat::ExitText) = display.Link();

  auto check = [&](TData x) {
    exits.clear();
    RangeCheck.InEntry(x, TRangeCheck::EntryX - 1);
    return exits.size() == 1 ? exits[0].substr(0, exits[0].find(' ')) : "";
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {inf, -inf, nan, 1e300, -1e16}) EXPECT_EQ(check(Real(x)), "error") << x;

  exits.clear();
  TData x = Real(-1234567.891);
  RangeCheck.InEntry(x, TRangeCheck::EntryX - 1);
  EXPECT_EQ(exits, (Journal{"display s:-1'234'567,891", "entry r:-1234567.891"}));
}

}  // namespace
}  // namespace juv::testing
