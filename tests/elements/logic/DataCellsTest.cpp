#include <gtest/gtest.h>

#include "elements/logic/ozDoData.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozMemory.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

TEST(DoDataTest, SendsDataOrTheSourceNeverTheTriggerValue) {
  const struct {
    const char* name;
    TData data;
    bool linked;
    TData source;
    const char* sent;
  } rows[] = {
      {"unlinked, Data null", Null(), false, Null(), "null"},
      {"unlinked, Data set", Str("0"), false, Null(), "s:0"},
      {"linked wins over Data", Int(3), true, Real(1.5), "r:1.5"},
  };
  for (const auto& row : rows) {
    Journal journal;
    Source source(journal, "src", row.source);
    Receiver out(journal, "out");
    TOZDoData element;
    element.Data = row.data;
    if (row.linked) element.ArgData = source.Link();
    element.OutData = out.Link();

    TData trigger = Int(42);
    element.InDoData(trigger, 0);
    ASSERT_EQ(out.got.size(), 1u) << row.name;
    EXPECT_EQ(Show(out.got[0]), row.sent) << row.name;
    EXPECT_EQ(Show(trigger), "i:42") << row.name;  // the trigger's value is not looked at
    if (row.linked) {  // the source is handed a copy of Data to overwrite
      EXPECT_EQ(journal.front(), "src read " + Show(row.data)) << row.name;
    }
  }
}

TEST(MemoryTest, DefaultStoreAndClear) {
  Journal journal;
  Receiver out(journal, "out");
  TOZMemory cell;
  cell.OutData = out.Link();
  TData read;
  cell.ValValue(read, 0);
  EXPECT_EQ(Show(read), "null");  // a cell starts null

  cell.SetDefault(Str("0"));
  cell.ValValue(read, 0);
  EXPECT_EQ(Show(read), "s:0");  // setting Default sets the current value
  EXPECT_TRUE(journal.empty());

  TData v = Real(5.5);
  cell.InValue(v, 0);
  cell.ValValue(read, 0);
  EXPECT_EQ(Show(read), "r:5.5");  // kept in its own kind

  TData any = Int(9);
  cell.InClear(any, 0);
  cell.ValValue(read, 0);
  EXPECT_EQ(Show(read), "s:0");
  EXPECT_EQ(Show(any), "s:0");  // the clearing event's record carries the default out
  EXPECT_EQ(journal, (Journal{"out r:5.5", "out s:0"}));

  TData none;
  cell.InValue(none, 0);
  cell.ValValue(read, 0);
  EXPECT_EQ(Show(read), "null");
}

TEST(MemoryTest, StorePassesTheSendersRecordButKeepsItsOwnCopy) {
  Journal journal;
  Receiver out(journal, "out");
  out.consume = true;
  TOZMemory cell;
  cell.OutData = out.Link();

  TData v = Int(7);
  cell.InValue(v, 0);
  EXPECT_EQ(Show(v), "null");  // the receiver consumed the sender's record ...
  TData read;
  cell.ValValue(read, 0);
  EXPECT_EQ(Show(read), "i:7");  // ... not the stored value

  cell.SetDefault(Int(1));
  TData clear;
  cell.InClear(clear, 0);
  cell.ValValue(read, 0);
  EXPECT_EQ(Show(read), "i:1");  // same for a clear
}

TEST(GetDataTest, RelaysTheSourceToEveryReader) {
  Journal journal;
  Source source(journal, "src", Str("x"));
  TOZGetData relay;
  TData a = Int(5), b;
  relay.ValData(a, 0);
  EXPECT_EQ(Show(a), "null");  // unlinked: null, whatever the reader's record held

  relay.ArgData = source.Link();
  a = Int(5);
  relay.ValData(a, 0);
  relay.ValData(b, 7);
  EXPECT_EQ(Show(a), "s:x");
  EXPECT_EQ(Show(b), "s:x");
  // The reader's own record goes to the source, as it stands.
  EXPECT_EQ(journal, (Journal{"src read i:5", "src read null"}));
}

}  // namespace
}  // namespace juv
