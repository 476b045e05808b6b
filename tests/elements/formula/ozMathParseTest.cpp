// The formula element: argument reading and caching, the consuming rule, indexed arguments,
// %0 and Default, ResultType and InMathStr.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "elements/formula/ozMathParse.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

// Holds one element with both outputs recorded. The receivers keep everything fired during a test,
// so the counts in the tests are running totals, and LastReal and LastError look at the newest
// entry.
class MathParseTest : public ::testing::Test {
 protected:
  // The count must be set before a test links an argument, since ArgX throws for a number beyond
  // it.
  void Build(const char* formula, std::int32_t argCount, std::uint8_t resultType = 1) {
    element.SetArgCount(argCount);
    element.SetMathStr(formula);
    element.ResultType = resultType;
    Link<&Receiver::In>(element.OutResult, &results);
    Link<&Receiver::In>(element.OutError, &errors);
  }
  // Takes the event by value, so a test that checks what happens to the sender's record must call
  // InCalc itself. Without an argument the event is null and offers no value to an unlinked
  // argument.
  void Calc(TData event = TData()) { element.InCalc(event, 0); }
  // ASSERT macros need a void function, so this one records the failure and returns 0 instead of
  // calling back() on an empty vector.
  double LastReal() {
    EXPECT_FALSE(results.got.empty());
    return results.got.empty() ? 0.0 : results.got.back().RealValue;
  }
  int LastError() {
    EXPECT_FALSE(errors.got.empty());
    return errors.got.empty() ? -1 : errors.got.back().IntValue;
  }

  TOZMathParse element;
  Receiver results, errors;
};

// ResultType is read at each calculation: the same formula and event give an integer 5 first and a
// real 5.0 after the change.
TEST_F(MathParseTest, UnlinkedArgumentTakesTheEventValue) {
  Build("%1", 1, 0);
  Calc(IntegerValue(5));
  ASSERT_EQ(results.got.size(), 1u);
  EXPECT_EQ(results.got[0].Kind, KindInteger);
  EXPECT_EQ(results.got[0].IntValue, 5);

  element.ResultType = 1;
  Calc(IntegerValue(5));
  ASSERT_EQ(results.got.size(), 2u);
  EXPECT_EQ(results.got[1].Kind, KindReal);
  EXPECT_EQ(results.got[1].RealValue, 5.0);
  EXPECT_TRUE(errors.got.empty());
}

// %1 uses up the 5, so %2 finds no value and the evaluation fails with the value error 1.
TEST_F(MathParseTest, OnlyTheFirstUnlinkedArgumentGetsTheEventValue) {
  Build("%1+%2", 2);
  TData event = IntegerValue(5);
  element.InCalc(event, 0);
  EXPECT_TRUE(results.got.empty());
  EXPECT_EQ(LastError(), 1);
  // The element consumes its own copy, not the sender's record.
  EXPECT_EQ(event.Kind, KindInteger);
}

// The first %1 uses up the event value, so the second must come from the cache: 1.5 * 1.5 = 2.25.
// Without the cache it would fail as %2 does in the test above.
TEST_F(MathParseTest, RepeatedUnlinkedArgumentReusesItsValue) {
  Build("%1*%1", 1);
  Calc(RealValue(1.5));
  EXPECT_EQ(LastReal(), 2.25);
}

// Three uses of %1 cost one read: 2 + 2 * 2 = 6. The cache lasts for one evaluation only, so the
// next one reads again and gets 3 + 3 * 3 = 12.
TEST_F(MathParseTest, LinkedArgumentIsReadOncePerEvaluation) {
  Build("%1+%1*%1", 1);
  Source source;
  source.value = RealValue(2);
  Link<&Source::Val>(element.ArgX(1), &source);
  Calc(IntegerValue(100));  // a linked argument ignores the event value
  EXPECT_EQ(LastReal(), 6);
  EXPECT_EQ(source.handed.size(), 1u);
  EXPECT_EQ(source.handed[0].Kind, KindNull);
  source.value = RealValue(3);
  Calc();
  EXPECT_EQ(LastReal(), 12);
  EXPECT_EQ(source.handed.size(), 2u);
}

