#include "calculator/MainNetwork.h"

#include "calculator/ClockPanel.h"
#include "calculator/DigitPad.h"
#include "calculator/MemoryKeys.h"
#include "calculator/MemoryPanel.h"
#include "calculator/YPanel.h"
#include "calculator/blocks/Backspace.h"
#include "calculator/blocks/DigitEntry.h"
#include "calculator/blocks/DisplayFormat.h"
#include "calculator/blocks/EntryModeFlag.h"
#include "calculator/blocks/Factorial.h"
#include "calculator/blocks/FormulaCheck.h"
#include "calculator/blocks/FormulaEval.h"
#include "calculator/blocks/PendingOperation.h"
#include "calculator/blocks/PointAndZeroKeys.h"
#include "calculator/blocks/RangeCheck.h"
#include "calculator/blocks/ResultMerge.h"
#include "calculator/blocks/UnaryOps.h"

namespace juv {

namespace {

constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kAqua = 0xFFFF00;
constexpr TColor kNavy = 0x800000;
constexpr TColor kPurple = 0x800080;
constexpr TColor kSysWindow = 0xFF000005;
constexpr TColor kSysButtonFace = 0xFF00000F;
constexpr TColor kSysGradientInactiveCaption = 0xFF00001C;
constexpr TColor kSysMenuBar = 0xFF00001E;

TFontRec KeyFont() {
  return MakeFont("Arial", 8, 0, kBlack);
}

void Place(TOZWin* element, const char* role, std::int32_t left, std::int32_t top,
           std::int32_t width, std::int32_t height) {
  element->SetRoleName(role);
  element->Left = left;
  element->Top = top;
  element->Width = width;
  element->Height = height;
}

// A key of the form: every setting but the ones a table gives keeps the defaults all keys share
// (Arial 8 black, a null Data).
void SetUpKey(TOZButton* key, const char* role, std::int32_t left, std::int32_t top,
              std::int32_t width, std::int32_t height, const char* caption,
              const TFontRec& font = KeyFont()) {
  Place(key, role, left, top, width, height);
  key->SetCaption(caption);
  key->Font = font;
  key->Init();
}

// The "Y:" and "M:" captions: small purple labels sized to their text.
void SetUpCaption(TOZLabel* label, const char* role, std::int32_t left, std::int32_t top,
                  std::int32_t width, std::int32_t height, const char* caption, TColor textColor) {
  Place(label, role, left, top, width, height);
  label->SetCaption(caption);
  label->Font = MakeFont("Arial", 8, 0, textColor);
  label->Color = kPurple;
  label->Transparent = 1;
  label->SetAutoSize(1);
  label->SetTextAlign(0);
  label->HoverColor = 0;
  label->HoverCursor = 0;
  label->HoverUnderline = 0;
  label->Init();
}

void SetUpRadio(TOZRadioButton* radio, const char* role, std::int32_t left, const char* caption,
                std::uint8_t checked) {
  Place(radio, role, left, 250, 30, 20);
  radio->SetCaption(caption);
  radio->Font = MakeFont("Arial", 8, 0, kWhite);
  radio->Color = kSysButtonFace;
  radio->Transparent = 1;
  radio->SetChecked(checked);
  radio->Init();
}

// The two one-shot 60 ms delays of the form.
void SetUpDelay(TOZTimer* timer) {
  timer->SetInterval(60);
  timer->SetEnabled(0);
  timer->SetAutoStop(1);
}

}  // namespace

TMainNetwork::TMainNetwork(TOZMainForm& form, TTopLevelElements& elements) : elements_(elements) {
  TControl* const on = form.Control();

  StartNumberHub = Create<TOZHub>();
  ResultMerge = Create<TOZMultiElement>();
  OperatorIndex = Create<TOZChanelToIndex>();
  RadioG = Create<TOZRadioButton>(on);
  ResultHub = Create<TOZHub>();
  EntryEdit = Create<TOZEdit>(on);
  SwapReadY = Create<TOZDoData>();
  MemoryCaption = Create<TOZLabel>(on);
  UnaryOps = Create<TOZMultiElement>();
  KeyMinus = Create<TOZButton>(on);
  KeyTripleZero = Create<TOZButton>(on);
  KeyDivide = Create<TOZButton>(on);
  ErrorHub = Create<TOZHub>();
  KeyPoint = Create<TOZButton>(on);
  SwapTemp = Create<TOZMemory>();
  Backspace = Create<TOZMultiElement>();
  XRelay = Create<TOZGetData>();
  OperatorHub = Create<TOZHub>();
  KeySqrt = Create<TOZButton>(on);
  KeyD = Create<TOZButton>(on);
  DigitHub = Create<TOZHub>();
  KeySwap = Create<TOZButton>(on);
  KeySquare = Create<TOZButton>(on);
  KeyFactorial = Create<TOZButton>(on);
  SwapHub = Create<TOZHub>();
  KeyDoubleZero = Create<TOZButton>(on);
  RadioR = Create<TOZRadioButton>(on);
  Display = Create<TOZLabel>(on);
  MemoryPanel = Create<TOZChildPanel>(on);
  EntryModeFlag = Create<TOZMultiElement>();
  KeyEquals = Create<TOZButton>(on);
  KeyMultiply = Create<TOZButton>(on);
  KeyZero = Create<TOZButton>(on);
  SetXHub = Create<TOZHub>();
  XValue = Create<TOZMemory>();
  KeyBackspace = Create<TOZButton>(on);
  KeySign = Create<TOZButton>(on);
  ClearHub = Create<TOZHub>();
  ClearZero = Create<TOZDoData>();
  EqualsHub = Create<TOZHub>();
  KeyO = Create<TOZButton>(on);
  DisplayFormat = Create<TOZMultiElement>();
  ErrorText = Create<TOZDoData>();
  LatchYHub = Create<TOZHub>();
  YCaption = Create<TOZLabel>(on);
  DigitPad = Create<TOZChildPanel>(on);
  EditTextHub = Create<TOZHub>();
  PointZeros = Create<TOZMultiElement>();
  RangeCheck = Create<TOZMultiElement>();
  XFanOut = Create<TOZGetData>();
  ShowErrorHub = Create<TOZHub>();
  DigitEntry = Create<TOZMultiElement>();
  ErrorDelay = Create<TOZTimer>();
  FormulaCheck = Create<TOZMultiElement>();
  KeyPlus = Create<TOZButton>(on);
  LatchY = Create<TOZDoData>();
  YFanOut = Create<TOZGetData>();
  SwapWriteX = Create<TOZDoData>();
  Factorial = Create<TOZMultiElement>();
  YValue = Create<TOZMemory>();
  SwapDelay = Create<TOZTimer>();
  MemoryKeys = Create<TOZChildPanel>(on);
  DisplayHub = Create<TOZHub>();
  ErrorFanHub = Create<TOZHub>();
  KeyClear = Create<TOZButton>(on);
  StoreXHub = Create<TOZHub>();
  FactorialHub = Create<TOZHub>();
  Arithmetic = Create<TOZMultiElement>();
  ClockPanel = Create<TOZChildPanel>(on);
  FormulaEval = Create<TOZMultiElement>();
  YPanel = Create<TOZChildPanel>(on);

  StartNumberHub->SetOutCount(1);
  Link<&TOZMultiElement::InEntry, 2>(StartNumberHub->OutEvent(1), EntryModeFlag);

  Nest<TResultMerge>(ResultMerge);
  Link<&TOZHub::InEvent>(ResultMerge->OutExit(1), StoreXHub);

  Link<&TOZHub::InEvent>(OperatorIndex->OutIndex, OperatorHub);

  SetUpRadio(RadioG, "RadioG", 235, "G", 1);

  ResultHub->SetOutCount(1);
  Link<&TOZHub::InEvent>(ResultHub->OutEvent(1), SetXHub);

  Place(EntryEdit, "EntryEdit", 20, 220, 280, 21);
  EntryEdit->Text = "0";
  EntryEdit->Font = KeyFont();
  EntryEdit->Color = kSysWindow;
  EntryEdit->Ctl3D = 0;
  EntryEdit->Password = 0;
  EntryEdit->ReportFirstChange = 0;
  EntryEdit->ChangeHandler = MakeMethod<&TOZEdit::Change>(EntryEdit);
  EntryEdit->Init();
  Link<&TOZMultiElement::InEntry, 1>(EntryEdit->OutEnter, FormulaCheck);

  Link<&TOZGetData::ValData, 2>(SwapReadY->ArgData, YFanOut);
  Link<&TOZMemory::InValue>(SwapReadY->OutData, SwapTemp);

  SetUpCaption(MemoryCaption, "MemoryCaption", 179, 192, 13, 15, "M:", kAqua);

  Nest<TUnaryOps>(UnaryOps);
  Link<&TOZGetData::ValData, 5>(UnaryOps->ArgImport(1), XFanOut);
  Link<&TOZHub::InEvent>(UnaryOps->OutExit(1), SetXHub);
  Link<&TOZHub::InEvent>(UnaryOps->OutExit(2), StartNumberHub);
  Link<&TOZHub::InEvent>(UnaryOps->OutExit(3), ErrorHub);

  SetUpKey(KeyMinus, "KeyMinus", 155, 120, 25, 25, "-");
  Link<&TOZChanelToIndex::InChannel, 2>(KeyMinus->OutClick, OperatorIndex);

  SetUpKey(KeyTripleZero, "KeyTripleZero", 125, 90, 25, 25, "000");
  Link<&TOZMultiElement::InEntry, 3>(KeyTripleZero->OutClick, PointZeros);

  SetUpKey(KeyDivide, "KeyDivide", 155, 60, 25, 25, "/");
  Link<&TOZChanelToIndex::InChannel, 4>(KeyDivide->OutClick, OperatorIndex);

  ErrorHub->SetOutCount(3);
  Link<&TOZTimer::InStart>(ErrorHub->OutEvent(1), ErrorDelay);
  Link<&TOZHub::InEvent>(ErrorHub->OutEvent(2), StartNumberHub);

  SetUpKey(KeyPoint, "KeyPoint", 85, 150, 20, 25, ",");
  Link<&TOZMultiElement::InEntry, 1>(KeyPoint->OutClick, PointZeros);

  Link<&TOZHub::InEvent>(SwapTemp->OutData, SwapHub);

  Nest<TBackspace>(Backspace);
  Link<&TOZGetData::ValData, 4>(Backspace->ArgImport(1), XFanOut);
  Link<&TOZHub::InEvent>(Backspace->OutExit(1), SetXHub);

  Link<&TOZGetData::ValData, 1>(XRelay->ArgData, XFanOut);

  OperatorHub->SetOutCount(3);
  Link<&TOZMultiElement::InEntry, 1>(OperatorHub->OutEvent(2), Arithmetic);
  Link<&TOZMultiElement::InEntry, 1>(OperatorHub->OutEvent(3), EntryModeFlag);

  SetUpKey(KeySqrt, "KeySqrt", 195, 90, 25, 25, "Sqrt");
  Link<&TOZMultiElement::InEntry, 3>(KeySqrt->OutClick, UnaryOps);

  // The Symbol face draws the D as a capital Delta.
  SetUpKey(KeyD, "KeyD", 225, 120, 25, 25, "D", MakeFont("Symbol", 14, 0, kBlack));
  Link<&TOZChanelToIndex::InChannel, 5>(KeyD->OutClick, OperatorIndex);

  DigitHub->SetOutCount(2);
  Link<&TOZMultiElement::InEntry, 1>(DigitHub->OutEvent(1), DigitEntry);
  Link<&TOZMultiElement::InEntry, 4>(DigitHub->OutEvent(2), EntryModeFlag);

  SetUpKey(KeySwap, "KeySwap", 125, 60, 25, 25, "YX");
  Link<&TOZDoData::InDoData>(KeySwap->OutClick, SwapReadY);

  SetUpKey(KeySquare, "KeySquare", 225, 90, 25, 25, "x^2");
  Link<&TOZMultiElement::InEntry, 2>(KeySquare->OutClick, UnaryOps);

  SetUpKey(KeyFactorial, "KeyFactorial", 148, 193, 25, 15, "x!", MakeFont("Arial", 10, 0, kBlack));
  Link<&TOZMultiElement::InEntry, 1>(KeyFactorial->OutClick, Factorial);

  SwapHub->SetOutCount(2);
  Link<&TOZHub::InEvent>(SwapHub->OutEvent(1), LatchYHub);
  Link<&TOZTimer::InStart>(SwapHub->OutEvent(2), SwapDelay);

  SetUpKey(KeyDoubleZero, "KeyDoubleZero", 125, 120, 25, 25, "00");
  Link<&TOZMultiElement::InEntry, 2>(KeyDoubleZero->OutClick, PointZeros);

  SetUpRadio(RadioR, "RadioR", 50, "R", 0);

  Place(Display, "Display", 20, 15, 280, 30);
  Display->SetCaption("0.");
  Display->Font = MakeFont("Arial", 26, FontItalic, kNavy);
  Display->Color = kSysGradientInactiveCaption;
  Display->SetTextAlign(1);
  Display->SetAutoSize(0);
  Display->HoverColor = kSysMenuBar;
  Display->HoverCursor = 0;
  Display->HoverUnderline = 0;
  Display->Init();

  Nest<TMemoryPanel>(MemoryPanel);

  Nest<TEntryModeFlag>(EntryModeFlag);

  SetUpKey(KeyEquals, "KeyEquals", 195, 150, 55, 25, "=");
  Link<&TOZHub::InEvent>(KeyEquals->OutClick, EqualsHub);

  SetUpKey(KeyMultiply, "KeyMultiply", 155, 90, 25, 25, "x");
  Link<&TOZChanelToIndex::InChannel, 3>(KeyMultiply->OutClick, OperatorIndex);

  SetUpKey(KeyZero, "KeyZero", 45, 150, 35, 25, "0");
  Link<&TOZMultiElement::InEntry, 1>(KeyZero->OutClick, DigitPad);

  SetXHub->SetOutCount(2);
  Link<&TOZMultiElement::InEntry, 1>(SetXHub->OutEvent(1), ResultMerge);
  Link<&TOZEdit::InText>(SetXHub->OutEvent(2), EntryEdit);

  XValue->SetDefault(StringValue("0"));
  Link<&TOZMultiElement::InEntry, 1>(XValue->OutData, RangeCheck);

  SetUpKey(KeyBackspace, "KeyBackspace", 195, 60, 25, 25, "<=");
  Link<&TOZMultiElement::InEntry, 1>(KeyBackspace->OutClick, Backspace);

  SetUpKey(KeySign, "KeySign", 20, 150, 20, 25, "/-/");
  Link<&TOZMultiElement::InEntry, 1>(KeySign->OutClick, UnaryOps);

  ClearHub->SetOutCount(6);
  Link<&TOZDoData::InDoData>(ClearHub->OutEvent(1), ClearZero);
  Link<&TOZHub::InEvent>(ClearHub->OutEvent(2), OperatorHub);
  Link<&TOZMultiElement::InEntry, 3>(ClearHub->OutEvent(3), EntryModeFlag);
  Link<&TOZMultiElement::InEntry, 2>(ClearHub->OutEvent(4), FormulaEval);
  Link<&TOZMemory::InClear>(ClearHub->OutEvent(5), YValue);
  Link<&TOZMultiElement::InEntry, 3>(ClearHub->OutEvent(6), Arithmetic);

  ClearZero->Data = IntegerValue(0);
  Link<&TOZHub::InEvent>(ClearZero->OutData, SetXHub);

  EqualsHub->SetOutCount(2);
  Link<&TOZMultiElement::InEntry, 2>(EqualsHub->OutEvent(1), Arithmetic);
  Link<&TOZHub::InEvent>(EqualsHub->OutEvent(2), StartNumberHub);

  SetUpKey(KeyO, "KeyO", 195, 120, 25, 25, "O", MakeFont("Symbol", 8, 0, kBlack));
  Link<&TOZChanelToIndex::InChannel, 6>(KeyO->OutClick, OperatorIndex);

  Nest<TDisplayFormat>(DisplayFormat);
  Link<&TOZHub::InEvent>(DisplayFormat->OutExit(1), DisplayHub);

  ErrorText->Data = StringValue("Error. ");
  Link<&TOZHub::InEvent>(ErrorText->OutData, ErrorFanHub);

  LatchYHub->SetOutCount(1);
  Link<&TOZDoData::InDoData>(LatchYHub->OutEvent(1), LatchY);

  SetUpCaption(YCaption, "YCaption", 21, 193, 10, 15, "Y:", kWhite);

  Nest<TDigitPad>(DigitPad);
  Link<&TOZHub::InEvent>(DigitPad->OutExit(1), DigitHub);

  EditTextHub->SetOutCount(1);
  Link<&TOZEdit::InTextQuiet>(EditTextHub->OutEvent(1), EntryEdit);

  Nest<TPointAndZeroKeys>(PointZeros);
  Link<&TOZGetData::ValData, 3>(PointZeros->ArgImport(1), XRelay);
  Link<&TOZHub::InEvent>(PointZeros->OutExit(1), ResultHub);

  Nest<TRangeCheck>(RangeCheck);
  Link<&TOZHub::InEvent>(RangeCheck->OutExit(1), ShowErrorHub);
  Link<&TOZMultiElement::InEntry, 1>(RangeCheck->OutExit(2), DisplayFormat);
  Link<&TOZHub::InEvent>(RangeCheck->OutExit(3), EditTextHub);

  Link<&TOZMemory::ValValue>(XFanOut->ArgData, XValue);

  ShowErrorHub->SetOutCount(1);
  Link<&TOZDoData::InDoData>(ShowErrorHub->OutEvent(1), ErrorText);

  Nest<TDigitEntry>(DigitEntry);
  Link<&TOZGetData::ValData, 2>(DigitEntry->ArgImport(1), XFanOut);
  Link<&TOZMultiElement::ValExport, 1>(DigitEntry->ArgImport(2), EntryModeFlag);
  Link<&TOZHub::InEvent>(DigitEntry->OutExit(1), SetXHub);

  SetUpDelay(ErrorDelay);
  Link<&TOZHub::InEvent>(ErrorDelay->OutTimer, ShowErrorHub);

  Nest<TFormulaCheck>(FormulaCheck);
  Link<&TOZHub::InEvent>(FormulaCheck->OutExit(1), EditTextHub);
  Link<&TOZMultiElement::InEntry, 1>(FormulaCheck->OutExit(2), FormulaEval);

  SetUpKey(KeyPlus, "KeyPlus", 125, 150, 55, 25, "+");
  Link<&TOZChanelToIndex::InChannel, 1>(KeyPlus->OutClick, OperatorIndex);

  Link<&TOZGetData::ValData, 3>(LatchY->ArgData, XFanOut);
  Link<&TOZMemory::InValue>(LatchY->OutData, YValue);

  Link<&TOZMemory::ValValue>(YFanOut->ArgData, YValue);

  Link<&TOZMemory::ValValue>(SwapWriteX->ArgData, SwapTemp);
  Link<&TOZHub::InEvent>(SwapWriteX->OutData, ResultHub);

  Nest<TFactorial>(Factorial);
  Link<&TOZGetData::ValData, 6>(Factorial->ArgImport(1), XFanOut);
  Link<&TOZHub::InEvent>(Factorial->OutExit(1), FactorialHub);
  Link<&TOZHub::InEvent>(Factorial->OutExit(2), ShowErrorHub);

  YValue->SetDefault(RealValue(0.0));
  Link<&TOZMultiElement::InEntry, 1>(YValue->OutData, YPanel);

  SetUpDelay(SwapDelay);
  Link<&TOZDoData::InDoData>(SwapDelay->OutTimer, SwapWriteX);

  Nest<TMemoryKeys>(MemoryKeys);
  Link<&TOZGetData::ValData, 1>(MemoryKeys->ArgImport(1), XRelay);
  Link<&TOZHub::InEvent>(MemoryKeys->OutExit(1), ResultHub);
  Link<&TOZMultiElement::InEntry, 1>(MemoryKeys->OutExit(2), MemoryPanel);

  DisplayHub->SetOutCount(1);
  Link<&TOZLabel::InText>(DisplayHub->OutEvent(1), Display);

  ErrorFanHub->SetOutCount(2);
  Link<&TOZHub::InEvent>(ErrorFanHub->OutEvent(1), DisplayHub);
  Link<&TOZHub::InEvent>(ErrorFanHub->OutEvent(2), EditTextHub);

  Place(KeyClear, "KeyClear", 225, 60, 25, 25);
  KeyClear->SetCaption("C");
  KeyClear->Font = MakeFont("Arial", 8, 0, kRed);
  KeyClear->TabOrder = 5;
  KeyClear->Hint = "Отчистить";
  KeyClear->Data = IntegerValue(-1);
  KeyClear->Init();
  Link<&TOZHub::InEvent>(KeyClear->OutClick, ClearHub);

  StoreXHub->SetOutCount(1);
  Link<&TOZMemory::InValue>(StoreXHub->OutEvent(1), XValue);

  FactorialHub->SetOutCount(2);
  Link<&TOZHub::InEvent>(FactorialHub->OutEvent(1), StoreXHub);
  Link<&TOZHub::InEvent>(FactorialHub->OutEvent(2), StartNumberHub);

  Nest<TPendingOperation>(Arithmetic);
  Link<&TOZGetData::ValData, 4>(Arithmetic->ArgImport(1), XRelay);
  Link<&TOZGetData::ValData, 1>(Arithmetic->ArgImport(2), YFanOut);
  Link<&TOZHub::InEvent>(Arithmetic->OutExit(1), ResultHub);
  Link<&TOZHub::InEvent>(Arithmetic->OutExit(2), ErrorHub);
  Link<&TOZHub::InEvent>(Arithmetic->OutExit(3), LatchYHub);

  Nest<TClockPanel>(ClockPanel);

  Nest<TFormulaEval>(FormulaEval);
  Link<&TOZRadioButton::ValChecked>(FormulaEval->ArgImport(1), RadioG);
  Link<&TOZMultiElement::InEntry, 2>(FormulaEval->OutExit(1), ResultMerge);
  Link<&TOZHub::InEvent>(FormulaEval->OutExit(3), ErrorHub);

  Nest<TYPanel>(YPanel);
}

}  // namespace juv
