// The array reader: which index it reads, what it fires, and what it keeps, over a string list.
#include <gtest/gtest.h>

#include <string>

#include "elements/strings/ozArrayRW.h"
#include "elements/strings/ozStrList.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

struct ArrayRWFixture : ::testing::Test {
  TOZStrList list;
  TOZArrayRW reader;
  Receiver sink;
  Source index;
  void SetUp() override {
    list.SetStrings("Su.\r\nMo.\r\nTu.");
    Link<&TOZStrList::ValArray>(reader.ArgArray, &list);
    reader.OutRead = sink.Link();
  }
  std::string ItemNow() {
    TData d = Str("junk");
    reader.ValItem(d, 0);
    return d.Kind == KindNull ? "<null>" : AsText(d).str();
  }
};

TEST_F(ArrayRWFixture, EventValueServesAsIndexAndIsOverwrittenWithTheItem) {
  EXPECT_EQ(ItemNow(), "<null>");  // nothing read yet
  TData v = Int(1);
  reader.InRead(v, 0);
  EXPECT_EQ(v.Kind, KindString);  // the caller's record now holds the item
  EXPECT_EQ(v.StrValue, "Mo.");
  ASSERT_EQ(sink.got.size(), 1u);
  EXPECT_EQ(sink.got[0].StrValue, "Mo.");
  EXPECT_EQ(ItemNow(), "Mo.");
}

TEST_F(ArrayRWFixture, IndexSourcesInOrder) {
  reader.Index = Int(2);
  TData v = Int(0);
  reader.InRead(v, 0);  // the property wins over the event value, which stays
  EXPECT_EQ(sink.got.back().StrValue, "Tu.");

  reader.ArgIndex = index.Link();
  index.value = Str("0");
  v = Int(1);
  reader.InRead(v, 0);  // the link wins over both
  EXPECT_EQ(sink.got.back().StrValue, "Su.");
}

TEST_F(ArrayRWFixture, FailedReadFiresNothingAndKeepsTheLastItem) {
  TData v = Int(0);
  reader.InRead(v, 0);
  v = Int(3);
  reader.InRead(v, 0);
  EXPECT_EQ(sink.got.size(), 1u);
  EXPECT_EQ(v.Kind, KindNull);  // the index was taken from it
  EXPECT_EQ(ItemNow(), "Su.");
}

TEST_F(ArrayRWFixture, WithoutAnArrayNothingFiresButTheIndexIsStillRead) {
  reader.ArgArray = TPointLink();
  TData v = Int(0);
  reader.InRead(v, 0);
  EXPECT_TRUE(sink.got.empty());
  EXPECT_EQ(v.Kind, KindNull);

  Source notArray;  // a linked source giving something other than an array
  notArray.value = Int(0);
  reader.ArgArray = notArray.Link();
  v = Int(0);
  reader.InRead(v, 0);
  EXPECT_TRUE(sink.got.empty());
}

}  // namespace
}  // namespace juv
