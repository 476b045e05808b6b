// The clock panel over virtual time: first tick, blinking separator, the weekday read a tick late,
// midnight and the hour without its leading zero.
#include <memory>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "calculator/ClockPanel.h"

namespace juv::testing {
namespace {

struct ClockPanel : PanelOf<TClockPanel> {
  std::string Text() { return container->ClockTextPanel->Control()->Text().str(); }
  // The texts shown after each of the next `ticks` seconds.
  std::vector<std::string> Seconds(int ticks) {
    std::vector<std::string> texts;
    for (int i = 0; i < ticks; ++i) {
      platform.Advance(1000);
      texts.push_back(Text());
    }
    return texts;
  }
};

TEST_F(ClockPanel, PanelTimerAndWeekdayList) {
  ExpectPlaced(Standing, *container, 0, 0);
  TPanelControl* clock = container->ClockTextPanel->PanelControl();

  const TWindowTimer* timer = container->ClockTimer->Timer();
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1000u);
  EXPECT_EQ(platform.DueTime(timer), 1000);

  // The weekday names, on the panel but never shown, so a click never reaches the list.
  TListBoxControl* list = container->WeekdayList->ListControl();
  EXPECT_EQ(Control("WeekdayList"), list);
  ASSERT_EQ(clock->Children(), std::vector<TControl*>{list});
  EXPECT_EQ(list->Items(),
            (std::vector<SharedString>{"Su.", "Mo.", "Tu.", "We.", "Th.", "Fr.", "Sa."}));
  EXPECT_FALSE(list->Visible());
  EXPECT_FALSE(platform.Click(list));
  EXPECT_EQ(list->Style() & ListSort, 0u);  // Sunday first, as the clock reads them
}

TEST_F(ClockPanel, BlinksAndShowsTheWeekdayFromTheSecondTick) {
  platform.Advance(999);
  EXPECT_EQ(Text(), "");  // blank during the first second
  platform.Advance(1);
  EXPECT_EQ(Text(), "9:05    14.12.2026   ");  // ":" first, no weekday yet
  EXPECT_EQ(Seconds(4), (std::vector<std::string>{
                            "9 05    14.12.2026   Mo.",
                            "9:05    14.12.2026   Mo.",
                            "9 05    14.12.2026   Mo.",
                            "9:05    14.12.2026   Mo.",
                        }));
}

TEST_F(ClockPanel, TheWeekdayChangesOneSecondAfterMidnight) {
  platform.SetLocalTime(TSystemTime{2026, 12, 1, 14, 23, 59, 58, 500});
  EXPECT_EQ(Seconds(4), (std::vector<std::string>{
                            "23:59    14.12.2026   ",
                            "0 00    15.12.2026   Mo.",  // the hour without its leading zero
                            "0:00    15.12.2026   Tu.",
                            "0 00    15.12.2026   Tu.",
                        }));

  // Saturday night into Sunday, the ends of the weekday list; the year turns too.
  platform.SetLocalTime(TSystemTime{2027, 1, 6, 2, 23, 59, 58, 500});
  EXPECT_EQ(Seconds(3), (std::vector<std::string>{
                            "23:59    02.01.2027   Tu.",
                            "0 00    03.01.2027   Sa.",
                            "0:00    03.01.2027   Su.",
                        }));
}

TEST_F(ClockPanel, HoursAndMinutesAsTheClockMoves) {
  platform.SetLocalTime(TSystemTime{2026, 3, 0, 1, 9, 59, 59, 0});
  Seconds(1);
  EXPECT_EQ(Text(), "10:00    01.03.2026   ");
  platform.SetLocalTime(TSystemTime{2026, 3, 0, 1, 12, 7, 0, 0});
  Seconds(1);
  EXPECT_EQ(Text(), "12 07    01.03.2026   Su.");
}

}  // namespace
}  // namespace juv::testing
