/*
 * Picks the conversion of B by the kind of A, then leaves the choice of operator to one shared
 * template, which serves integers, reals and text sizes alike.
 */
#include "elements/logic/If_arg.h"

#include <cstddef>

namespace juv {

namespace {
template <class T>
bool Ordered(const T& a, const T& b, std::uint8_t type) {
  switch (type) {
    case CompareEqual:
      return a == b;
    case CompareLess:
      return a < b;
    case CompareGreater:
      return a > b;
    case CompareLessOrEqual:
      return a <= b;
    case CompareGreaterOrEqual:
      return a >= b;
    case CompareNotEqual:
      return a != b;
    default:
      return false;
  }
}
}  // namespace

bool Compare(const TData& a, const TData& b, std::uint8_t type) {
  switch (a.Kind) {
    case KindInteger:
      return Ordered(a.IntValue, AsInteger(b), type);
    case KindReal:
      return Ordered(a.RealValue, AsReal(b), type);
    case KindString: {
      const SharedString text = AsText(b);
      // Equality is settled on the text itself, because Ordered below sees only the sizes and
      // would call "abc" and "xyz" equal, both being 3.
      if (type == CompareEqual) return a.StrValue.view() == text.view();
      if (type == CompareNotEqual) return a.StrValue.view() != text.view();
      return Ordered(a.StrValue.size(), text.size(), type);
    }
    default:
      return false;
  }
}

}  // namespace juv
