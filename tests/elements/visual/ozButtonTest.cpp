/*
 * Checks that a push button has its control as soon as it is constructed and that a click sends
 * out its Data, or null when Data was not set. The tests place the button on the fixture's form,
 * and those that click call Init first and let the headless platform act as the user.
 */
#include <gtest/gtest.h>

#include "elements/visual/ozButton.h"
#include "support/HeadlessFixture.h"
#include "support/Recorder.h"

namespace juv::testing {
namespace {

using ButtonTest = HeadlessFormTest;

TEST_F(ButtonTest, IsAPushButtonMadeAtOnceAsATabStop) {
  TOZButton key(form);
  ASSERT_NE(key.Control(), nullptr);
  EXPECT_EQ(key.Control()->Kind(), TControlKind::Button);
  EXPECT_EQ(key.Control()->Parent(), form);
  EXPECT_EQ(key.Control()->Text(), "Push");
  EXPECT_TRUE(key.Control()->TabStop());
  key.SetCaption("x^2");
  EXPECT_EQ(platform.Find("x^2"), key.Control());
}

TEST_F(ButtonTest, EveryClickFiresAFreshCopyOfData) {
  TOZButton key(form);
  key.Init();
  MakeInteger(key.Data, -1);
  Receiver consumer;
  // A consuming receiver would empty Data if the button sent Data itself, and the second click
  // could then no longer deliver -1.
  consumer.consume = true;
  key.OutClick = consumer.Link();
  platform.Click(key.Control());
  platform.Click(key.Control());
  ASSERT_EQ(consumer.got.size(), 2u);
  EXPECT_EQ(consumer.got[1].Kind, KindInteger);
  EXPECT_EQ(consumer.got[1].IntValue, -1);
  EXPECT_EQ(key.Data.Kind, KindInteger);
}

TEST_F(ButtonTest, DataNeverSetFiresNullAndAnUnlinkedKeyDoesNothing) {
  TOZButton key(form);
  key.Init();
  EXPECT_TRUE(platform.Click(key.Control()));  // unlinked: nothing to observe, nothing breaks
  Receiver clicks;
  key.OutClick = clicks.Link();
  platform.Click(key.Control());
  ASSERT_EQ(clicks.got.size(), 1u);
  EXPECT_EQ(clicks.got[0].Kind, KindNull);
}

}  // namespace
}  // namespace juv::testing
