// FormulaCheck, driven through its standing element: the entry field's text is told apart as
// empty or a formula, and leaves unchanged.
#include <gtest/gtest.h>

#include <utility>

#include "calculator/blocks/BlockFixture.h"
#include "calculator/blocks/FormulaCheck.h"

namespace juv::testing {
namespace {

using FormulaCheckBlock = BlockTest<TFormulaCheck>;

TEST_F(FormulaCheckBlock, TellsAnEmptyTextFromAFormula) {
  Exit(TFormulaCheck::ExitEmpty, "empty");
  Exit(TFormulaCheck::ExitFormula, "formula");
  const std::pair<TData, const char*> cases[] = {
      {Str(""), "empty s:"},     {Str("2+3"), "formula s:2+3"},
      {Str(" "), "formula s: "},  // blanks are text too
      {Str("0"), "formula s:0"}, {Str(""), "empty s:"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Enter(TFormulaCheck::EntryText, text), Journal{expected}) << Show(text);
  }
}

}  // namespace
}  // namespace juv::testing
