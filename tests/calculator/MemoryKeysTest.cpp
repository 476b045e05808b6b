// The memory keys: M kept inside the container, X read through the import when a key needs it.
#include <cmath>
#include <memory>
#include <vector>

#include "PanelFixture.h"
#include "calculator/MemoryKeys.h"
#include "support/Recorder.h"

namespace juv::testing {
namespace {

struct MemoryKeys : PanelOf<TMemoryKeys> {
  Journal journal;
  Receiver recalled{journal, "MR"};
  Receiver stored{journal, "M"};
  Source x{journal, "x"};

  void SetUp() override {
    Standing.ArgImport(1) = x.Link();
    Standing.OutExit(1) = recalled.Link();
    Standing.OutExit(2) = stored.Link();
  }
  // Clicks the key and returns what it caused.
  Journal Press(const char* key) {
    journal.clear();
    Click(key);
    return journal;
  }
};

TEST_F(MemoryKeys, PanelAndKeysFormOneColumn) {
  ExpectPlaced(Standing, *container, 2, 1);
  TPanelControl* column = container->MemoryKeysPanel->PanelControl();
  ExpectKeysLaidOut(platform, column);
  EXPECT_EQ(ReadingOrder(column), "MC MS MR M- M+");
  for (const TControl* key : column->Children()) {
    EXPECT_EQ(key->Left(), 0) << Name(key);
    EXPECT_EQ(key->Width(), column->Width()) << Name(key);
  }

  // Made in declaration order, which is the order Tab visits them in.
  const std::vector<TControl*> keys = {
      container->KeyMR->Control(),     container->KeyMC->Control(),    container->KeyMS->Control(),
      container->KeyMMinus->Control(), container->KeyMPlus->Control(),
  };
  EXPECT_EQ(column->Children(), keys);
}

TEST_F(MemoryKeys, KeysStoreRecallAndReport) {
  // At start M is the real 0.0; MR reads no X and reports nothing on exit 2.
  EXPECT_EQ(Press("MR"), Journal{"MR r:0"});

  // A key that writes M reads X for its value, then twice more to check that X is finite.
  const auto writes = [](const char* m) {
    return Journal{"x read null", "x read null", "x read null", m};
  };
  x.value = Str("5");
  EXPECT_EQ(Press("MS"), writes("M s:5"));  // X as it is
  EXPECT_EQ(Press("MR"), Journal{"MR s:5"});

  x.value = Str("3");
  EXPECT_EQ(Press("M+"), writes("M r:8"));  // X + M
  EXPECT_EQ(Press("M-"), writes("M r:5"));  // M - X, not X - M
  x.value = Str("53");
  EXPECT_EQ(Press("M+"), writes("M r:58"));
  EXPECT_EQ(Press("MR"), Journal{"MR r:58"});

  EXPECT_EQ(Press("MC"), Journal{"M r:0"});
  EXPECT_EQ(Press("MR"), Journal{"MR r:0"});
  EXPECT_EQ(Press("M-"), writes("M r:-53"));
}

TEST_F(MemoryKeys, ReceiversThatConsumeTheirValueLeaveMAlone) {
  recalled.consume = stored.consume = true;
  x.value = Real(2.5);
  Press("MS");
  Press("MR");
  Press("M+");
  EXPECT_EQ(Press("MR"), Journal{"MR r:5"});
}

TEST_F(MemoryKeys, AnXWithoutANumberCountsAsZero) {
  Standing.ArgImport(1) = TPointLink();  // an unlinked import reads null
  EXPECT_EQ(Press("MS"), Journal{"M null"});
  EXPECT_EQ(Press("M+"), Journal{"M r:0"});
  x.value = Str("abc");
  Standing.ArgImport(1) = x.Link();
  EXPECT_EQ(Press("M-"), (Journal{"x read null", "x read null", "x read null", "M r:0"}));
}

TEST_F(MemoryKeys, SumsBeyondTheRealRangeAreKeptAsTheyAre) {
  x.value = Real(1.5e308);
  Press("MS");
  Press("M+");  // 3e308 overflows, though X itself is finite
  ASSERT_EQ(stored.got.size(), 2u);
  EXPECT_EQ(stored.got[1].Kind, KindReal);
  EXPECT_TRUE(std::isinf(stored.got[1].RealValue));
  EXPECT_GT(stored.got[1].RealValue, 0.0);

  Press("MR");
  ASSERT_EQ(recalled.got.size(), 1u);
  EXPECT_TRUE(std::isinf(recalled.got[0].RealValue));
}

TEST_F(MemoryKeys, AnXThatIsNoFiniteNumberLeavesMAsItWas) {
  x.value = Str("42");
  Press("MS");
  const TData noNumbers[] = {Real(INFINITY), Real(-INFINITY), Real(NAN),  Str("INF"),
                             Str("-INF"),    Str("NAN"),      Str("INF.")};
  for (const TData& value : noNumbers) {
    x.value = value;
    for (const char* key : {"MS", "M+", "M-"}) {
      // X is read, and M neither changes nor reports.
      EXPECT_EQ(Press(key), (Journal{"x read null", "x read null", "x read null"}))
          << key << " " << Show(value);
      EXPECT_EQ(Press("MR"), Journal{"MR s:42"}) << key << " " << Show(value);
    }
  }
  x.value = Real(1e300);  // finite, though beyond what the display shows
  Press("MS");
  ASSERT_FALSE(stored.got.empty());
  EXPECT_EQ(stored.got.back().RealValue, 1e300);
  EXPECT_EQ(Press("MR"), Journal{"MR " + Show(Real(1e300))});
}

TEST_F(MemoryKeys, ThePanelBetweenTheKeysFiresNothing) {
  EXPECT_TRUE(platform.Click(container->MemoryKeysPanel->Control()));
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace juv::testing
