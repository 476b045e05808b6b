/*
 * Fills a text template with the local clock's fields by successive replacement in one string.
 */
#include "elements/logic/ozTime.h"

#include <string>

#include "core/Helpers.h"
#include "toolkit/LocalTime.h"

namespace juv {

namespace {
// Pads 5 to "05", while 2024 keeps its four digits.
std::string TwoDigits(int value) {
  return value < 10 ? "0" + FormatInteger(value) : FormatInteger(value);
}
}  // namespace

void TOZTime::ValTime(TData& data, std::uint16_t /*index*/) {
  const TSystemTime now = GetLocalTime();
  std::string text = Format.str();
  const struct {
    const char* letter;
    int value;
  } fields[] = {
      {"Y", now.Year}, {"M", now.Month},  {"W", now.DayOfWeek}, {"D", now.Day},
      {"h", now.Hour}, {"m", now.Minute}, {"s", now.Second},
  };
  // Each pass rescans the whole text, but only digits were inserted, so no later letter can match
  // them.
  for (const auto& field : fields) ReplaceAll(text, field.letter, TwoDigits(field.value));
  MakeString(data, text);
}

}  // namespace juv
