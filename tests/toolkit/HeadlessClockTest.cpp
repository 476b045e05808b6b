// The headless clock: timer ticks in time order, overdue ticks as one, the virtual local time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/LocalTime.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

// Timer handlers that write "<name>@<virtual time>" into one shared journal.
struct TTickJournal {
  THeadlessPlatform* platform = nullptr;
  std::vector<std::string> entries;
};

struct TNamedTimer {
  TTickJournal* journal;
  std::string name;
  TWindowTimer* timer;
  std::int64_t stallMs = 0;  // how long the handler "runs"

  void Tick() {
    journal->entries.push_back(name + "@" + std::to_string(journal->platform->Now()));
    if (stallMs > 0) journal->platform->Advance(stallMs);
  }
};

class ClockTest : public ::testing::Test {
 protected:
  TNamedTimer& AddTimer(const std::string& name, std::uint32_t interval) {
    timers.push_back(
        std::make_unique<TNamedTimer>(TNamedTimer{&journal, name, platform.CreateTimer(interval)}));
    TNamedTimer& t = *timers.back();
    t.timer->SetOnTimer(MakeMethod<&TNamedTimer::Tick>(&t));
    return t;
  }

  THeadlessPlatform platform;
  TTickJournal journal{&platform, {}};
  std::vector<std::unique_ptr<TNamedTimer>> timers;
};

TEST_F(ClockTest, TicksArriveInTimeOrderAndSameInstantInStartOrder) {
  TNamedTimer& slow = AddTimer("slow", 300);
  TNamedTimer& fast = AddTimer("fast", 100);
  slow.timer->SetEnabled(true);
  fast.timer->SetEnabled(true);
  platform.Advance(299);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"fast@100", "fast@200"}));
  platform.Advance(1);
  // Both are due at 300: the one started first goes first.
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{"fast@100", "fast@200", "slow@300", "fast@300"}));
  EXPECT_EQ(platform.Now(), 300);
}

TEST_F(ClockTest, NothingTicksWithoutAdvanceAndAStoppedTimerNever) {
  TNamedTimer& t = AddTimer("t", 50);
  t.timer->SetEnabled(true);
  EXPECT_TRUE(journal.entries.empty());
  t.timer->SetEnabled(false);
  platform.Advance(1000);
  EXPECT_TRUE(journal.entries.empty());
  EXPECT_EQ(platform.DueTime(t.timer), -1);
}

TEST_F(ClockTest, TicksOverdueWhileAHandlerRunsArriveAsOne) {
  TNamedTimer& busy = AddTimer("busy", 1000);
  TNamedTimer& beat = AddTimer("beat", 100);
  busy.stallMs = 350;  // the first tick of "busy" holds the thread for 350 ms
  busy.timer->SetEnabled(true);
  beat.timer->SetEnabled(true);
  platform.Advance(1000);
  // "beat" was due at 1000 too but started later; during the stall it also fell due at 1100,
  // 1200 and 1300: all of that arrives as one tick once the handler has returned.
  ASSERT_EQ(journal.entries.size(), 11u);
  EXPECT_EQ(journal.entries[8], "beat@900");
  EXPECT_EQ(journal.entries[9], "busy@1000");
  EXPECT_EQ(journal.entries[10], "beat@1350");
  EXPECT_EQ(platform.Now(), 1350);
  // The collapsed timer keeps its own grid.
  EXPECT_EQ(platform.DueTime(beat.timer), 1400);
  busy.stallMs = 0;
  platform.Advance(50);
  EXPECT_EQ(journal.entries.back(), "beat@1400");
}

TEST_F(ClockTest, ChangingTheIntervalRestartsOnlyARunningTimer) {
  TNamedTimer& t = AddTimer("t", 1000);
  t.timer->SetInterval(500);  // stopped: only stored
  EXPECT_EQ(platform.DueTime(t.timer), -1);
  t.timer->SetEnabled(true);
  platform.Advance(400);
  t.timer->SetEnabled(true);  // already running: the pending period stays
  EXPECT_EQ(platform.DueTime(t.timer), 500);
  t.timer->SetInterval(500);  // unchanged: nothing happens
  EXPECT_EQ(platform.DueTime(t.timer), 500);
  t.timer->SetInterval(300);  // the new period counts from now
  EXPECT_EQ(platform.DueTime(t.timer), 700);
}

TEST_F(ClockTest, LocalTimeStartsOnAMondayMorningAndFollowsTheClock) {
  TSystemTime t = GetLocalTime();
  EXPECT_EQ(t.Year, 2026);
  EXPECT_EQ(t.Month, 12);
  EXPECT_EQ(t.Day, 14);
  EXPECT_EQ(t.DayOfWeek, 1);
  EXPECT_EQ(t.Hour, 9);
  EXPECT_EQ(t.Minute, 5);
  EXPECT_EQ(t.Second, 0);

  platform.Advance(61'250);
  t = GetLocalTime();
  EXPECT_EQ(t.Minute, 6);
  EXPECT_EQ(t.Second, 1);
  EXPECT_EQ(t.Milliseconds, 250);

  // Across midnight at the end of a year: the date and the weekday roll over.
  platform.SetLocalTime(TSystemTime{2026, 12, 0, 31, 23, 59, 59, 500});
  platform.Advance(500);
  t = GetLocalTime();
  EXPECT_EQ(t.Year, 2027);
  EXPECT_EQ(t.Month, 1);
  EXPECT_EQ(t.Day, 1);
  EXPECT_EQ(t.DayOfWeek, 5);  // a Friday
  EXPECT_EQ(t.Hour, 0);
  EXPECT_EQ(t.Second, 0);

  platform.SetLocalTime(TSystemTime{2024, 2, 0, 28, 12, 0, 0, 0});
  platform.Advance(24 * 3'600'000);
  EXPECT_EQ(GetLocalTime().Day, 29);  // leap year
  EXPECT_EQ(GetLocalTime().DayOfWeek, 4);
}

TEST(ClockLifetime, DestroyingThePlatformRestoresTheSystemClock) {
  {
    THeadlessPlatform platform;
    EXPECT_EQ(GetLocalTime().Year, 2026);
    EXPECT_EQ(TPlatform::Current(), &platform);
  }
  EXPECT_EQ(TPlatform::Current(), nullptr);
  const TSystemTime system = SystemLocalTime();
  EXPECT_EQ(GetLocalTime().Year, system.Year);
}

}  // namespace
}  // namespace juv::testing
