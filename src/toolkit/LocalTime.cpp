/*
 * Answers GetLocalTime from the installed source when there is one, otherwise from the system
 * clock broken down into local calendar fields.
 */
#include "toolkit/LocalTime.h"

#include <chrono>
#include <ctime>

namespace juv {

namespace {
TLocalTimeSource g_source = nullptr;
}

void SetLocalTimeSource(TLocalTimeSource source) {
  g_source = source;
}

TSystemTime GetLocalTime() {
  return g_source ? g_source() : SystemLocalTime();
}

TSystemTime SystemLocalTime() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  // Taken from the same reading as the seconds, so both parts describe one instant.
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  TSystemTime t;
  // The C library counts years from 1900 and months from 0: tm_year 124 and tm_mon 0 become 2024
  // and 1.
  t.Year = static_cast<std::uint16_t>(local.tm_year + 1900);
  t.Month = static_cast<std::uint16_t>(local.tm_mon + 1);
  t.DayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
  t.Day = static_cast<std::uint16_t>(local.tm_mday);
  t.Hour = static_cast<std::uint16_t>(local.tm_hour);
  t.Minute = static_cast<std::uint16_t>(local.tm_min);
  t.Second = static_cast<std::uint16_t>(local.tm_sec);
  t.Milliseconds = static_cast<std::uint16_t>(millis);
  return t;
}

}  // namespace juv
