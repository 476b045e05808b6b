#include "calculator/ClockPanel.h"

#include <memory>
#include <utility>

namespace juv {

TClockPanel::TClockPanel(TControl* parentControl) {
  auto panel = std::make_unique<TOZPanel>(parentControl);
  panel->SetRoleName("ClockTextPanel");
  panel->Left = 85;
  panel->Top = 250;
  panel->Width = 145;
  panel->Height = 20;
  panel->Align = 0;
  panel->Color = 0x800000;
  panel->Hint = "";
  panel->Font = MakeFont("Arial", 8, 0, 0x00FFFF);
  panel->Visible = 1;
  panel->Enabled = 1;
  panel->Caption = "";
  panel->BorderStyle = 0;
  panel->BorderWidth = 0;
  panel->BevelInner = 0;
  panel->BevelOuter = 0;
  panel->BevelWidth = 1;
  panel->TextAlign = 2;
  panel->Init();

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
  Link<&TOZMultiElement::ValExport, 1>(AddSeparator->ArgStr1, HourText);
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
  Link<&TOZStrCat::InStrCat>(HourText->OutExit(1), AddSeparator);
  Link<&TOZTime::ValTime>(HourText->ArgImport(1), HourTime);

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
  Link<&TOZMultiElement::InEntry, 1>(SeparatorCell->OutData, HourText);

  Link<&TOZIf_else::InCompare>(BlinkState->OutData, BlinkTest);

  // Never shown: it only holds the weekday names, Sunday first, for WeekdayRead.
  WeekdayList->SetRoleName("WeekdayList");
  WeekdayList->Left = 119;
  WeekdayList->Top = 189;
  WeekdayList->Width = 55;
  WeekdayList->Height = 80;
  WeekdayList->Align = 0;
  WeekdayList->TabOrder = 0;
  WeekdayList->Color = 0xFF000005;  // system colour 5, window
  WeekdayList->Ctl3D = 0;
  WeekdayList->Hint = "";
  WeekdayList->Font = MakeFont("Arial", 8, 0, 0x000000);
  WeekdayList->Visible = 0;
  WeekdayList->Enabled = 1;
  WeekdayList->Transparent = 0;
  WeekdayList->SelectMode = 0;
  WeekdayList->Sort = 0;
  WeekdayList->Strings = ResourceText("Str3");
  WeekdayList->Init();
}

}  // namespace juv
