// UnaryOps (with its nested SqrtEval), driven through its standing element: the keys "/-/",
// "x^2" and "Sqrt" act on the X offered on the import.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/UnaryOps.h"

namespace juv::testing {
namespace {

enum Key : std::uint16_t {
  Sign = TUnaryOps::EntrySign,
  Square = TUnaryOps::EntrySquare,
  Root = TUnaryOps::EntrySqrt
};

struct UnaryOpsBlock : XKeyTest<TUnaryOps> {
  Receiver& result = Exit(TUnaryOps::ExitResult, "result");
  Receiver& done = Exit(TUnaryOps::ExitStartNumber, "done");
  Receiver& error = Exit(TUnaryOps::ExitError, "error");

  void SetUp() override {
    result.consume = true;  // X's store must not empty what exit 2 gets
  }
  // Each press counts its own reads of X.
  Journal Press(Key key, TData xValue, TData click = Null()) {
    reads.clear();
    return XKeyTest::Press(key, xValue, click);
  }
};

TEST_F(UnaryOpsBlock, EachKeyGivesItsRealResult) {
  struct Case {
    Key key;
    TData x;
    Journal expected;
  };
  const Case cases[] = {
      // The sign change leaves the entry mode alone: no exit 2.
      {Sign, Str("12"), {"result r:-12"}},
      {Sign, Real(-2.5), {"result r:2.5"}},
      {Sign, Int(7), {"result r:-7"}},
      {Sign, Str("0."), {"result r:0"}},
      {Square, Str("1.5"), {"result r:2.25", "done r:2.25"}},
      {Square, Int(-3), {"result r:9", "done r:9"}},
      {Square, Str("0"), {"result r:0", "done r:0"}},
      {Root, Str("16"), {"result r:4", "done r:4"}},
      {Root, Real(0.25), {"result r:0.5", "done r:0.5"}},
      {Root, Str("0"), {"result r:0", "done r:0"}},
      {Root, Str("-4"), {"error i:1"}},
      {Root, Null(), {"error i:1"}},  // no X to read
  };
  for (const Case& c : cases)
    EXPECT_EQ(Press(c.key, c.x), c.expected) << "key " << c.key << ", X " << Show(c.x);
  for (const TData& r : result.got) EXPECT_EQ(r.Kind, KindReal);
}

TEST_F(UnaryOpsBlock, TheKeysOwnValueIsNeverAnOperand) {
  EXPECT_EQ(Press(Sign, Str("3"), Int(5)), Journal{"result r:-3"});
  EXPECT_EQ(Press(Square, Str("3"), Int(5)), (Journal{"result r:9", "done r:9"}));
  EXPECT_EQ(Press(Root, Str("9"), Int(5)), (Journal{"result r:3", "done r:3"}));
  EXPECT_EQ(Press(Root, Str("9"), Str("-1")), (Journal{"result r:3", "done r:3"}));
}

TEST_F(UnaryOpsBlock, ReadsXOnceForTheSignAndTheRootAndTwiceForTheSquare) {
  Press(Sign, Str("2"));
  EXPECT_EQ(reads.size(), 1u);
  Press(Square, Str("2"));
  EXPECT_EQ(reads.size(), 2u);
  Press(Root, Str("2"));
  EXPECT_EQ(reads.size(), 1u);
  EXPECT_EQ(result.got.back().RealValue, std::sqrt(2.0));
}

TEST_F(UnaryOpsBlock, AFailedRootLeavesTheNextRootWorking) {
  EXPECT_EQ(Press(Root, Str("-1")), Journal{"error i:1"});
  EXPECT_EQ(Press(Root, Str("2.25")), (Journal{"result r:1.5", "done r:1.5"}));
  EXPECT_EQ(Press(Root, Str("-9")), Journal{"error i:1"});
}

// Nothing here limits a result: a square beyond the reals leaves as infinity for the range check
// to stop, and nothing fails or stops.
TEST_F(UnaryOpsBlock, ASquareBeyondTheRealsLeavesAsInfinity) {
  Press(Square, Real(1e200));
  ASSERT_EQ(result.got.size(), 1u);
  EXPECT_EQ(result.got.back().RealValue, std::numeric_limits<double>::infinity());
  EXPECT_EQ(done.got.size(), 1u);
}

}  // namespace
}  // namespace juv::testing
