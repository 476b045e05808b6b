#include "elements/visual/ozTimer.h"

#include <cassert>

#include "toolkit/Platform.h"

namespace juv {

TOZTimer::TOZTimer() {
  TPlatform* platform = TPlatform::Current();
  assert(platform && "a platform must be installed before timers are made");
  timer_ = platform->CreateTimer(1000);
  timer_->SetOnTimer(MakeMethod<&TOZTimer::Tick>(this));
}

TOZTimer::~TOZTimer() {
  timer_->SetEnabled(false);
  timer_->SetOnTimer({});
}

void TOZTimer::SetInterval(std::uint32_t milliseconds) {
  timer_->SetInterval(milliseconds);
}

void TOZTimer::SetEnabled(std::uint8_t enabled) {
  timer_->SetEnabled(enabled != 0);
}

void TOZTimer::SetAutoStop(std::int32_t ticks) {
  autoStop_ = ticks;
  remaining_ = ticks;
  // A timer that stops by itself runs a step of the network rather than keeping time: the next
  // input waits for it.
  timer_->SetStep(ticks > 0);
}

void TOZTimer::InStart(TData& data, std::uint16_t index) {
  (void)data;
  (void)index;
  remaining_ = autoStop_;
  timer_->SetEnabled(true);
}

void TOZTimer::Tick() {
  if (remaining_ == 1) {
    timer_->SetEnabled(false);
  } else if (remaining_ > 1) {
    --remaining_;
  }
  FireNull(OutTimer);
  if (remaining_ == 1) FireNull(OutStop);
}

}  // namespace juv
