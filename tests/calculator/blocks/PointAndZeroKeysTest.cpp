// PointAndZeroKeys (the keys ",", "00", "000", each through its nested container), driven
// through its standing element as the main network's PointZeros, with X offered on the import.
#include <gtest/gtest.h>

#include <string>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/PointAndZeroKeys.h"

namespace juv::testing {
namespace {

enum Key : std::uint16_t {
  Point = TPointAndZeroKeys::EntryPoint,
  DoubleZero = TPointAndZeroKeys::EntryDoubleZero,
  TripleZero = TPointAndZeroKeys::EntryTripleZero
};

struct PointAndZeroKeysBlock : XKeyTest<TPointAndZeroKeys> {
  Receiver& newX = Exit(TPointAndZeroKeys::ExitNewX, "X");
};

TEST_F(PointAndZeroKeysBlock, EachKeyEditsX) {
  struct Case {
    Key key;
    TData x;
    const char* expected;
  };
  const Case cases[] = {
      {Point, Str("0"), "X s:0."},
      {Point, Int(0), "X s:0."},
      {Point, Real(0.0), "X s:0."},
      {Point, Str("12"), "X s:12."},
      {Point, Int(7), "X s:7."},
      {Point, Str("-3"), "X s:-3."},
      {Point, Str("12.5"), "X s:12.5"},  // already has a point: X as it is ...
      {Point, Real(12.5), "X r:12.5"},   // ... kind included
      {Point, Str("0."), "X s:0."},
      {DoubleZero, Str("0"), "X i:0"},
      {DoubleZero, Int(0), "X i:0"},
      {DoubleZero, Str("15"), "X s:1500"},
      {DoubleZero, Str("2."), "X s:2.00"},
      {DoubleZero, Real(2.5), "X s:2.500"},
      {TripleZero, Str("0"), "X i:0"},
      {TripleZero, Str("2."), "X s:2.000"},
      {TripleZero, Str("15"), "X s:15000"},
      {TripleZero, Str("0.0"), "X s:0.0000"},  // only exactly "0" counts as zero text
  };
  for (const Case& c : cases)
    EXPECT_EQ(Press(c.key, c.x), Journal{c.expected}) << "key " << c.key << ", X " << Show(c.x);
}

TEST_F(PointAndZeroKeysBlock, EverySearchForThePointStartsAtTheFirstCharacter) {
  // The first search finds the point at position 4; a search continuing from there would miss
  // the point of "1.5" and append a second one.
  EXPECT_EQ(Press(Point, Str("123.5")), Journal{"X s:123.5"});
  EXPECT_EQ(Press(Point, Str("1.5")), Journal{"X s:1.5"});
  EXPECT_EQ(Press(Point, Str("1")), Journal{"X s:1."});
  EXPECT_EQ(Press(Point, Str("1.")), Journal{"X s:1."});
}

}  // namespace
}  // namespace juv::testing
