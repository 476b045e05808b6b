// TOZGetData relays one data input to any number of readers: every ValData<k> reads ArgData into
// the reader's own record, so one source can be read from many places through a single link. It
// keeps no copy and converts nothing; with ArgData unlinked every reader gets null.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZGetData : public TObject {
 public:
  TPointLink ArgData;  // data input
  void ListPoints(TPointList& list) const override { list.Point("ArgData", ArgData); }

  // ValData<k>: every index behaves the same.
  void ValData(TData& data, std::uint16_t index);
};

}  // namespace juv
