// RangeCheck, driven through its standing element: an X within ±10^15 goes on unchanged to the
// display and then to the entry field; anything beyond, infinities and NaN included, goes only to
// the error exit, as a real.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/RangeCheck.h"

namespace juv::testing {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct RangeCheckBlock : BlockTest<TRangeCheck> {
  Receiver& error = Exit(TRangeCheck::ExitOutOfRange, "error");
  Receiver& display = Exit(TRangeCheck::ExitDisplay, "display");
  Receiver& entry = Exit(TRangeCheck::ExitEntryField, "entry");

  void SetUp() override {
    display.consume = true;  // the display's use of X must not empty what the entry field gets
  }
  Journal Check(TData x) { return Enter(TRangeCheck::EntryX, x); }
};

TEST_F(RangeCheckBlock, AnXWithinRangeGoesToTheDisplayThenTheEntryField) {
  const TData cases[] = {
      Str("123"),
      Str("0."),
      Int(-7),
      Real(0.1),
      Real(1e15),
      Real(-1e15),
      Str("1000000000000000"),
      Str("-999999999999999.9"),
      Str("Error. "),  // reads as 0
      // The next real above 10^15 has the text of 10^15 itself and is shown as 10^15.
      Real(std::nextafter(1e15, kInf)),
      Null(),
  };
  for (const TData& x : cases) {
    const std::string shown = Show(x);
    EXPECT_EQ(Check(x), (Journal{"display " + shown, "entry " + shown})) << shown;
  }
}

TEST_F(RangeCheckBlock, AnXBeyondRangeGoesOnlyToTheErrorExitAsAReal) {
  const std::pair<TData, double> cases[] = {
      // The reading is that of X's text, 15 significant digits: 10^15 + 8 reads as 10^15 + 10.
      {Real(1e15 + 8), 1000000000000010.0},
      {Real(-2e15), -2e15},
      {Str("1000000000000001"), 1000000000000001.0},
      {Str("-1000000000000000.5"), -1000000000000000.5},
      {Real(1e20), 1e20},
  };
  for (const auto& [x, reading] : cases) {
    const Journal got = Check(x);
    ASSERT_EQ(got.size(), 1u) << Show(x);
    EXPECT_EQ(got[0].rfind("error ", 0), 0u) << Show(x);
    EXPECT_EQ(error.got.back().Kind, KindReal) << Show(x);
    EXPECT_EQ(error.got.back().RealValue, reading) << Show(x);
  }
  // A huge result such as a typed formula can give: its 301-digit text still reads as huge.
  EXPECT_EQ(Check(Real(1e300)).size(), 1u);
  EXPECT_GT(error.got.back().RealValue, 1e299);
}

// X's real reading comes from its text, and the text of a non-finite real is "INF", "-INF" or
// "NAN". A NaN would fail both comparisons and slip through to the display; it reads back as
// infinity and is stopped like any other X out of range.
TEST_F(RangeCheckBlock, ANonFiniteXIsOutOfRange) {
  const std::pair<TData, double> cases[] = {
      {Real(kInf), kInf},
      {Real(-kInf), -kInf},
      {Real(std::numeric_limits<double>::quiet_NaN()), kInf},
      {Real(-std::numeric_limits<double>::quiet_NaN()), kInf},
      {Str("NAN"), kInf},
  };
  for (const auto& [x, reading] : cases) {
    EXPECT_EQ(Check(x).size(), 1u) << Show(x);
    ASSERT_FALSE(error.got.empty());
    EXPECT_EQ(error.got.back().Kind, KindReal);
    EXPECT_EQ(error.got.back().RealValue, reading) << Show(x);
  }
  EXPECT_TRUE(display.got.empty());
  EXPECT_TRUE(entry.got.empty());
}

}  // namespace
}  // namespace juv::testing
