// Cuts Count characters out of a string from the 1-based Position on and fires what is left.
//
// Only the string may come with the event: position and count come from their inputs or their
// properties, 0 included. An empty string fires nothing; a cut outside the string, or of no
// characters, fires the string unchanged.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZDelete : public TObject {
 public:
  std::int32_t Position = 0;
  std::int32_t Count = 0;

  TPointLink ArgStr;
  TPointLink ArgPosition;
  TPointLink ArgCount;
  TPointLink OutResult;
  void ListPoints(TPointList& list) const override {
    list.Point("ArgStr", ArgStr);
    list.Point("ArgPosition", ArgPosition);
    list.Point("ArgCount", ArgCount);
    list.Point("OutResult", OutResult);
  }

  void InDelete(TData& data, std::uint16_t index);
};

}  // namespace juv
