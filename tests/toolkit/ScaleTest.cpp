// The scale of the desktop programs: where the factor comes from, and model pixels to screen
// pixels and back.
#include <gtest/gtest.h>

#include "toolkit/Scale.h"

namespace juv::testing {
namespace {

TEST(ScaleTest, TheFirstUsableSourceDecidesRoundedToAQuarterWithinOneToFour) {
  struct Case {
    TScaleSources sources;  // option, JUVCALC_SCALE, dpi, GDK_SCALE
    int quarters;
  };
  for (const Case& c : {
           Case{{"", "", "", ""}, 4},
           Case{{"", "", "96", ""}, 4},
           Case{{"", "", "120", ""}, 5},
           Case{{"", "", "144", ""}, 6},
           Case{{"", "", "168", ""}, 7},
           Case{{"", "", "192", ""}, 8},
           Case{{"", "", "100", ""}, 4},   // 1.04
           Case{{"", "", "108", ""}, 5},   // 1.125: halves round up
           Case{{"", "", "96.5", ""}, 4},  // a resource may carry a fraction
           Case{{"", "", "72", ""}, 4},    // below 1
           Case{{"", "", "480", ""}, 16},  // above 4
           Case{{"", "", "dpi", "2"}, 8},  // unreadable: passed over
           Case{{"", "", "0", "2"}, 8},    // not a resolution
           Case{{"", "", "-96", "2"}, 8},
           Case{{"", "", "192 ", "3"}, 12},  // the whole text must be the number
           Case{{"", "", "", "2"}, 8},
           Case{{"", "", "", "1.5"}, 6},
           Case{{"", "", "144", "3"}, 6},  // the desktop's dpi before GDK_SCALE
           Case{{"", "2.5", "144", "3"}, 10},
           Case{{"", "0.5", "", ""}, 4},
           Case{{"", "9", "", ""}, 16},
           Case{{"", "big", "144", ""}, 6},
           Case{{"", "nan", "", "inf"}, 4},
           Case{{"3", "2", "144", "2"}, 12},
           Case{{"1", "2", "192", "2"}, 4},  // the option at 1 is the scale of the model
       }) {
    const TScaleSources& s = c.sources;
    EXPECT_EQ(ResolveScale(s).Quarters(), c.quarters)
        << "option \"" << s.Option << "\", environment \"" << s.Environment << "\", dpi \"" << s.Dpi
        << "\", GDK_SCALE \"" << s.GdkScale << "\"";
  }
}

TEST(ScaleTest, TheOptionTakesANumberFromOneToFour) {
  struct Case {
    const char* text;
    int quarters;  // 0: refused
  };
  for (const Case& c : {
           Case{"1", 4},
           Case{"2", 8},
           Case{"4", 16},
           Case{"1.5", 6},
           Case{"1.3", 5},
           Case{"3.99", 16},
           Case{"0.99", 0},
           Case{"4.01", 0},
           Case{"0", 0},
           Case{"-2", 0},
           Case{"", 0},
           Case{"two", 0},
           Case{"2x", 0},
           Case{"1,5", 0},
           Case{"inf", 0},
       }) {
    const std::optional<TScale> scale = ParseScale(c.text);
    EXPECT_EQ(scale ? scale->Quarters() : 0, c.quarters) << '"' << c.text << '"';
  }
}

TEST(ScaleTest, EdgesAreScaledSoNeighboursStayNeighbours) {
  // Scale 1 is the identity; at 1.5 a one-pixel line takes two screen pixels or one, in turn.
  struct Case {
    int quarters;
    int model;
    int screen;
  };
  for (const Case& c : {Case{4, 0, 0}, Case{4, 319, 319}, Case{4, -7, -7}, Case{8, 319, 638},
                        Case{8, 284, 568}, Case{8, -3, -6}, Case{6, 1, 2}, Case{6, 2, 3},
                        Case{6, 3, 5}, Case{6, -1, -1}, Case{5, 4, 5}, Case{16, 5, 20}}) {
    EXPECT_EQ(TScale(c.quarters).Px(c.model), c.screen) << c.quarters << " " << c.model;
  }
  for (int quarters = TScale::kMinQuarters; quarters <= TScale::kMaxQuarters; ++quarters) {
    const TScale scale(quarters);
    for (int m = -50; m <= 50; ++m) {
      ASSERT_LT(scale.Px(m), scale.Px(m + 1)) << quarters << " " << m;
      ASSERT_EQ(scale.Model(scale.Px(m)), m) << quarters << " " << m;
    }
    for (int p = -50; p <= 50; ++p) {
      const int m = scale.Model(p);
      ASSERT_LE(scale.Px(m), p) << quarters << " " << p;
      ASSERT_LT(p, scale.Px(m + 1)) << quarters << " " << p;
    }
  }
  EXPECT_EQ(TScale(2).Quarters(), 4);
  EXPECT_EQ(TScale(20).Quarters(), 16);
}

}  // namespace
}  // namespace juv::testing
