/*
 * Runs one converter element per table row, covering its three modes with the operand taken from
 * the event value or from a linked source. Each event goes into InConvert, a receiver on OutResult
 * catches the result, and the event record is then examined to see whether it was consumed.
 */
#include <gtest/gtest.h>

#include "elements/logic/ozConvertor.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

TEST(ConvertorTest, Table) {
  using M = TOZConvertor::TMode;
  const struct {
    M mode;
    TData event;
    bool linked;
    TData source;
    const char* result;
    const char* eventAfter;
  } rows[] = {
      // Unlinked: the event value is the operand and is consumed.
      {M::IntToStr, Real(2.5), false, Null(), "s:2", "null"},  // ties to even
      {M::IntToStr, Int(-17), false, Null(), "s:-17", "null"},
      {M::IntToStr, Str("12abc"), false, Null(), "s:12", "null"},
      {M::IntToStr, Null(), false, Null(), "s:0", "null"},
      {M::StrToInt, Str("12abc"), false, Null(), "i:12", "null"},
      {M::StrToInt, Str("abc"), false, Null(), "i:0", "null"},
      {M::StrToInt, Real(3.5), false, Null(), "i:3", "null"},  // via the text "3.5"
      {M::StrToReal, Int(7), false, Null(), "r:7", "null"},
      {M::StrToReal, Str("1,5"), false, Null(), "r:15", "null"},
      {M::StrToReal, Null(), false, Null(), "r:0", "null"},
      // Linked: the source is the operand and the event value stays.
      {M::StrToInt, Int(5), true, Null(), "i:0", "i:5"},
      {M::IntToStr, Int(5), true, Real(3.5), "s:4", "i:5"},
      {M::StrToReal, Str("9"), true, Str("-.5"), "r:-0.5", "s:9"},
  };
  for (const auto& row : rows) {
    Journal journal;
    Source source(journal, "src", row.source);
    Receiver out(journal, "out");
    TOZConvertor element;
    element.Mode = row.mode;
    // Without this link InConvert falls back to the event value, and row.source plays no part.
    if (row.linked) element.ArgData = source.Link();
    element.OutResult = out.Link();

    // InConvert may set the record to null, so it works on a copy and the row keeps its value for
    // the label.
    TData event = row.event;
    element.InConvert(event, 0);
    const std::string label = std::to_string(row.mode) + " " + Show(row.event);
    // A row without exactly one result ends the whole table, since got[0] below would not exist.
    ASSERT_EQ(out.got.size(), 1u) << label;
    EXPECT_EQ(Show(out.got[0]), row.result) << label;
    EXPECT_EQ(Show(event), row.eventAfter) << label;
  }
}

}  // namespace
}  // namespace juv