// Reading follows the formula's text and not the argument numbers, which matters when sources have
// side effects.
TEST_F(MathParseTest, ArgumentsAreReadLeftToRightAsTheScanReachesThem) {
  Build("%2-%1", 2);
  Journal reads;
  Source first(reads, "%1", RealValue(1)), second(reads, "%2", RealValue(2));
  Link<&Source::Val>(element.ArgX(1), &first);
  Link<&Source::Val>(element.ArgX(2), &second);
  Calc();
  EXPECT_EQ(LastReal(), 1);
  EXPECT_EQ(reads, (Journal{"%2 read null", "%1 read null"}));
}

// The number is checked against the count while scanning, so this is code 0, unlike the code 1 of
// an argument that exists but has no value.
TEST_F(MathParseTest, ArgumentBeyondTheCountIsASyntaxError) {
  Build("%1+%2", 1);
  Calc(IntegerValue(1));
  EXPECT_EQ(LastError(), 0);
  EXPECT_EQ(element.ErrorCode(), 0);
}

// Text that is no number counts as 0 and still succeeds, whereas a null record or an infinite
// value is an error.
TEST_F(MathParseTest, ArgumentValuesAreConverted) {
  Build("%1", 1);
  Source source;
  Link<&Source::Val>(element.ArgX(1), &source);
  const struct {
    TData value;
    double expected;
  } rows[] = {{StringValue("12.5"), 12.5},
              {IntegerValue(-7), -7},
              {StringValue("abc"), 0},
              {RealValue(0.25), 0.25}};
  for (const auto& row : rows) {
    source.value = row.value;
    Calc();
    EXPECT_EQ(LastReal(), row.expected);
  }
  EXPECT_TRUE(errors.got.empty());

  source.value = TData();
  Calc();
  EXPECT_EQ(LastError(), 1);
  source.value = StringValue("INF");  // reads back as infinity, which no formula value may be
  Calc();
  EXPECT_EQ(errors.got.size(), 2u);
  EXPECT_EQ(LastError(), 1);
}

// An indexed read is never cached, even for an equal index, and does not serve a later plain read.
// The source sees 5, 5 and then null, which gives 50 + 50 + 1 = 101.
TEST_F(MathParseTest, IndexedArgumentHandsTheIndexEveryTime) {
  Build("%1(2+3)+%1(2+3)+%1", 1);
  struct Indexed {
    std::vector<TData> handed;
    void Val(TData& d, std::uint16_t) {
      handed.push_back(d);
      MakeReal(d, d.Kind == KindReal ? d.RealValue * 10 : 1.0);
    }
  } source;
  Link<&Indexed::Val>(element.ArgX(1), &source);
  Calc();
  EXPECT_EQ(LastReal(), 101);
  ASSERT_EQ(source.handed.size(), 3u);
  EXPECT_EQ(source.handed[0].Kind, KindReal);
  EXPECT_EQ(source.handed[0].RealValue, 5);
  EXPECT_EQ(source.handed[1].RealValue, 5);
  EXPECT_EQ(source.handed[2].Kind, KindNull);
}

// An indexed argument needs a linked source: the event value never stands in for one, whether or
// not a plain %1 has used it.
TEST_F(MathParseTest, UnlinkedIndexedArgumentFailsAndLeavesTheEventValue) {
  Build("%1(0)", 1);
  Calc(IntegerValue(4));
  EXPECT_EQ(LastError(), 1);

  element.SetMathStr("%1+%1(0)*0");  // %1 takes the event value; the indexed read still fails
  Calc(IntegerValue(4));
  EXPECT_EQ(errors.got.size(), 2u);

  // A source that leaves the record null fails too.
  Source nulling;
  element.SetMathStr("%1(1)");
  Link<&Source::Val>(element.ArgX(1), &nulling);
  Calc();
  EXPECT_EQ(errors.got.size(), 3u);
  EXPECT_TRUE(results.got.empty());
}

// %0 is the last result while evaluations succeed, and Default before the first one or after a
// failure.
TEST_F(MathParseTest, PreviousResultAndDefault) {
  Build("%0+1", 0);
  EXPECT_TRUE(element.LastFailed());
  Calc();
  EXPECT_EQ(LastReal(), 1);  // Default starts at 0
  Calc();
  EXPECT_EQ(LastReal(), 2);

  // SetDefault also replaces the current result and clears the failed state, so %0 is 10 at once
  // and not the earlier 2.
  element.SetDefault(10);
  EXPECT_FALSE(element.LastFailed());
  EXPECT_EQ(element.Result(), 10);
  Calc();
  EXPECT_EQ(LastReal(), 11);

  // The last good result was 11. Had it survived this failure, the next %0+1 would give 12 and not
  // 11.
  element.SetMathStr("1/0");
  Calc();
  EXPECT_TRUE(element.LastFailed());
  element.SetMathStr("%0+1");
  Calc();  // after a failure %0 is Default again
  EXPECT_EQ(LastReal(), 11);
  EXPECT_FALSE(element.LastFailed());
}

