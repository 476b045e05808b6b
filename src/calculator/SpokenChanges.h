// What a sighted user sees change beside the display, told to a screen reader: M's new value
// after MS, M+, M- and MC, and the angle mode after R or G (a click, or F4 and F3). The
// display's results announce themselves: its control announces every text. A kept M or angle
// mode restored at start is no news and says nothing.
//
// It taps the network (NetworkTaps.h) and changes nothing in it: each announcement is made
// after the network has shown the change, by the control that shows it, so a backend that
// tells the change by that control (the M panel's value, the radio button's state) tells the
// new one.
#pragma once

#include "calculator/MainNetwork.h"
#include "calculator/NetworkTaps.h"

namespace juv {

class TSpokenChanges {
 public:
  // The network must stay until this goes.
  explicit TSpokenChanges(TMainNetwork& network);

 private:
  TNetworkTaps taps_;
};

}  // namespace juv
