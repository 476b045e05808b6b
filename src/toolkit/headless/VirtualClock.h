// The headless backend's time: a virtual clock in milliseconds that only Advance moves. Advance
// delivers every timer tick that falls due, in time order; ticks due at the same instant go in the
// order their timers were started. A handler that itself advances the clock (as if it ran long)
// only moves it: the ticks that fall due meanwhile arrive once it has returned, one per timer
// however many periods passed. The local time follows the clock from a settable starting point,
// 2026-12-14 09:05:00.000 (a Monday) unless told otherwise.
//
// Constructing it installs it as the local time source (GetLocalTime); destroying it undoes
// that. One at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/LocalTime.h"

namespace juv {

class TVirtualClock {
 public:
  TVirtualClock();
  ~TVirtualClock();
  TVirtualClock(const TVirtualClock&) = delete;
  TVirtualClock& operator=(const TVirtualClock&) = delete;

  std::int64_t Now() const { return now_; }
  void Advance(std::int64_t milliseconds);
  // The local time now; it moves on with the clock.
  void SetLocalTime(const TSystemTime& time);
  TSystemTime LocalTime() const;
  // When a running timer ticks next; -1 when it is stopped.
  std::int64_t DueTime(const TWindowTimer* timer) const;

  void TimerStarted(TWindowTimer* timer);
  void TimerStopped(TWindowTimer* timer);
  void TimerDestroyed(TWindowTimer* timer);

  // Runs one user action as one message: a nested Advance inside only moves the clock.
  template <class F>
  void AsMessage(F&& action) {
    ++dispatchDepth_;
    action();
    --dispatchDepth_;
  }

 private:
  struct TTimerState {
    TWindowTimer* Timer;
    std::int64_t Due;
    std::uint64_t StartOrder;
  };
  void DeliverDueTicks(std::int64_t until);

  std::int64_t now_ = 0;
  std::int64_t localBaseMs_ = 0;  // local time at clock 0, in ms since 1970-01-01 00:00 local
  std::vector<TTimerState> running_;
  std::uint64_t startOrder_ = 0;
  int dispatchDepth_ = 0;
};

}  // namespace juv
