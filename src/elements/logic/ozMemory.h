// TOZMemory is a storage cell: it keeps the last value it was given, passes every store and every
// clear on through OutData, and can be read at any time through ValValue. Values of any kind are
// kept as they are; nothing is converted.
//
// InValue passes on the sender's own record, not the stored copy, so a receiver that consumes it
// cannot empty the cell.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZMemory : public TObject {
 public:
  // Sets the value InClear restores and, at once, the current value.
  void SetDefault(const TData& value);
  const TData& Default() const { return default_; }

  TPointLink OutData;  // event output
  void ListPoints(TPointList& list) const override { list.Point("OutData", OutData); }

  void InValue(TData& data, std::uint16_t index);
  void InClear(TData& data, std::uint16_t index);
  void ValValue(TData& data, std::uint16_t index);

 private:
  TData default_;
  TData value_;
};

}  // namespace juv
