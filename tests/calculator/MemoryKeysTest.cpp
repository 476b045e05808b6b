// The memory keys: M kept inside the container, X read through the import when a key needs it.
#include <cmath>
#include <memory>

#include "PanelFixture.h"
#include "calculator/MemoryKeys.h"

namespace juv::testing {
namespace {

struct MemoryKeys : PanelTest {
  TOZChildPanel Standing{form};
  std::unique_ptr<TMemoryKeys> container = BuildContainer<TMemoryKeys>(&Standing);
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
  EXPECT_EQ(Standing.ExitSlots(), 2u);
  EXPECT_EQ(Standing.ImportSlots(), 1u);
  EXPECT_EQ(Standing.Panel(), container->MemoryKeysPanel);

  TPanelControl* column = container->MemoryKeysPanel->PanelControl();
  EXPECT_EQ(Control("MemoryKeysPanel"), column);
  EXPECT_EQ(column->Parent(), form);
  ExpectLook(column, {"MemoryKeysPanel", 270, 60, 30, 115, 0x800000, "Arial", -11, 0, 0, ""});
  EXPECT_EQ(column->Bevel().Outer, 0);
  EXPECT_EQ(column->Bevel().Inner, 0);
  EXPECT_EQ(column->Bevel().Width, 1);
  EXPECT_EQ(column->Bevel().BorderWidth, 1);
  EXPECT_EQ(column->Margin(), 1);

  // From top to bottom MC, MS, MR, M-, M+; made in declaration order.
  const Look keys[] = {
      {"KeyMR", 0, 45, 30, 20, 0, "Arial", 16, 0, 0xFF0000, "MR"},
      {"KeyMC", 0, 0, 30, 15, 0, "Arial", 16, 0, 0x0000FF, "MC"},
      {"KeyMS", 0, 20, 30, 20, 0, "Arial", 16, 0, 0xFF0000, "MS"},
      {"KeyMMinus", 0, 70, 30, 15, 0, "Arial", 16, 0, 0xFF0000, "M-"},
      {"KeyMPlus", 0, 90, 30, 25, 0, "Arial", 16, 0, 0xFF0000, "M+"},
  };
  ASSERT_EQ(column->Children().size(), std::size(keys));
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    TControl* key = column->Children()[i];
    EXPECT_EQ(key->Kind(), TControlKind::Button);
    EXPECT_EQ(Control(keys[i].name.c_str()), key);
    EXPECT_EQ(Control(keys[i].text.c_str()), key);
    ExpectLook(key, keys[i]);
  }
}

TEST_F(MemoryKeys, KeysStoreRecallAndReport) {
  // At start M is the real 0.0; MR reads no X and reports nothing on exit 2.
  EXPECT_EQ(Press("MR"), Journal{"MR r:0"});

  x.value = Str("5");
  EXPECT_EQ(Press("MS"), (Journal{"x read null", "M s:5"}));  // X as it is
  EXPECT_EQ(Press("MR"), Journal{"MR s:5"});

  x.value = Str("3");
  EXPECT_EQ(Press("M+"), (Journal{"x read null", "M r:8"}));  // X + M
  EXPECT_EQ(Press("M-"), (Journal{"x read null", "M r:5"}));  // M - X, not X - M
  x.value = Str("53");
  EXPECT_EQ(Press("M+"), (Journal{"x read null", "M r:58"}));
  EXPECT_EQ(Press("MR"), Journal{"MR r:58"});

  EXPECT_EQ(Press("MC"), Journal{"M r:0"});
  EXPECT_EQ(Press("MR"), Journal{"MR r:0"});
  EXPECT_EQ(Press("M-"), (Journal{"x read null", "M r:-53"}));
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
  EXPECT_EQ(Press("M-"), (Journal{"x read null", "M r:0"}));
}

TEST_F(MemoryKeys, SumsBeyondTheRealRangeAreKeptAsTheyAre) {
  x.value = Real(1.5e308);
  Press("MS");
  Press("M+");  // 3e308 overflows
  ASSERT_EQ(stored.got.size(), 2u);
  EXPECT_EQ(stored.got[1].Kind, KindReal);
  EXPECT_TRUE(std::isinf(stored.got[1].RealValue));
  EXPECT_GT(stored.got[1].RealValue, 0.0);

  Press("MR");
  ASSERT_EQ(recalled.got.size(), 1u);
  EXPECT_TRUE(std::isinf(recalled.got[0].RealValue));

  x.value = Real(INFINITY);
  Press("M-");  // inf - inf
  ASSERT_EQ(stored.got.size(), 3u);
  EXPECT_TRUE(std::isnan(stored.got[2].RealValue));
  Press("M+");
  EXPECT_TRUE(std::isnan(stored.got[3].RealValue));

  EXPECT_EQ(Press("MC"), Journal{"M r:0"});
}

TEST_F(MemoryKeys, ThePanelBetweenTheKeysFiresNothing) {
  EXPECT_TRUE(platform.Click(container->MemoryKeysPanel->Control()));
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace juv::testing
