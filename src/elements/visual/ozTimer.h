// TOZTimer: fires OutTimer at a fixed period, for ever or for AutoStop ticks after InStart. It
// has no window and is no TOZWin. The calculator uses a free-running one-second timer for the
// clock and one-shot 60 ms timers (AutoStop 1) to run a step of the network just after the
// current message. A timer with an AutoStop is a step timer of the toolkit: an input that
// arrives before its ticks are used up has them delivered first (TPlatform::InputBegins).
//
// The toolkit timer behind it is made by the constructor (1000 ms, stopped) on the installed
// platform. Releasing the element stops the timer.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"
#include "toolkit/Control.h"

namespace juv {

class TOZTimer : public TObject {
 public:
  TOZTimer();
  ~TOZTimer() override;

  TPointLink OutTimer;  // null, at every tick
  TPointLink OutStop;   // null, after the tick that used up AutoStop
  void ListPoints(TPointList& list) const override {
    list.Point("OutTimer", OutTimer);
    list.Point("OutStop", OutStop);
  }

  // A changed interval restarts a running timer, so the new period counts from now.
  void SetInterval(std::uint32_t milliseconds);
  // Non-zero starts, 0 stops; the state the timer already has changes nothing.
  void SetEnabled(std::uint8_t enabled);
  // Ticks after InStart; 0: no limit. Sets the remaining count too.
  void SetAutoStop(std::int32_t ticks);
  std::int32_t AutoStop() const { return autoStop_; }
  std::int32_t Remaining() const { return remaining_; }

  // Restarts the count and starts the timer; a running timer keeps its current period.
  void InStart(TData& data, std::uint16_t index);

  TWindowTimer* Timer() const { return timer_; }

 private:
  void Tick();

  TWindowTimer* timer_;
  std::int32_t autoStop_ = 0;
  std::int32_t remaining_ = 0;
};

}  // namespace juv