// Rounding applies only to the value sent out. Ties go to the even neighbour, and values beyond 32
// bits wrap: 4294967297 is 2^32 + 1 and leaves 1, while 2^31 becomes the lowest integer.
TEST_F(MathParseTest, IntegerResultsRoundHalfToEven) {
  Build("%1", 1, 0);
  const struct {
    double value;
    std::int32_t expected;
  } rows[] = {{2.5, 2},
              {3.5, 4},
              {-2.5, -2},
              {0.49, 0},
              {-0.5, 0},
              {4294967297.0, 1},  // low 32 bits
              {2147483648.0, std::numeric_limits<std::int32_t>::min()}};
  for (const auto& row : rows) {
    Calc(RealValue(row.value));
    ASSERT_FALSE(results.got.empty());
    EXPECT_EQ(results.got.back().Kind, KindInteger);
    EXPECT_EQ(results.got.back().IntValue, row.expected) << row.value;
    // The result itself keeps every digit.
    EXPECT_EQ(element.Result(), row.value);
  }
}

// Numbers are ignored, not turned into text: the integer 7 does not become the formula "7".
TEST_F(MathParseTest, InMathStrTakesStringsOnly) {
  Build("1+1", 0);
  TData value = IntegerValue(7);
  element.InMathStr(value, 0);
  EXPECT_EQ(element.MathStr(), "1+1");
  value = RealValue(2);
  element.InMathStr(value, 0);
  EXPECT_EQ(element.MathStr(), "1+1");
  value = StringValue("2*3");
  element.InMathStr(value, 0);
  EXPECT_EQ(element.MathStr(), "2*3");
  Calc();
  EXPECT_EQ(LastReal(), 6);
}

// A source may change the formula while it is being read: the running scan keeps its text, and
// the next evaluation uses the new one.
TEST_F(MathParseTest, FormulaChangedDuringAReadTakesEffectNextTime) {
  // The source replaces the text in the middle of the scan. The running scan must still finish 3 *
  // 100 + 7 = 307; the next one computes 2 + 2 + 3 * 0 = 4.
  Build("%1*100+7", 1);
  struct Rewriter {
    TOZMathParse* element;
    void Val(TData& d, std::uint16_t) {
      TData text;
      MakeString(text, "2+2+%1*0");
      element->InMathStr(text, 0);
      MakeReal(d, 3);
    }
  } rewriter{&element};
  Link<&Rewriter::Val>(element.ArgX(1), &rewriter);
  Calc();
  EXPECT_EQ(LastReal(), 307);
  EXPECT_EQ(element.MathStr(), "2+2+%1*0");
  Calc();
  EXPECT_EQ(LastReal(), 4);
}

// The mode affects the next calculation without the formula being set again.
TEST_F(MathParseTest, AngleMode) {
  Build("arcsin(1)", 0);
  element.SetAngleMode(1);
  Calc();
  EXPECT_DOUBLE_EQ(LastReal(), 90);
  element.SetAngleMode(0);
  Calc();
  EXPECT_DOUBLE_EQ(LastReal(), 3.141592653589793 / 2);
}

// With nothing linked, the outcome can still be read from LastFailed and Result.
TEST_F(MathParseTest, UnlinkedOutputsAreSilent) {
  TOZMathParse lone;
  lone.SetMathStr("(");
  TData event;
  lone.InCalc(event, 0);
  EXPECT_TRUE(lone.LastFailed());
  lone.SetMathStr("2");
  lone.InCalc(event, 0);
  EXPECT_EQ(lone.Result(), 2);
}

// Argument numbers start at 1, so 0 is refused just as 3 is. A negative count becomes 0.
TEST_F(MathParseTest, WiringOutsideTheArgumentCountThrows) {
  element.SetArgCount(2);
  EXPECT_NO_THROW(element.ArgX(2));
  EXPECT_THROW(element.ArgX(3), std::out_of_range);
  EXPECT_THROW(element.ArgX(0), std::out_of_range);
  element.SetArgCount(-4);
  EXPECT_EQ(element.ArgCount(), 0);
}

}  // namespace
}  // namespace juv
