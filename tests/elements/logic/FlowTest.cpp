// The flow elements: switch, counted loop and channel index.
#include <gtest/gtest.h>

#include <limits>

#include "elements/logic/ozChanelToIndex.h"
#include "elements/logic/ozFor.h"
#include "elements/logic/ozSwitch.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

// Three events from the initial off state give on, off, on. Each event fires OutSwitch first and
// then just the output that belongs to the new state, so the journal holds two entries per event.
TEST(SwitchTest, AlternatesStartingOffAndDiscardsTheEventValue) {
  Journal journal;
  Receiver sw(journal, "switch"), on(journal, "on"), off(journal, "off");
  TOZSwitch element;
  element.DataOn = Int(1);
  element.SetDataOff(Int(0));
  element.OutSwitch = sw.Link();
  element.OutOn = on.Link();
  element.OutOff = off.Link();

  for (int i = 0; i < 3; ++i) {
    TData v = Int(77);
    element.InSwitch(v, 0);
    EXPECT_EQ(Show(v), "null");  // discarded for the sender too
  }
  EXPECT_EQ(journal,
            (Journal{"switch i:1", "on i:1", "switch i:0", "off i:0", "switch i:1", "on i:1"}));
}

// Both sources are read before anything is fired, including the one whose value is not sent by
// this event. Reading just the needed source would drop "offSrc read" from the first event and
// "onSrc read" from the second.
TEST(SwitchTest, ReadsBothSourcesEveryTimeOnFirst) {
  Journal journal;
  Source onSource(journal, "onSrc", Str("*")), offSource(journal, "offSrc", Str(" "));
  Receiver sw(journal, "switch");
  TOZSwitch element;
  element.DataOn = Int(1);
  element.ArgDataOn = onSource.Link();
  element.ArgDataOff = offSource.Link();
  element.OutSwitch = sw.Link();
  TData v;
  element.InSwitch(v, 0);
  element.InSwitch(v, 0);
  // Each source is handed a copy of its property first.
  EXPECT_EQ(journal, (Journal{"onSrc read i:1", "offSrc read null", "switch s:*", "onSrc read i:1",
                              "offSrc read null", "switch s: "}));
}

TEST(SwitchTest, OnAndOffGetTheCurrentValueOutSwitchACopy) {
  Journal journal;
  Receiver sw(journal, "switch"), on(journal, "on"), off(journal, "off");
  // The first receiver in line nulls its record. OutOn must still get "on" afterwards, which works
  // only if OutSwitch was given a copy; with a shared record the second entry would be "on null".
  sw.consume = true;
  TOZSwitch element;
  element.DataOn = Str("on");
  element.OutSwitch = sw.Link();
  element.OutOn = on.Link();
  element.OutOff = off.Link();
  TData v;
  element.InSwitch(v, 0);  // on, DataOff never set: off is null
  element.InSwitch(v, 0);
  EXPECT_EQ(journal, (Journal{"switch s:on", "on s:on", "switch null", "off null"}));
}

TEST(ForTest, Table) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    std::int32_t start, end, step;
    // With 0 the bound is End minus Step, not the value just before End. For 5 down to 1 by -2 it
    // is 3, so 5 and 3 run. For kMax - 1 to kMax by kMax it is 0, so nothing runs although the
    // start lies below End.
    std::uint8_t includeEnd;
    std::vector<std::int32_t> events;
    // Both the value fired at OutStop and the counter left behind: normally the first value that
    // did not run, as 13 for 1 to 10 by 4. It equals the start when nothing ran, which includes a
    // step of 0.
    std::int32_t stop;
  } rows[] = {
      {1, 5, 1, 1, {1, 2, 3, 4, 5}, 6},
      {1, 5, 1, 0, {1, 2, 3, 4}, 5},
      {1, 0, 1, 1, {}, 1},
      {3, 9, 0, 1, {}, 3},
      {5, 1, -2, 1, {5, 3, 1}, -1},
      {5, 1, -2, 0, {5, 3}, 1},
      {1, 10, 4, 1, {1, 5, 9}, 13},
      // Near the 32-bit limits the loop ends instead of wrapping; the counter stops at the limit.
      {kMax - 2, kMax, 1, 1, {kMax - 2, kMax - 1, kMax}, kMax},
      {kMax - 3, kMax, 2, 1, {kMax - 3, kMax - 1}, kMax},
      {kMin + 1, kMin, -1, 1, {kMin + 1, kMin}, kMin},
      {kMax, kMin, 1, 0, {}, kMax},  // End − Step below the range: nothing to run
      {kMax - 1, kMax, kMax, 0, {}, kMax - 1},
  };
  for (const auto& row : rows) {
    Journal journal;
    Receiver event(journal, "event"), stop(journal, "stop");
    TOZFor loop;
    loop.Start = row.start;
    loop.End = row.end;
    loop.Step = row.step;
    loop.IncludeEnd = row.includeEnd;
    loop.OutEvent = event.Link();
    loop.OutStop = stop.Link();
    TData v;
    loop.InFor(v, 0);

    std::vector<std::int32_t> fired;
    // Just the numbers are compared here; the kind of the fired events is not checked.
    for (const TData& d : event.got) fired.push_back(d.IntValue);
    const std::string label = std::to_string(row.start) + ".." + std::to_string(row.end) + " by " +
                              std::to_string(row.step);
    EXPECT_EQ(fired, row.events) << label;
    // OutStop must fire exactly once per run, even for a loop without a single event.
    ASSERT_EQ(stop.got.size(), 1u) << label;
    EXPECT_EQ(Show(stop.got[0]), "i:" + std::to_string(row.stop)) << label;
    TData index;
    loop.ValIndex(index, 0);
    EXPECT_EQ(Show(index), "i:" + std::to_string(row.stop)) << label;  // kept after the loop
  }
}

