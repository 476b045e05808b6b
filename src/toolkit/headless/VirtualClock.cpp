/*
 * Simulates time for the timers and the local time source from one counter, now_. Advance hands
 * over to DeliverDueTicks, which steps now_ from one due tick to the next and runs the handlers
 * synchronously. dispatchDepth_ is above zero while a handler or user action runs, and a nested
 * Advance then only moves now_. Local time is stored as an offset to now_, so it needs no updating
 * when the clock moves.
 */
#include "toolkit/headless/VirtualClock.h"

#include <algorithm>

namespace juv {

namespace {

TVirtualClock* g_clock = nullptr;

TSystemTime HeadlessLocalTime() {
  return g_clock ? g_clock->LocalTime() : SystemLocalTime();
}

// Windows never runs a timer faster than this.
constexpr std::int64_t kMinimumPeriod = 10;

constexpr std::int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, which puts the leap day at its end; January and February
  // belong to the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 2026-12-14: era 5, yoe 26, doy 288, doe 9784, which gives day 20801.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil: day 20801 gives 2026-12-14 again.
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  // Rounds down where plain division rounds towards zero, so 1 ms before 1970 falls on day -1, at
  // 23:59:59.999.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

TVirtualClock::TVirtualClock() {
  g_clock = this;
  SetLocalTimeSource(&HeadlessLocalTime);
  // The third field is the day of the week, which SetLocalTime does not read; LocalTime works it
  // out from the date.
  SetLocalTime(TSystemTime{2026, 12, 1, 14, 9, 5, 0, 0});
}

TVirtualClock::~TVirtualClock() {
  // A clock that has been replaced by a newer one must not uninstall its successor.
  if (g_clock == this) {
    g_clock = nullptr;
    SetLocalTimeSource(nullptr);
  }
}

void TVirtualClock::Advance(std::int64_t milliseconds) {
  // A negative step counts as 0, so the clock never runs backwards.
  const std::int64_t until = now_ + std::max<std::int64_t>(milliseconds, 0);
  if (dispatchDepth_ > 0) {
    // Inside a handler: time passes, the ticks wait for the handler to return.
    now_ = until;
    return;
  }
  DeliverDueTicks(until);
  now_ = std::max(now_, until);
}

void TVirtualClock::DeliverDueTicks(std::int64_t until) {
  for (;;) {
    // Worked out anew for each tick, because a handler may have advanced now_ beyond `until`. The
    // search also starts over, since handlers can start and stop timers and so change running_.
    const std::int64_t limit = std::max(until, now_);
    auto next = running_.end();
    for (auto it = running_.begin(); it != running_.end(); ++it) {
      if (it->Due > limit) continue;
      if (next == running_.end() || it->Due < next->Due ||
          (it->Due == next->Due && it->StartOrder < next->StartOrder)) {
        next = it;
      }
    }
    if (next == running_.end()) return;
    now_ = std::max(now_, next->Due);
    // Overdue periods collapse into this one tick.
    const std::int64_t period = std::max<std::int64_t>(next->Timer->Interval(), kMinimumPeriod);
    // With period 100 and a tick due at 200 but delivered at 450, the next is due at 500. The
    // minimum period keeps the loop below finite for an interval of 0.
    std::int64_t due = next->Due + period;
    while (due <= now_) due += period;
    // Must be stored before Tick, which may erase this entry or move the vector.
    next->Due = due;
    TWindowTimer* timer = next->Timer;
    ++dispatchDepth_;
    timer->Tick();
    --dispatchDepth_;
  }
}

void TVirtualClock::TimerStarted(TWindowTimer* timer) {
  // Restarting drops the old entry, so a timer is listed once, with a full new period and a new
  // place among ties.
  TimerStopped(timer);
  const std::int64_t period = std::max<std::int64_t>(timer->Interval(), kMinimumPeriod);
  running_.push_back(TTimerState{timer, now_ + period, ++startOrder_});
}

void TVirtualClock::TimerStopped(TWindowTimer* timer) {
  std::erase_if(running_, [timer](const TTimerState& state) { return state.Timer == timer; });
}

void TVirtualClock::TimerDestroyed(TWindowTimer* timer) {
  TimerStopped(timer);
}

std::int64_t TVirtualClock::DueTime(const TWindowTimer* timer) const {
  for (const TTimerState& state : running_) {
    if (state.Timer == timer) return state.Due;
  }
  return -1;
}

void TVirtualClock::SetLocalTime(const TSystemTime& time) {
  const std::int64_t days = DaysFromCivil(time.Year, time.Month, time.Day);
  const std::int64_t ms = days * kMsPerDay + time.Hour * 3'600'000LL + time.Minute * 60'000LL +
                          time.Second * 1'000LL + time.Milliseconds;
  // Taking now_ off here makes LocalTime return exactly `time` until the clock moves.
  localBaseMs_ = ms - now_;
}

TSystemTime TVirtualClock::LocalTime() const {
  const std::int64_t ms = localBaseMs_ + now_;
  const std::int64_t days = FloorDiv(ms, kMsPerDay);
  std::int64_t inDay = ms - days * kMsPerDay;
  std::int64_t year;
  unsigned month, day;
  CivilFromDays(days, year, month, day);
  TSystemTime t;
  t.Year = static_cast<std::uint16_t>(year);
  t.Month = static_cast<std::uint16_t>(month);
  t.Day = static_cast<std::uint16_t>(day);
  // The added 7 keeps the remainder positive for days before 1970. Day 20801 leaves 4, and (4 + 7
  // + 4) % 7 is 1, a Monday.
  t.DayOfWeek = static_cast<std::uint16_t>(((days % 7) + 7 + 4) % 7);  // 1970-01-01: Thursday
  t.Hour = static_cast<std::uint16_t>(inDay / 3'600'000);
  inDay %= 3'600'000;
  t.Minute = static_cast<std::uint16_t>(inDay / 60'000);
  inDay %= 60'000;
  t.Second = static_cast<std::uint16_t>(inDay / 1'000);
  t.Milliseconds = static_cast<std::uint16_t>(inDay % 1'000);
  return t;
}

}  // namespace juv
