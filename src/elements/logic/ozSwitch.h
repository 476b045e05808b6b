// TOZSwitch alternates between an on and an off value on every event, starting off. Both values
// are read on every event (ArgDataOn first), whichever way the switch goes; the event's own value
// is discarded, for the sender too.
//
// OutSwitch gets a copy of the value switched to; OutOn and OutOff then get the element's own
// current-value record, so a receiver there works on the switch's state, not on a copy.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZSwitch : public TObject {
 public:
  TData DataOn;  // taken on switching on when ArgDataOn is unlinked
  // Taken on switching off when ArgDataOff is unlinked; setting it also sets the current value.
  void SetDataOff(const TData& value);
  const TData& DataOff() const { return dataOff_; }

  TPointLink ArgDataOn;  // data inputs
  TPointLink ArgDataOff;
  TPointLink OutSwitch;  // event outputs
  TPointLink OutOn;
  TPointLink OutOff;
  void ListPoints(TPointList& list) const override {
    list.Point("ArgDataOn", ArgDataOn);
    list.Point("ArgDataOff", ArgDataOff);
    list.Point("OutSwitch", OutSwitch);
    list.Point("OutOn", OutOn);
    list.Point("OutOff", OutOff);
  }

  void InSwitch(TData& data, std::uint16_t index);

 private:
  TData dataOff_;
  TData value_;
  std::uint8_t state_ = 0;  // 0 off, 1 on
};

}  // namespace juv
