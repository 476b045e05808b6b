/*
 * Tests the timer element against the headless platform's virtual clock, so no real time passes. A
 * test sets interval and automatic stop, links both outputs to the journal, starts the timer and
 * advances the clock by a chosen number of milliseconds. The journal then holds each output with
 * the time it fired, which checks order and timing together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/visual/ozTimer.h"
#include "support/HeadlessFixture.h"

namespace juv::testing {
namespace {

class TimerTest : public HeadlessFormTest {
 protected:
  // "<output>@<virtual time>" for OutTimer and OutStop.
  struct TJournal {
    THeadlessPlatform* platform;
    std::vector<std::string> entries;
  };
  // Both outputs write to one journal, so each point carries a name to tell them apart.
  struct TPoint {
    TJournal* journal;
    std::string name;
    void In(TData&, std::uint16_t) {
      journal->entries.push_back(name + "@" + std::to_string(journal->platform->Now()));
    }
  };
  // The links hold addresses of fixture members, which outlive a timer that is local to a test.
  void Watch(TOZTimer& timer) {
    timer.OutTimer = MakeLink<&TPoint::In>(0, &tick);
    timer.OutStop = MakeLink<&TPoint::In>(0, &stop);
  }
  TJournal journal{&platform, {}};
  TPoint tick{&journal, "tick"}, stop{&journal, "stop"};
  TData none;
};

TEST_F(TimerTest, StartsStoppedWithAOneSecondInterval) {
  TOZTimer timer;
  EXPECT_EQ(timer.Timer()->Interval(), 1000u);
  EXPECT_FALSE(timer.Timer()->Enabled());
  Watch(timer);
  platform.Advance(5000);
  EXPECT_TRUE(journal.entries.empty());
}

TEST_F(TimerTest, AOneShotTimerTicksOnceAfterOnePeriodThenStops) {
  TOZTimer delay;
  delay.SetInterval(60);
  delay.SetAutoStop(1);
  Watch(delay);
  delay.InStart(none, 0);
  // One millisecond short of the period; the long advance after it would reveal a second tick.
  platform.Advance(59);
  EXPECT_TRUE(journal.entries.empty());
  platform.Advance(1000);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"tick@60", "stop@60"}));
  EXPECT_FALSE(delay.Timer()->Enabled());

  // Started again it runs again.
  delay.InStart(none, 0);
  platform.Advance(60);
  EXPECT_EQ(journal.entries.size(), 4u);
}

TEST_F(TimerTest, RestartingAWaitingOneShotKeepsItsPendingPeriod) {
  TOZTimer delay;
  delay.SetInterval(60);
  delay.SetAutoStop(1);
  Watch(delay);
  delay.InStart(none, 0);
  platform.Advance(40);
  // Restarted at 40, a fresh period would end at 100. The tick at 60 shows that the first period
  // goes on.
  delay.InStart(none, 0);
  EXPECT_EQ(delay.Remaining(), 1);
  platform.Advance(100);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"tick@60", "stop@60"}));
}

TEST_F(TimerTest, AFreeRunningTimerTicksForEverAndNeverStops) {
  TOZTimer clock;
  clock.SetInterval(1000);
  clock.SetEnabled(1);
  clock.SetAutoStop(0);
  Watch(clock);
  platform.Advance(3500);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"tick@1000", "tick@2000", "tick@3000"}));
  // At 3500 half a period has passed; a restart would move the next tick from 4000 to 4500.
  clock.SetEnabled(1);  // already running: not restarted
  platform.Advance(500);
  EXPECT_EQ(journal.entries.back(), "tick@4000");
  clock.SetEnabled(0);
  platform.Advance(5000);
  EXPECT_EQ(journal.entries.size(), 4u);
}

// The stop output fires at 20 and again at 30, with a tick in between, so receiving it does not
// prove that ticking has ended.
TEST_F(TimerTest, AnAutoStopAboveOneAlsoStopsAfterTheSecondToLastTick) {
  TOZTimer timer;
  timer.SetInterval(10);
  timer.SetAutoStop(3);
  Watch(timer);
  timer.InStart(none, 0);
  platform.Advance(100);
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{"tick@10", "tick@20", "stop@20", "tick@30", "stop@30"}));
}

TEST_F(TimerTest, ANewIntervalCountsFromNow) {
  TOZTimer timer;
  timer.SetEnabled(1);
  Watch(timer);
  platform.Advance(700);
  // Set at 700, the new interval gives ticks at 1200 and 1700; the second falls exactly on the end
  // of the advance and still counts.
  timer.SetInterval(500);
  platform.Advance(1000);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"tick@1200", "tick@1700"}));
}

TEST_F(TimerTest, AReleasedTimerTicksNoMore) {
  auto timer = std::make_unique<TOZTimer>();
  timer->SetEnabled(1);
  Watch(*timer);
  // Destroyed while running; a tick left scheduled would call into an object that is gone.
  timer.reset();
  platform.Advance(5000);
  EXPECT_TRUE(journal.entries.empty());
}

}  // namespace
}  // namespace juv::testing
