/*
 * Checks the formatter that groups the digits before the first point in threes with apostrophes
 * and turns that point into a comma. A text without a point gets one at its end instead. The input
 * comes from the event value or, with priority, from a linked source.
 */
#include <gtest/gtest.h>

#include <string>

#include "elements/strings/ozJUVkordisp.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

std::string Format(const TData& in) {
  TOZJUVkordisp format;
  Receiver sink;
  format.OutText = sink.Link();
  TData v = in;
  format.InFormat(v, 0);
  // If nothing was fired, this check records the failure and at(0) then throws instead of reading
  // past the end.
  EXPECT_EQ(sink.got.size(), 1u);
  EXPECT_EQ(sink.got.at(0).Kind, KindString);
  return sink.got.at(0).StrValue.str();
}

// A leading minus does not count as a digit: "-123" has one group and stays without an apostrophe,
// while "-1234" becomes "-1'234."
TEST(JUVkordisp, FormatsNumberTexts) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"1234567", "1'234'567."},
      {"-1234567.891", "-1'234'567,891"},
      {"0", "0."},
      {"1000", "1'000."},
      {"123", "123."},
      {"-123", "-123."},
      {"-1234", "-1'234."},
      {"0.5", "0,5"},
      {"12.", "12,"},
      {".5", ",5"},
      {"-0.05", "-0,05"},
      {"", "."},
      {"-", "-."},
      {"1.2.3", "1,2.3"},                   // a second point stays among the fraction
      {"123456.123456", "123'456,123456"},  // fraction digits are never grouped
      {"12345678901234567", "12'345'678'901'234'567."},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(Str(c.in)), c.out) << "in " << c.in;
}

TEST(JUVkordisp, TakesNumbersAsText) {
  EXPECT_EQ(Format(Int(-1234)), "-1'234.");
  EXPECT_EQ(Format(Real(1234.5)), "1'234,5");
  EXPECT_EQ(Format(TData()), ".");
}

TEST(JUVkordisp, LinkedTextWinsAndLeavesTheEventValue) {
  TOZJUVkordisp format;
  Receiver sink;
  Source text;
  text.value = Str("98765");
  format.OutText = sink.Link();
  format.ArgText = text.Link();
  TData v = Str("1");
  format.InFormat(v, 0);
  EXPECT_EQ(sink.got.at(0).StrValue, "98'765.");
  EXPECT_EQ(v.Kind, KindString);
}

TEST(JUVkordisp, LongTextsAreGroupedThroughout) {
  // Longer than any 8-bit counter could hold; no number text of the calculator gets here.
  const std::string digits(300, '1');
  const std::string out = Format(Str(digits.c_str()));
  // 300 digits make 100 full groups with 99 apostrophes between them, plus the final point.
  ASSERT_EQ(out.size(), 300u + 99u + 1u);
  EXPECT_EQ(out.substr(0, 8), "111'111'");
  EXPECT_EQ(out.substr(out.size() - 5), "'111.");
}

}  // namespace
}  // namespace juv
