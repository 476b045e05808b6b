// DigitEntry, driven through its standing element: a digit goes in, the new X comes out, made
// by the entry mode; and DigitEntry beside EntryModeFlag as the main network wires them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/DigitEntry.h"
#include "calculator/blocks/EntryModeFlag.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozMemory.h"

namespace juv::testing {
namespace {

// X and the entry mode as the parent network offers them; the reads are journalled apart from
// the exits.
struct DigitEntryBlock : BlockTest<TDigitEntry> {
  Receiver& newX = Exit(TDigitEntry::ExitNewX, "X");
  Source& x = Import(TDigitEntry::ImportX, "x");
  Source& mode = Import(TDigitEntry::ImportEntryMode, "mode", Int(1));

  Journal Digit(std::int32_t d) { return Enter(TDigitEntry::EntryDigit, Int(d)); }
};

TEST_F(DigitEntryBlock, StartsANumberOrAppendsTheDigit) {
  struct Case {
    std::int32_t mode;
    TData x;
    std::int32_t digit;
    const char* expected;
  };
  const Case cases[] = {
      {1, Str("0"), 7, "i:7"},      // right after start-up
      {1, Str("12"), 7, "s:127"},   // appended as text
      {1, Str("0."), 5, "s:0.5"},   // "0." is not zero text
      {1, Int(0), 3, "i:3"},        // X as "C" leaves it
      {1, Real(0.0), 4, "i:4"},     // a zero result
      {1, Real(2.5), 1, "s:2.51"},  // a real result is appended to as its text
      {1, Str("00"), 9, "s:009"},   // only exactly "0" is zero text
      {0, Str("45"), 3, "i:3"},     // new number: X does not matter
      {0, Str("0"), 0, "i:0"},     {1, Str("-8"), 2, "s:-82"},
  };
  for (const Case& c : cases) {
    mode.value = Int(c.mode);
    x.value = c.x;
    EXPECT_EQ(Digit(c.digit), Journal{std::string("X ") + c.expected})
        << "mode " << c.mode << ", X " << Show(c.x) << ", digit " << c.digit;
  }
}

TEST_F(DigitEntryBlock, ReadsTheModeFirstAndXOnlyWhenAppending) {
  mode.value = Int(0);
  x.value = Str("45");
  Digit(3);
  EXPECT_EQ(reads, Journal{"mode read null"});

  reads.clear();
  mode.value = Int(1);
  Digit(3);
  // The zero test reads X, then the join reads it again for its text.
  EXPECT_EQ(reads, (Journal{"mode read null", "x read null", "x read null"}));
}

// The two blocks wired as the main network wires them: every digit goes to DigitEntry first
// (which sees the mode as it was) and then to EntryModeFlag's digit entry; the new X is stored.
TEST(DigitEntryWithModeFlag, AnOperatorKeyMakesTheNextDigitStartANewNumber) {
  TOZMultiElement DigitEntry, EntryModeFlag;
  auto digitEntry = BuildContainer<TDigitEntry>(&DigitEntry);
  auto modeFlag = BuildContainer<TEntryModeFlag>(&EntryModeFlag);
  TOZHub DigitHub;
  TOZMemory XValue;
  XValue.SetDefault(Str("0"));
  DigitHub.SetOutCount(2);
  Link<&TOZMultiElement::InEntry, TDigitEntry::EntryDigit>(DigitHub.OutEvent(1), &DigitEntry);
  Link<&TOZMultiElement::InEntry, TEntryModeFlag::EntryDigit>(DigitHub.OutEvent(2), &EntryModeFlag);
  Link<&TOZMemory::ValValue>(DigitEntry.ArgImport(TDigitEntry::ImportX), &XValue);
  Link<&TOZMultiElement::ValExport, TEntryModeFlag::ExportMode>(
      DigitEntry.ArgImport(TDigitEntry::ImportEntryMode), &EntryModeFlag);
  Link<&TOZMemory::InValue>(DigitEntry.OutExit(TDigitEntry::ExitNewX), &XValue);

  auto press = [&](std::int32_t d) {
    TData digit = Int(d);
    DigitHub.InEvent(digit, 0);
  };
  auto x = [&] {
    TData value;
    XValue.ValValue(value, 0);
    return Show(value);
  };

  press(1);
  press(2);
  EXPECT_EQ(x(), "s:12");
  const auto enter = [&](std::uint16_t entry) {
    TData key;
    EntryModeFlag.InEntry(key, entry - 1);
  };
  enter(TEntryModeFlag::EntryOperator);
  press(3);
  EXPECT_EQ(x(), "i:3");
  press(4);
  EXPECT_EQ(x(), "s:34");
  enter(TEntryModeFlag::EntryResult);
  XValue.SetDefault(Real(7.5));
  press(0);
  press(0);
  EXPECT_EQ(x(), "i:0");  // a new number, and a zero X takes the next digit as it is
  press(6);
  EXPECT_EQ(x(), "i:6");
}

}  // namespace
}  // namespace juv::testing
