// The comparison the condition element routes by, kept apart so that any element can compare
// values the same way.
#pragma once

#include <cstdint>

#include "core/Share.h"

namespace juv {

// Comparison codes, always read as A compared with B.
enum TCompareType : std::uint8_t {
  CompareEqual = 0,
  CompareLess = 1,
  CompareGreater = 2,
  CompareLessOrEqual = 3,
  CompareGreaterOrEqual = 4,
  CompareNotEqual = 5,
};

// Compares A with B in the kind of A; B is converted to it. Integers and reals compare by value.
// Texts test equality byte by byte but order by LENGTH only, so "abc" is greater than "zz".
// A of any other kind (null included), or a type outside 0 ... 5, gives false.
bool Compare(const TData& a, const TData& b, std::uint8_t type);

}  // namespace juv
