// Rows of looks reach their controls by the element's name, whatever order the rows and the
// elements are in, and a row that names no control stops the wiring.
#include <gtest/gtest.h>

#include <stdexcept>

#include "calculator/Look.h"
#include "core/ElementList.h"
#include "elements/logic/ozHub.h"
#include "support/HeadlessFixture.h"

namespace juv::testing {
namespace {

using LookTest = HeadlessFormTest;

TEST_F(LookTest, EachRowReachesTheElementOfItsRoleName) {
  TElementList elements;
  auto* plus = elements.Create<TOZButton>("KeyPlus", form);
  auto* minus = elements.Create<TOZButton>("KeyMinus", form);
  auto* shown = elements.Create<TOZLabel>("Shown", form);
  // The rows in another order than the elements were made in.
  const TLook rows[] = {
      {.Role = "Shown", .Name = "Result", .Bounds = {1, 2, 30, 10}, .Caption = "0."},
      {.Role = "KeyMinus", .Name = "Subtract", .Bounds = {40, 0}, .Caption = "-"},
      {.Role = "KeyPlus",
       .Name = "Add",
       .Bounds = {70, 0},
       .Caption = "+",
       .Shortcut = {'P', MkControl}},
  };
  ApplyLooks(elements, rows);
  EXPECT_EQ(plus->Control()->Text(), "+");
  EXPECT_EQ(plus->Control()->Left(), 70);
  EXPECT_EQ(plus->Control()->AccessibleName(), "Add");
  EXPECT_EQ(plus->Control()->AccessibleDescription(), "Add [Ctrl+P]");
  EXPECT_EQ(plus->Control()->Tooltip()->Text(), "Add [Ctrl+P]");
  EXPECT_EQ(minus->Control()->AccessibleDescription(), "Subtract");
  EXPECT_EQ(minus->Control()->Text(), "-");
  EXPECT_EQ(minus->Control()->RoleName(), "KeyMinus");
  EXPECT_EQ(shown->Control()->Text(), "0.");
  EXPECT_EQ(shown->Control()->AccessibleDescription(), "");
  EXPECT_EQ(shown->Control()->Tooltip(), nullptr);
}

TEST_F(LookTest, ARowWithoutItsControlStopsTheWiring) {
  TElementList elements;
  elements.Create<TOZButton>("KeyPlus", form);
  elements.Create<TOZHub>("Hub");
  const TLook missing[] = {{.Role = "KeyMinus", .Bounds = {0, 0}}};
  EXPECT_THROW(ApplyLooks(elements, missing), std::logic_error);
  const TLook notAControl[] = {{.Role = "Hub", .Bounds = {0, 0}}};
  EXPECT_THROW(ApplyLooks(elements, notAControl), std::logic_error);
}

}  // namespace
}  // namespace juv::testing
