/*
 * Reads both candidate values, flips the state, then stores and fires the chosen one.
 */
#include "elements/logic/ozSwitch.h"

namespace juv {

void TOZSwitch::SetDataOff(const TData& value) {
  dataOff_ = value;
  value_ = value;
}

void TOZSwitch::InSwitch(TData& data, std::uint16_t /*index*/) {
  // Nulling the event value first keeps unlinked inputs with null properties from picking it up.
  data.Kind = KindNull;
  TData on = PullValue(data, ArgDataOn, DataOn);
  TData off = PullValue(data, ArgDataOff, dataOff_);
  state_ = static_cast<std::uint8_t>(1 - state_);
  if (state_ == 1) {
    value_ = on;
    FireValue(OutSwitch, on);
    FireValue(OutOn, value_);
  } else {
    value_ = off;
    FireValue(OutSwitch, off);
    FireValue(OutOff, value_);
  }
}

}  // namespace juv
