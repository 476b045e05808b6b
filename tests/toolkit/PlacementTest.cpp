// Where a window opens beside another: right, left, below, made smaller, and over it only
// where nothing else is left; always on the work area.
#include <gtest/gtest.h>

#include <ostream>

#include "toolkit/Placement.h"

namespace juv {

// For gtest's messages, found by argument-dependent lookup.
inline void PrintTo(const TPaintRect& r, std::ostream* out) {
  *out << r.Left << "," << r.Top << " - " << r.Right << "," << r.Bottom;
}

namespace testing {
namespace {

TEST(PlacementTest, BesideTheOtherWindowOnTheFirstSideWithRoom) {
  struct TCase {
    const char* what;
    TPaintRect other;  // the calculator
    TSize wanted;
    TPaintRect area;
    TBeside side;
    TPaintRect rect;
  };
  const TSize least{126, 115};
  const TPaintRect screen{0, 0, 1280, 1024};
  // The calculator's outer sizes at scale 1 (325 x 309) and 2 (644 x 574), the history window's
  // (248 x 309, 488 x 574).
  const TCase cases[] = {
      {"scale 1, room on the right",
       {287, 68, 612, 377},
       {248, 309},
       screen,
       TBeside::Right,
       {612, 68, 860, 377}},
      {"right edge of the screen",
       {1000, 68, 1280, 377},
       {248, 309},
       screen,
       TBeside::Left,
       {752, 68, 1000, 377}},
      {"wide calculator, room below",
       {100, 100, 1200, 400},
       {248, 309},
       screen,
       TBeside::Below,
       {100, 400, 348, 709}},
      {"below, kept on the screen at the right",
       {1000, 0, 1280, 300},
       {1100, 309},
       screen,
       TBeside::Below,
       {180, 300, 1280, 609}},
      {"tops level unless that leaves the screen",
       {600, 900, 900, 1000},
       {248, 309},
       screen,
       TBeside::Right,
       {900, 715, 1148, 1024}},
      {"a task bar's work area",
       {287, 0, 612, 309},
       {248, 309},
       {0, 30, 1280, 1024},
       TBeside::Right,
       {612, 30, 860, 339}},
      // Scale 2 on 1280 x 1024: no side has room for all of it; the right keeps the most.
      {"scale 2, made narrower on the right",
       {287, 68, 931, 642},
       {488, 574},
       screen,
       TBeside::Right,
       {931, 68, 1280, 642}},
      {"made lower below",
       {0, 0, 1280, 600},
       {488, 574},
       screen,
       TBeside::Below,
       {0, 600, 488, 1024}},
      {"made narrower on the left, which keeps more",
       {400, 68, 1100, 642},
       {488, 574},
       screen,
       TBeside::Left,
       {0, 68, 400, 642}},
      {"no room anywhere: over it, on the screen",
       {20, 20, 1260, 1000},
       {488, 574},
       screen,
       TBeside::Over,
       {792, 20, 1280, 594}},
      {"larger than the screen",
       {0, 0, 100, 100},
       {2000, 2000},
       {0, 0, 800, 600},
       TBeside::Right,
       {100, 0, 800, 600}},
  };
  for (const TCase& c : cases) {
    const TPlacement p = PlaceBeside(c.other, c.wanted, least, c.area);
    EXPECT_EQ(p.Side, c.side) << c.what;
    EXPECT_EQ(p.Rect, c.rect) << c.what;
    // Never off the work area, and never over the other window unless it says so.
    EXPECT_GE(p.Rect.Left, c.area.Left) << c.what;
    EXPECT_GE(p.Rect.Top, c.area.Top) << c.what;
    EXPECT_LE(p.Rect.Right, c.area.Right) << c.what;
    EXPECT_LE(p.Rect.Bottom, c.area.Bottom) << c.what;
    const bool crosses = p.Rect.Left < c.other.Right && c.other.Left < p.Rect.Right &&
                         p.Rect.Top < c.other.Bottom && c.other.Top < p.Rect.Bottom;
    EXPECT_EQ(crosses, p.Side == TBeside::Over) << c.what;
  }
}

}  // namespace
}  // namespace testing
}  // namespace juv
