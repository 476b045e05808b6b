// ClockPanel: the local time, date and weekday on a panel, refreshed by its own one-second timer,
// e.g. "9:05    14.12.2026   Mo.". The hour has no leading zero and the separator after it is
// ":" and " " on alternate ticks, ":" on the first. The text is built by a chain of memory cells,
// each storing one step and firing the next.
//
// The weekday is looked up after the text has been written, so each text carries the name read
// on the tick before: the first text has none, and after midnight the old day's name stays for
// one more second. The panel is blank until the first tick. It has no points and answers nothing
// from outside.
#pragma once

#include "calculator/blocks/HourText.h"
#include "containers/Wiring.h"
#include "elements/logic/ozConvertor.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/logic/ozMemory.h"
#include "elements/logic/ozSwitch.h"
#include "elements/logic/ozTime.h"
#include "elements/strings/ozArrayRW.h"
#include "elements/strings/ozStrCat.h"
#include "elements/visual/ozListBox.h"
#include "elements/visual/ozPanel.h"
#include "elements/visual/ozTimer.h"

namespace juv {

class TClockPanel : public TPanelContainer {
 public:
  static constexpr TBoundaryCounts kBoundary = {};  // nothing goes in or out
  explicit TClockPanel(TControl* parentControl);

  TOZEditMulti* Boundary;
  TOZPanel* ClockTextPanel;
  TOZMemory* ClockHourMinute;
  TOZSwitch* BlinkSwitch;
  TOZMemory* ClockHourSep;
  TOZTimer* ClockTimer;
  TOZConvertor* WeekdayNumber;
  TOZStrCat* AddDate;
  TOZDoData* ColonText;
  TOZStrCat* AddMinutes;
  TOZTime* MinuteTime;
  TOZStrCat* AddSeparator;
  TOZTime* DateText;
  TOZMemory* ClockTimeDate;
  TOZStrCat* AddWeekday;
  TOZArrayRW* WeekdayRead;
  TOZHub* ClockTickHub;
  TOZTime* WeekdayTime;
  TOZMultiElement* HourText;
  TOZIf_else* BlinkTest;
  TOZTime* HourTime;
  TOZMemory* SeparatorCell;
  TOZMemory* BlinkState;
  TOZListBox* WeekdayList;
};

}  // namespace juv
