// Measures a string (ArgStr, else the event value as text) and fires its length in characters.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZLength : public TObject {
 public:
  TPointLink ArgStr;
  TPointLink OutLength;
  void ListPoints(TPointList& list) const override {
    list.Point("ArgStr", ArgStr);
    list.Point("OutLength", OutLength);
  }

  void InLength(TData& data, std::uint16_t index);
};

}  // namespace juv
