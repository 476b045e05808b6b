/*
 * Tests radio buttons used as a pair on one form. The first one made starts checked and the second
 * does not. Setting the state in code touches one box alone, while a user's click also clears the
 * other box.
 */
#include <gtest/gtest.h>

#include "elements/visual/ozRadioButton.h"
#include "support/HeadlessFixture.h"
#include "support/Recorder.h"

namespace juv::testing {
namespace {

class RadioTest : public HeadlessFormTest {
 protected:
  // Reads the state through the element's value output, 1 for checked and 0 for unchecked, and
  // insists on an integer.
  static std::int32_t Read(TOZRadioButton& radio) {
    TData value;
    radio.ValChecked(value, 0);
    EXPECT_EQ(value.Kind, KindInteger);
    return value.IntValue;
  }
};

TEST_F(RadioTest, IsANotifyingRadioBoxInItsOwnGroup) {
  TOZRadioButton r(form);
  const TControl* c = r.Control();
  EXPECT_EQ(c->Kind(), TControlKind::RadioBox);
  EXPECT_EQ(c->Text(), "RadioButton");
  EXPECT_TRUE(c->Style() & ButtonRadio);
  EXPECT_TRUE(c->Style() & ButtonNotify);
  EXPECT_TRUE(c->Style() & StyleGroup);
  EXPECT_TRUE(c->TabStop());
}

TEST_F(RadioTest, TheFirstStartsCheckedAndTheSetterChangesOnlyItsOwnBox) {
  TOZRadioButton r(form), g(form);
  r.SetCaption("R");
  g.SetCaption("G");
  EXPECT_EQ(Read(r), 1);
  EXPECT_EQ(Read(g), 0);
  r.SetChecked(0);  // 0 checks
  g.SetChecked(1);  // anything else unchecks
  EXPECT_EQ(Read(r), 1);
  EXPECT_EQ(Read(g), 0);
  r.SetChecked(1);
  EXPECT_EQ(Read(r), 0);
  EXPECT_EQ(Read(g), 0);  // both off until the user clicks one
}

// Only the second button's output is linked, so the single entry can come from no other source.
TEST_F(RadioTest, ClickingTheUncheckedBoxSwapsThePairAndFiresItsClick) {
  TOZRadioButton r(form), g(form);
  r.Init();
  g.Init();
  Receiver clicks;
  g.OutClick = clicks.Link();
  ASSERT_TRUE(platform.Click(g.Control()));
  EXPECT_EQ(Read(r), 0);
  EXPECT_EQ(Read(g), 1);
  ASSERT_EQ(clicks.got.size(), 1u);
  EXPECT_EQ(clicks.got[0].Kind, KindNull);
}

}  // namespace
}  // namespace juv::testing