TEST(ForTest, OperandsFromSourcesOrTheEventValue) {
  Journal journal;
  Source startSource(journal, "start", Int(2)), endSource(journal, "end", Int(4));
  Receiver event(journal, "event"), stop(journal, "stop");
  TOZFor loop;
  loop.Start = 1;
  loop.Step = 1;
  loop.IncludeEnd = 1;
  loop.OutEvent = event.Link();
  loop.OutStop = stop.Link();

  // Start set, ArgEnd linked: the source is read for the end.
  loop.ArgEnd = endSource.Link();
  // Start is 1, so this 9 must not become the start; the run goes from 1 to the 4 read from the
  // source.
  TData v = Int(9);
  loop.InFor(v, 0);
  EXPECT_EQ(journal, (Journal{"end read null", "event i:1", "event i:2", "event i:3", "event i:4",
                              "stop i:5"}));
  EXPECT_EQ(Show(v), "i:9");  // not consumed: Start was not 0

  // ArgStart read before ArgEnd.
  journal.clear();
  loop.ArgStart = startSource.Link();
  loop.InFor(v, 0);
  // Only the order of the two reads is of interest; the events and the stop of this run follow
  // them in the journal.
  EXPECT_EQ(journal.front(), "start read null");
  EXPECT_EQ(journal[1], "end read null");

  // Start 0 and End 0, both unlinked: the start takes the event value, the end sees null.
  journal.clear();
  // Empty links cut off both sources, so the operands come from the properties or the event value
  // again.
  loop.ArgStart = loop.ArgEnd = TPointLink();
  loop.Start = 0;
  loop.End = 0;
  // The text is converted to the number -1. The end sees null, which counts as 0, so the loop runs
  // -1 and 0 and stops at 1.
  v = Str("-1");
  loop.InFor(v, 0);
  EXPECT_EQ(journal, (Journal{"event i:-1", "event i:0", "stop i:1"}));
  EXPECT_EQ(Show(v), "null");
}

// The counter belongs to the element and not to one call of InFor, so a nested run moves the
// counter of the loop that is still running around it.
TEST(ForTest, CounterIsReadableInsideAndReentryRestartsIt) {
  Journal journal;
  Receiver event(journal, "event"), stop(journal, "stop");
  TOZFor loop;
  loop.Start = 1;
  loop.End = 3;
  loop.Step = 1;
  loop.IncludeEnd = 1;
  loop.OutEvent = event.Link();
  loop.OutStop = stop.Link();
  std::vector<std::int32_t> seenInside;
  bool restarted = false;
  event.react = [&](TData&) {
    TData index;
    loop.ValIndex(index, 0);
    seenInside.push_back(index.IntValue);
    // The nested run passes through 2 as well. Without the flag it would start another run there
    // each time, and the recursion would not end.
    if (index.IntValue == 2 && !restarted) {
      restarted = true;
      loop.Start = 2;  // the nested run goes 2, 3 and leaves the counter at 4
      TData none;
      loop.InFor(none, 0);
    }
  };
  TData v;
  loop.InFor(v, 0);
  // Outer 1, 2 -> inner 2, 3, stop 4 -> the outer loop continues from 4 + 1 and ends.
  EXPECT_EQ(seenInside, (std::vector<std::int32_t>{1, 2, 2, 3}));
  // Each run fires its own stop: the inner one with 4, then the outer one with 5, without a
  // further event.
  EXPECT_EQ(journal,
            (Journal{"event i:1", "event i:2", "event i:2", "event i:3", "stop i:4", "stop i:5"}));
}

TEST(ChanelToIndexTest, FiresTheLinkIndex) {
  Journal journal;
  Receiver out(journal, "index");
  TOZChanelToIndex element;
  element.OutIndex = out.Link();
  // The first argument is the index stored in the link, and that index is what the element fires.
  // It counts from 0, so the link named channel5 holds 4 and yields "index i:4".
  TPointLink channel5 = MakeLink<&TOZChanelToIndex::InChannel>(4, &element);
  TPointLink channel1 = MakeLink<&TOZChanelToIndex::InChannel>(0, &element);
  TData v = Str("ignored");
  FireValue(channel5, v);
  // An event without a value works the same way, as the number comes from the link alone.
  FireNull(channel1);
  EXPECT_EQ(journal, (Journal{"index i:4", "index i:0"}));
  EXPECT_EQ(Show(v), "s:ignored");
}

}  // namespace
}  // namespace juv
