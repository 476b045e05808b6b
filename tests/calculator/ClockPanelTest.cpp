// The clock panel over virtual time: first tick, blinking separator, the weekday read a tick late,
// midnight and the hour without its leading zero.
#include <memory>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "calculator/ClockPanel.h"

namespace juv::testing {
namespace {

struct ClockPanel : PanelTest {
  TOZChildPanel Standing{form};
  std::unique_ptr<TClockPanel> container = BuildContainer<TClockPanel>(&Standing);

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
  EXPECT_EQ(Standing.ExitSlots(), 0u);
  EXPECT_EQ(Standing.ImportSlots(), 0u);
  EXPECT_EQ(Standing.Panel(), container->ClockTextPanel);

  TPanelControl* clock = container->ClockTextPanel->PanelControl();
  EXPECT_EQ(Control("ClockTextPanel"), clock);
  EXPECT_EQ(clock->Parent(), form);
  ExpectLook(clock, {"ClockTextPanel", 85, 250, 145, 20, 0x800000, "Arial", -11, 0, 0x00FFFF, ""});
  EXPECT_EQ(clock->Bevel().Outer, 0);
  EXPECT_EQ(clock->Bevel().Inner, 0);
  EXPECT_EQ(clock->Bevel().Width, 1);
  EXPECT_EQ(clock->Bevel().BorderWidth, 0);
  EXPECT_EQ(clock->Margin(), 0);
  EXPECT_EQ(clock->TextAlign(), 2);
  EXPECT_EQ(clock->VerticalAlign(), 1);

  const TWindowTimer* timer = container->ClockTimer->Timer();
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1000u);
  EXPECT_EQ(platform.DueTime(timer), 1000);

  // The weekday names, on the panel but never shown.
  TListBoxControl* list = container->WeekdayList->ListControl();
  EXPECT_EQ(Control("WeekdayList"), list);
  ASSERT_EQ(clock->Children(), std::vector<TControl*>{list});
  EXPECT_EQ(list->Items(),
            (std::vector<SharedString>{"Su.", "Mo.", "Tu.", "We.", "Th.", "Fr.", "Sa."}));
  EXPECT_FALSE(list->Visible());
  EXPECT_TRUE(list->Enabled());
  EXPECT_EQ(list->Left(), 119);
  EXPECT_EQ(list->Top(), 189);
  EXPECT_EQ(list->Width(), 55);
  EXPECT_EQ(list->Height(), 80);
  EXPECT_EQ(list->Color(), 0xFF000005u);
  EXPECT_EQ(list->Font().Name, "Arial");
  EXPECT_EQ(list->Font().Height, 14);
  EXPECT_NE(list->ExStyle() & ExStyleClientEdge, 0u);  // Ctl3D 0: the sunken edge
  EXPECT_EQ(list->Style() & StyleBorder, 0u);
  EXPECT_EQ(list->Style() & ListSort, 0u);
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
