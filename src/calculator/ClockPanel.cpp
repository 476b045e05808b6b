#include "calculator/ClockPanel.h"

#include <utility>

#include "calculator/Look.h"

namespace juv {

namespace {

// The clock's text centred in yellow on navy, without bevels; the weekday list is never shown.
constexpr TLook kPanelLook = {.Role = "ClockTextPanel",
                              .Name = "Clock",
                              .Bounds = {85, 250, 145, 20},
                              .Font = {.Color = kYellow},
                              .Color = kNavy,
                              .TextAlign = kAlignCentre};
constexpr TLook kListLook = {.Role = "WeekdayList",
                             .Name = "Weekdays",
                             .Bounds = {119, 189, 55, 80},
                             .Color = kSystemWindow,
                             .SunkenEdge = true,
                             .Visible = 0};

}  // namespace

TClockPanel::TClockPanel(TControl* parentControl) {
  auto panel = MakePanel(parentControl, kPanelLook);
  Boundary = Create<TOZEditMulti>();
  ClockTextPanel = AdoptPanel(std::move(panel));
  ClockHourMinute = Create<TOZMemory>();
  BlinkSwitch = Create<TOZSwitch>();
  ClockHourSep = Create<TOZMemory>();
  ClockTimer = Create<TOZTimer>();
  WeekdayNumber = Create<TOZConvertor>();
  AddDate = Create<TOZStrCat>();
  ColonText = Create<TOZDoData>();
  AddMinutes = Create<TOZStrCat>();
  MinuteTime = Create<TOZTime>();
  AddSeparator = Create<TOZStrCat>();
  DateText = Create<TOZTime>();
  ClockTimeDate = Create<TOZMemory>();
  AddWeekday = Create<TOZStrCat>();
  WeekdayRead = Create<TOZArrayRW>();
  ClockTickHub = Create<TOZHub>();
  WeekdayTime = Create<TOZTime>();
  HourText = Create<TOZMultiElement>();
  BlinkTest = Create<TOZIf_else>();
  HourTime = Create<TOZTime>();
  SeparatorCell = Create<TOZMemory>();
  BlinkState = Create<TOZMemory>();
  WeekdayList = Create<TOZListBox>(ClockTextPanel->Control());

  Boundary->ExitCount = 0;
  Boundary->SetEntryCount(0);
  Boundary->ImportCount = 0;
  Boundary->SetExportCount(0);

  Link<&TOZStrCat::InStrCat>(ClockHourMinute->OutData, AddDate);

  TData on, off;
  MakeInteger(on, 1);
  MakeInteger(off, 0);
  BlinkSwitch->DataOn = on;
  BlinkSwitch->SetDataOff(off);
  Link<&TOZMemory::InValue>(BlinkSwitch->OutSwitch, BlinkState);

  Link<&TOZStrCat::InStrCat>(ClockHourSep->OutData, AddMinutes);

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

  DateText->Format = "    D.M.Y   ";

  Link<&TOZStrCat::InStrCat>(ClockTimeDate->OutData, AddWeekday);

  AddWeekday->Str1 = "";
  AddWeekday->Str2 = "";
  Link<&TOZPanel::InText>(AddWeekday->OutStrCat, ClockTextPanel);
  Link<&TOZMemory::ValValue>(AddWeekday->ArgStr1, ClockTimeDate);
  Link<&TOZArrayRW::ValItem>(AddWeekday->ArgStr2, WeekdayRead);

  WeekdayRead->Index = TData();
  Link<&TOZWinList::ValArray>(WeekdayRead->ArgArray, WeekdayList);

  ClockTickHub->SetOutCount(2);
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
  Link<&TOZMemory::ValValue>(BlinkTest->ArgOp1, BlinkState);

  HourTime->Format = "h";

  TData space;
  MakeString(space, " ");
  SeparatorCell->SetDefault(space);
  Link<&TOZMultiElement::InEntry, THourText::EntryConvert>(SeparatorCell->OutData, HourText);

  Link<&TOZIf_else::InCompare>(BlinkState->OutData, BlinkTest);

  // Never shown: it only holds the weekday names, Sunday first, for WeekdayRead.
  WeekdayList->Strings = ResourceText("Str3");
  ApplyLook(WeekdayList, kListLook);
}

}  // namespace juv
