// Backspace, driven through its standing element with X offered on the import: the key takes
// the last character off X's text.
#include <gtest/gtest.h>

#include <utility>

#include "calculator/blocks/Backspace.h"
#include "calculator/blocks/BlockFixture.h"

namespace juv::testing {
namespace {

struct BackspaceBlock : XKeyTest<TBackspace> {
  Receiver& newX = Exit(TBackspace::ExitNewX, "X");
};

TEST_F(BackspaceBlock, RemovesTheLastCharacter) {
  const std::pair<TData, Journal> cases[] = {
      {Str("123"), {"X s:12"}},
      {Str("12."), {"X s:12"}},
      {Str("12.5"), {"X s:12."}},
      {Real(2.5), {"X s:2."}},
      {Int(-42), {"X s:-4"}},
      {Str("-5"), {"X s:-"}},  // works on characters: the sign is one of them
      {Str("5"), {"X i:0"}},   // the last character leaves zero behind
      {Int(0), {"X i:0"}},
      {Str(""), {}},  // nothing to remove: no new X
      {Null(), {}},
  };
  for (const auto& [xValue, expected] : cases) EXPECT_EQ(Press(xValue), expected) << Show(xValue);
}

TEST_F(BackspaceBlock, ThreeBackspacesAfterThreeDigitsLeaveZero) {
  TData xValue = Str("123");
  for (const char* expected : {"X s:12", "X s:1", "X i:0"}) {
    EXPECT_EQ(Press(xValue), Journal{expected});
    xValue = newX.got.back();
  }
}

}  // namespace
}  // namespace juv::testing
