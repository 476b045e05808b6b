// Joins two strings: the first part from ArgStr1 / Str1, the second from ArgStr2 / Str2, and the
// event value fills whichever of the two comes first with neither a link nor a property.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZStrCat : public TObject {
 public:
  SharedString Str1;
  SharedString Str2;

  TPointLink ArgStr1;
  TPointLink ArgStr2;
  TPointLink OutStrCat;
  void ListPoints(TPointList& list) const override {
    list.Point("ArgStr1", ArgStr1);
    list.Point("ArgStr2", ArgStr2);
    list.Point("OutStrCat", OutStrCat);
  }

  void InStrCat(TData& data, std::uint16_t index);
};

}  // namespace juv
