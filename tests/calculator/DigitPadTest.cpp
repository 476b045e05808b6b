// The digit keypad: nine keys on a panel that fire their digit, and the entry that stands for 0.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "calculator/DigitPad.h"
#include "support/Recorder.h"

namespace juv::testing {
namespace {

struct DigitPad : PanelOf<TDigitPad> {
  Journal journal;
  Receiver digits{journal, "digit"};

  void SetUp() override { Standing.OutExit(1) = digits.Link(); }
};

TEST_F(DigitPad, NineKeysInThreeRowsOnThePanel) {
  ExpectPlaced(Standing, *container, 1, 0);
  TPanelControl* pad = container->DigitPadPanel->PanelControl();
  ExpectKeysLaidOut(platform, pad);
  EXPECT_EQ(ReadingOrder(pad), "1 2 3 4 5 6 7 8 9");

  // Made in declaration order, which is the order Tab visits them in.
  const TOZButton* const keys[] = {
      container->KeyEight, container->KeySeven, container->KeyOne,
      container->KeyTwo,   container->KeyThree, container->KeyFive,
      container->KeySix,   container->KeyFour,  container->KeyNine,
  };
  ASSERT_EQ(pad->Children().size(), std::size(keys));
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    TControl* key = pad->Children()[i];
    EXPECT_EQ(key, keys[i]->Control());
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
