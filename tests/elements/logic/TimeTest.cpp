// The local time element: a format whose letters become the fields of the local time.
#include <gtest/gtest.h>

#include <string>

#include "elements/logic/ozTime.h"
#include "support/Recorder.h"
#include "toolkit/LocalTime.h"

namespace juv {
namespace {

using namespace juv::testing;

// Replaces the local clock with a fixed time. Fake has no object to work on, so the time it
// returns is static, and each test must set it before reading. TearDown takes Fake out again so
// that it does not stay in place for later tests.
class TimeTest : public ::testing::Test {
 protected:
  static TSystemTime now;
  static TSystemTime Fake() { return now; }
  void SetUp() override { SetLocalTimeSource(&Fake); }
  void TearDown() override { SetLocalTimeSource(nullptr); }

  static std::string Read(const char* format) {
    TOZTime element;
    element.Format = format;
    // Starting with an integer shows that ValTime replaces the kind as well as the content.
    TData d = Int(3);
    element.ValTime(d, 0);
    EXPECT_EQ(d.Kind, KindString);
    return d.StrValue.str();
  }
};
TSystemTime TimeTest::now;

TEST_F(TimeTest, ReplacesEachLetterByItsTwoDigitField) {
  // Wednesday 7 March 2029, 9:05:30.
  now = TSystemTime{2029, 3, 3, 7, 9, 5, 30, 0};
  const struct {
    const char* format;
    const char* text;
  } rows[] = {
      {"  h:m:s    D.M.Y   W ", "  09:05:30    07.03.2029   03 "},
      {"W", "03"},
      {"hhmm", "09090505"},
      {"H S d y w x", "H S d y w x"},  // letters match case-sensitively
      {"", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(Read(row.format), row.text) << row.format;

  // The third field is the weekday, counted from 0 for Sunday, and the fourth the day of the
  // month.
  now = TSystemTime{2026, 12, 0, 13, 23, 59, 0, 0};  // a Sunday
  EXPECT_EQ(Read("W"), "00");
  EXPECT_EQ(Read("h:m:s D.M"), "23:59:00 13.12");
  // The date stays the same, so "06" proves that W takes this field and does not work out the
  // weekday from the date.
  now.DayOfWeek = 6;
  EXPECT_EQ(Read("W"), "06");
}

}  // namespace
}  // namespace juv
