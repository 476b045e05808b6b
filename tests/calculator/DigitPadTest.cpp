// The digit keypad: nine keys on a panel that fire their digit, and the entry that stands for 0.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "calculator/DigitPad.h"

namespace juv::testing {
namespace {

struct DigitPad : PanelTest {
  TOZChildPanel Standing{form};
  std::unique_ptr<TDigitPad> container = BuildContainer<TDigitPad>(&Standing);
  Journal journal;
  Receiver digits{journal, "digit"};

  void SetUp() override { Standing.OutExit(1) = digits.Link(); }
};

TEST_F(DigitPad, PanelAndKeysSitWhereTheyBelong) {
  EXPECT_EQ(Standing.ExitSlots(), 1u);
  EXPECT_EQ(Standing.ImportSlots(), 0u);
  EXPECT_EQ(Standing.Panel(), container->DigitPadPanel);

  TPanelControl* pad = container->DigitPadPanel->PanelControl();
  EXPECT_EQ(Control("DigitPadPanel"), pad);
  EXPECT_EQ(pad->Parent(), form);
  ExpectLook(pad, {"DigitPadPanel", 20, 60, 85, 85, 0xFF000017, "Arial", -11, 0, 0, ""});
  EXPECT_EQ(pad->Bevel().Outer, 0);
  EXPECT_EQ(pad->Bevel().Inner, 0);
  EXPECT_EQ(pad->Bevel().Width, 1);
  EXPECT_EQ(pad->Bevel().BorderWidth, 5);
  EXPECT_EQ(pad->Bevel().BorderStyle, 0);
  EXPECT_EQ(pad->Margin(), 5);
  EXPECT_EQ(pad->TextAlign(), 0);

  // Three rows 30 pixels apart: 1 2 3, 4 5 6, 7 8 9; made in declaration order.
  const struct {
    const char* role;
    const char* caption;
    std::int32_t left, top;
  } keys[] = {
      {"KeyEight", "8", 30, 60}, {"KeySeven", "7", 0, 60}, {"KeyOne", "1", 0, 0},
      {"KeyTwo", "2", 30, 0},    {"KeyThree", "3", 60, 0}, {"KeyFive", "5", 30, 30},
      {"KeySix", "6", 60, 30},   {"KeyFour", "4", 0, 30},  {"KeyNine", "9", 60, 60},
  };
  ASSERT_EQ(pad->Children().size(), std::size(keys));
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    TControl* key = pad->Children()[i];
    EXPECT_EQ(key->Kind(), TControlKind::Button);
    EXPECT_EQ(Control(keys[i].role), key);
    EXPECT_EQ(Control(keys[i].caption), key);
    ExpectLook(key, {keys[i].role, keys[i].left, keys[i].top, 25, 25, 0, "Arial", 8 + 6, 0, 0,
                     keys[i].caption});
    EXPECT_TRUE(key->TabStop());
    // The caption is set before the window takes the key's settings.
    const std::vector<std::string> log = platform.LogNames(key);
    const auto text = std::find(log.begin(), log.end(), "Text");
    EXPECT_LT(text - log.begin(), std::find(log.begin(), log.end(), "Left") - log.begin());
  }
}

TEST_F(DigitPad, EveryKeyFiresItsDigitAndTheEntryFiresZero) {
  for (const char* key : {"7", "8", "9", "4", "5", "6", "1", "2", "3"}) Click(key);
  TData zero = Str("not a digit");  // the entry's value is not what counts
  Standing.InEntry(zero, 0);
  Click("5");
  EXPECT_EQ(journal,
            (Journal{"digit i:7", "digit i:8", "digit i:9", "digit i:4", "digit i:5", "digit i:6",
                     "digit i:1", "digit i:2", "digit i:3", "digit i:0", "digit i:5"}));
  EXPECT_EQ(Show(zero), "s:not a digit");
}

TEST_F(DigitPad, TheKeysValueDoesNotCount) {
  // A receiver that consumes its value, and a key carrying data: the digit is the same each time.
  digits.consume = true;
  MakeString(container->KeySix->Data, "x");
  Click("6");
  Click("6");
  EXPECT_EQ(journal, (Journal{"digit i:6", "digit i:6"}));
}

TEST_F(DigitPad, ThePanelBetweenTheKeysFiresNothing) {
  EXPECT_TRUE(platform.Click(container->DigitPadPanel->Control()));
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace juv::testing
