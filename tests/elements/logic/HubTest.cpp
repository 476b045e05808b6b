/*
 * Checks how a hub spreads one event over its numbered outputs. The receivers of a test write into
 * one journal, so the order of its entries is the order of the calls. Some receivers consume or
 * rewrite their value or send a new event into the hub, which shows that the outputs do not
 * disturb each other.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "elements/logic/ozHub.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

TEST(HubTest, FiresOutputsInOrderEachWithTheValueAsItArrived) {
  Journal journal;
  Receiver first(journal, "1"), second(journal, "2"), third(journal, "3");
  first.consume = true;                                       // consumes its copy ...
  second.react = [](TData& d) { MakeString(d, "changed"); };  // ... or rewrites it
  TOZHub hub;
  // Outputs are numbered from 1 up to this count; OutEvent throws out_of_range for a number
  // outside that range.
  hub.SetOutCount(4);
  hub.OutEvent(1) = first.Link();
  hub.OutEvent(2) = second.Link();
  // OutEvent3 stays unlinked and is skipped.
  hub.OutEvent(4) = third.Link();

  TData value = Str("12");
  hub.InEvent(value, 0);
  EXPECT_EQ(journal, (Journal{"1 s:12", "2 s:12", "3 s:12"}));
  EXPECT_EQ(Show(value), "s:12");  // the sender's record is untouched
  EXPECT_TRUE(third.got[0].StrValue.sharesBufferWith(value.StrValue));  // copies share the bytes
}

TEST(HubTest, EachChainRunsToItsEndBeforeTheNextOutput) {
  Journal journal;
  TOZHub outer, inner;
  Receiver a(journal, "a"), b(journal, "b"), c(journal, "c");
  outer.SetOutCount(2);
  inner.SetOutCount(2);
  Link<&TOZHub::InEvent>(outer.OutEvent(1), &inner);
  outer.OutEvent(2) = c.Link();
  inner.OutEvent(1) = a.Link();
  inner.OutEvent(2) = b.Link();

  TData value = Int(1);
  // Calls are direct and nothing is queued: the inner hub fires a and b before the outer one gets
  // to c.
  outer.InEvent(value, 0);
  EXPECT_EQ(journal, (Journal{"a i:1", "b i:1", "c i:1"}));
}

TEST(HubTest, ReentryRunsANestedCompletePass) {
  Journal journal;
  TOZHub hub;
  Receiver first(journal, "1"), second(journal, "2");
  hub.SetOutCount(2);
  hub.OutEvent(1) = first.Link();
  hub.OutEvent(2) = second.Link();
  first.react = [&](TData& d) {
    // The nested event carries 2 and returns here; without this check the hub would re-enter
    // itself endlessly.
    if (d.IntValue != 1) return;
    TData again = Int(2);
    hub.InEvent(again, 0);
  };

  TData value = Int(1);
  hub.InEvent(value, 0);
  // The outer pass waits at output 1 while the nested pass serves both outputs, so output 2 sees 2
  // before 1.
  EXPECT_EQ(journal, (Journal{"1 i:1", "1 i:2", "2 i:2", "2 i:1"}));
}

TEST(HubTest, SenderIndexIsIgnoredAndCountZeroDoesNothing) {
  Journal journal;
  Receiver out(journal, "out");
  TOZHub hub;
  hub.SetOutCount(1);
  hub.OutEvent(1) = out.Link(9);
  TData a = Int(5), b = Int(5);
  hub.InEvent(a, 0);
  hub.InEvent(b, 300);
  EXPECT_EQ(journal, (Journal{"out i:5", "out i:5"}));
  EXPECT_EQ(out.indexes, (std::vector<std::uint16_t>{9, 9}));  // the hub's own link index

  TOZHub empty;
  empty.SetOutCount(0);
  EXPECT_EQ(empty.OutCount(), 0);
  TData c = Int(1);
  empty.InEvent(c, 0);  // nothing to fire, nothing to crash on
  EXPECT_THROW(empty.OutEvent(1), std::out_of_range);
  EXPECT_THROW(hub.OutEvent(0), std::out_of_range);
}

}  // namespace
}  // namespace juv
