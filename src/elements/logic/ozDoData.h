// TOZDoData turns an event into a value: each trigger sends the value read from ArgData, or the
// configured Data when ArgData is unlinked. The value that came with the trigger is never used,
// and nothing is converted.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZDoData : public TObject {
 public:
  TData Data;          // sent when ArgData is unlinked; handed to the source first when linked
  TPointLink ArgData;  // data input
  TPointLink OutData;  // event output
  void ListPoints(TPointList& list) const override {
    list.Point("ArgData", ArgData);
    list.Point("OutData", OutData);
  }

  void InDoData(TData& data, std::uint16_t index);
};

}  // namespace juv
