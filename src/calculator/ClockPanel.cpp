/*
 * Shows a running clock by wiring small elements together once, in the constructor; after that the
 * timer's events drive everything. Each tick passes through ClockTickHub, whose first output flips
 * the blink state and so writes SeparatorCell. That write starts the text chain: hour and
 * separator, minutes, date, weekday, panel. Each step stores its string in a cell, and the next
 * step pulls it from there along with its own new part. The hub's second output looks up the
 * weekday that the next text will use.
 */
#include "calculator/ClockPanel.h"

#include <utility>

#include "calculator/Face.h"

namespace juv {

// Creates the elements before linking them, because links point both ways through the list:
// ClockHourMinute feeds AddDate, which is made after it, and is itself fed by AddMinutes.
TClockPanel::TClockPanel(TControl* parentControl) {
  auto panel = MakePanel(parentControl, face::kClockPanel);
  Boundary = Create<TOZEditMulti>("Boundary");
  ClockTextPanel = AdoptPanel("ClockTextPanel", std::move(panel));
  ClockHourMinute = Create<TOZMemory>("ClockHourMinute");
  BlinkSwitch = Create<TOZSwitch>("BlinkSwitch");
  ClockHourSep = Create<TOZMemory>("ClockHourSep");
  ClockTimer = Create<TOZTimer>("ClockTimer");
  WeekdayNumber = Create<TOZConvertor>("WeekdayNumber");
  AddDate = Create<TOZStrCat>("AddDate");
  ColonText = Create<TOZDoData>("ColonText");
  AddMinutes = Create<TOZStrCat>("AddMinutes");
  MinuteTime = Create<TOZTime>("MinuteTime");
  AddSeparator = Create<TOZStrCat>("AddSeparator");
  DateText = Create<TOZTime>("DateText");
  ClockTimeDate = Create<TOZMemory>("ClockTimeDate");
  AddWeekday = Create<TOZStrCat>("AddWeekday");
  WeekdayRead = Create<TOZArrayRW>("WeekdayRead");
  ClockTickHub = Create<TOZHub>("ClockTickHub");
  WeekdayTime = Create<TOZTime>("WeekdayTime");
  HourText = Create<TOZMultiElement>("HourText");
  BlinkTest = Create<TOZIf_else>("BlinkTest");
  HourTime = Create<TOZTime>("HourTime");
  SeparatorCell = Create<TOZMemory>("SeparatorCell");
  BlinkState = Create<TOZMemory>("BlinkState");
  // Takes the panel's control as its parent, so it must come after AdoptPanel.
  WeekdayList = Create<TOZListBox>("WeekdayList", ClockTextPanel->Control());

  SetBoundaryCounts(*Boundary, kBoundary);

  Link<&TOZStrCat::InStrCat>(ClockHourMinute->OutData, AddDate);

  // The switch alternates between these integers so that BlinkTest can compare the state with 0.
  TData on, off;
  MakeInteger(on, 1);
  MakeInteger(off, 0);
  BlinkSwitch->DataOn = on;
  BlinkSwitch->SetDataOff(off);
  Link<&TOZMemory::InValue>(BlinkSwitch->OutSwitch, BlinkState);

  Link<&TOZStrCat::InStrCat>(ClockHourSep->OutData, AddMinutes);

  // In milliseconds; with AutoStop at 0 the timer keeps repeating.
  ClockTimer->SetInterval(1000);
  ClockTimer->SetEnabled(1);
  ClockTimer->SetAutoStop(0);
  Link<&TOZHub::InEvent>(ClockTimer->OutTimer, ClockTickHub);

  WeekdayNumber->Mode = TOZConvertor::StrToInt;
  Link<&TOZArrayRW::InRead>(WeekdayNumber->OutResult, WeekdayRead);
  Link<&TOZTime::ValTime>(WeekdayNumber->ArgData, WeekdayTime);

  AddDate->Str1 = "";
  AddDate->Str2 = "";
  Link<&TOZMemory::InValue>(AddDate->OutStrCat, ClockTimeDate);
  Link<&TOZMemory::ValValue>(AddDate->ArgStr1, ClockHourMinute);
  Link<&TOZTime::ValTime>(AddDate->ArgStr2, DateText);

  MakeString(ColonText->Data, ":");
  Link<&TOZMemory::InValue>(ColonText->OutData, SeparatorCell);

  AddMinutes->Str1 = "";
  AddMinutes->Str2 = "";
  Link<&TOZMemory::InValue>(AddMinutes->OutStrCat, ClockHourMinute);
  Link<&TOZMemory::ValValue>(AddMinutes->ArgStr1, ClockHourSep);
  Link<&TOZTime::ValTime>(AddMinutes->ArgStr2, MinuteTime);

  MinuteTime->Format = "m";

  AddSeparator->Str1 = "";
  AddSeparator->Str2 = ":";
  Link<&TOZMemory::InValue>(AddSeparator->OutStrCat, ClockHourSep);
  Link<&TOZMultiElement::ValExport, THourText::ExportHour>(AddSeparator->ArgStr1, HourText);
  Link<&TOZMemory::ValValue>(AddSeparator->ArgStr2, SeparatorCell);

  // The blanks are the only gap between the parts, as the joins add none: "9:05", "    14.12.2026
  // " and "Mo." are simply run together.
  DateText->Format = "    D.M.Y   ";

  Link<&TOZStrCat::InStrCat>(ClockTimeDate->OutData, AddWeekday);

  AddWeekday->Str1 = "";
  AddWeekday->Str2 = "";
  Link<&TOZPanel::InText>(AddWeekday->OutStrCat, ClockTextPanel);
  Link<&TOZMemory::ValValue>(AddWeekday->ArgStr1, ClockTimeDate);
  // Pulls the item WeekdayRead already holds; building the text starts no new lookup.
  Link<&TOZArrayRW::ValItem>(AddWeekday->ArgStr2, WeekdayRead);

  // Left empty because the row number arrives with the event from WeekdayNumber.
  WeekdayRead->Index = TData();
  Link<&TOZWinList::ValArray>(WeekdayRead->ArgArray, WeekdayList);

  ClockTickHub->SetOutCount(2);
  // Output 1 must stay on the blink path, since the whole text is rebuilt from it.
  Link<&TOZSwitch::InSwitch>(ClockTickHub->OutEvent(1), BlinkSwitch);
  Link<&TOZConvertor::InConvert>(ClockTickHub->OutEvent(2), WeekdayNumber);

  WeekdayTime->Format = "W";

  Nest<THourText>(HourText);
  Link<&TOZStrCat::InStrCat>(HourText->OutExit(THourText::ExitHour), AddSeparator);
  Link<&TOZTime::ValTime>(HourText->ArgImport(THourText::ImportHour), HourTime);

  // On 0 the separator falls back to its default " "; on 1 it becomes ":".
  TData one, zero;
  MakeInteger(one, 1);
  MakeInteger(zero, 0);
  BlinkTest->Type = CompareEqual;
  BlinkTest->Op1 = one;
  BlinkTest->Op2 = zero;
  Link<&TOZMemory::InClear>(BlinkTest->OutTrue, SeparatorCell);
  Link<&TOZDoData::InDoData>(BlinkTest->OutFalse, ColonText);
  // The state is pulled from the cell: 1 is not equal to 0, so OutFalse sends ":".
  Link<&TOZMemory::ValValue>(BlinkTest->ArgOp1, BlinkState);

  HourTime->Format = "h";

  TData space;
  MakeString(space, " ");
  SeparatorCell->SetDefault(space);
  // The separator is what triggers the text, so the time is read afresh each tick even if only the
  // blink changed.
  Link<&TOZMultiElement::InEntry, THourText::EntryConvert>(SeparatorCell->OutData, HourText);

  Link<&TOZIf_else::InCompare>(BlinkState->OutData, BlinkTest);

  // Never shown: it only holds the weekday names, Sunday first, for WeekdayRead.
  WeekdayList->Strings = ResourceText("Str3");
  // kClock holds just the row that hides the list; the panel's look went to MakePanel.
  ApplyLooks(Elements(), face::kClock);
}

}  // namespace juv
