// The history tape's numbers and the history list. What the tape records for each kind of
// calculation is a scenario (tests/scenarios/history.scenario), run through the whole calculator.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calculator/History.h"
#include "core/Share.h"

namespace juv::testing {
namespace {

TEST(FormulaNumberTest, WritesTheShortestTextTheLanguageReadsBack) {
  const struct {
    double value;
    const char* text;
  } rows[] = {
      {0.0, "0"},
      {12.0, "12"},
      {-5.0, "-5"},
      {2147483647.0, "2147483647"},
      {2147483648.0, "2147483648."},  // an integer literal this large would wrap
      {9999800001.0, "9999800001."},
      {123456789000.0, "123456789e3"},
      {0.5, "0.5"},
      {0.1, "0.1"},
      {-0.25, "-0.25"},
      {1e20, "1e20"},
      {1.5e-7, "15e-8"},
      {std::numeric_limits<double>::infinity(), "1e999"},
      {-std::numeric_limits<double>::infinity(), "-1e999"},
  };
  for (const auto& row : rows) EXPECT_EQ(FormulaNumber(row.value), row.text) << row.value;
}

// Whatever the value, its text reads back as that very double through the language's own
// reader (an integer literal as a 32-bit integer, any other through ParseReal).
TEST(FormulaNumberTest, ReadsBackAsTheSameDouble) {
  std::mt19937_64 random(15);
  std::uniform_real_distribution<double> exponent(-20, 20);
  std::uniform_real_distribution<double> mantissa(1, 10);
  int exact = 0;
  for (int i = 0; i < 20000; ++i) {
    const double value =
        (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, std::floor(exponent(random)));
    std::string text = FormulaNumber(value);
    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    const bool integer = text.find_first_not_of("0123456789") == std::string::npos;
    const double back = integer ? ParseInteger(text) : ParseReal(text);
    if ((negative ? -back : back) == value) ++exact;
  }
  // The language's reader is not exact: for some doubles no decimal text reads back as them.
  // The writer tries every length up to 17 digits in two notations, then the neighbours of the
  // longest, which finds an exact text for all but a few in a hundred (it found 19,806 of these
  // 20,000 when this was written).
  EXPECT_GE(exact, 19800);
}

TEST(HistoryTest, KeepsTheNewestThousandAndTellsTheKeeperFirst) {
  THistory history;
  std::vector<std::string> events;
  history.SetKeeper(
      {.Added =
           [&](THistoryEntry& e) {
             e.Id = "id" + e.Left;
             events.push_back("kept " + e.Left);
           },
       .Removed = [&](const THistoryEntry& e) { events.push_back("removed " + e.Id); },
       .Cleared = [&] { events.push_back("cleared"); }});
  history.SetChanged(
      [&] { events.push_back("changed " + std::to_string(history.Entries().size())); });
  for (int i = 0; i < 1002; ++i) history.Add({std::to_string(i), "1.", {}});
  ASSERT_EQ(history.Entries().size(), 1000u);
  EXPECT_EQ(history.Entries().front().Left, "2");
  EXPECT_EQ(history.Entries().back().Id, "id1001");
  events.clear();
  history.Remove(0);
  history.Remove(5000);  // nothing there: nothing happens
  history.Clear();
  EXPECT_EQ(events,
            (std::vector<std::string>{"removed id2", "changed 999", "cleared", "changed 0"}));
}

}  // namespace
}  // namespace juv::testing
