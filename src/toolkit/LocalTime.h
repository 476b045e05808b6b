// The local clock, as the platform gives it. The backend in use installs its source at start-up
// (the headless backend its virtual clock); until then the system clock answers.
#pragma once

#include <cstdint>

namespace juv {

// The calendar fields of one instant of local time, Sunday = day of week 0.
struct TSystemTime {
  std::uint16_t Year = 0;
  std::uint16_t Month = 0;  // 1..12
  std::uint16_t DayOfWeek = 0;
  std::uint16_t Day = 0;  // 1..31
  std::uint16_t Hour = 0;
  std::uint16_t Minute = 0;
  std::uint16_t Second = 0;
  std::uint16_t Milliseconds = 0;
};

using TLocalTimeSource = TSystemTime (*)();

// Installs the source GetLocalTime reads; null restores the system clock.
void SetLocalTimeSource(TLocalTimeSource source);
TSystemTime GetLocalTime();

// The system clock, read directly.
TSystemTime SystemLocalTime();

}  // namespace juv
