// How a value travels through the main network. "A -> B" is an event link; "reads" is a data
// link, pulled when the element needs the value. A hub fires its numbered outputs in order, each
// chain running to its end before the next; an output not named here is unused.
//
// A digit: DigitPad (keys 1 to 9, and KeyZero through its entry 1) -> DigitHub:
//   1. DigitEntry (reads X from XFanOut, the entry mode from EntryModeFlag) -> SetXHub;
//   2. EntryModeFlag entry 4: the next digit is appended.
// Setting X, SetXHub:
//   1. ResultMerge -> StoreXHub -> XValue -> RangeCheck: beyond 10^15 -> ShowErrorHub, else
//      DisplayFormat -> DisplayHub -> Display, then EditTextHub -> EntryEdit without a change;
//   2. EntryEdit with X as a change, so that after "Error. " the field still shows X.
//   DigitEntry, UnaryOps, Backspace and ClearZero reach SetXHub directly; Arithmetic,
//   PointZeros, MemoryKeys ("MR") and SwapWriteX through ResultHub. FactorialHub and FormulaEval
//   (through ResultMerge entry 2) store X without step 2.
// An operator, + - x / D O: OperatorIndex (channel k fires k - 1) -> OperatorHub:
//   2. Arithmetic entry 1 (reads X through XRelay, Y through YFanOut): with nothing pending it
//      asks LatchYHub to copy X into Y; with an operation pending it sends Y op X to ResultHub
//      first, then copies the new X into Y. LatchYHub -> LatchY (reads X) -> YValue -> YPanel;
//   3. EntryModeFlag entry 1: the next digit starts a new number.
// "=": EqualsHub: 1. Arithmetic entry 2, Y op X -> ResultHub, Y stays;
//   2. StartNumberHub -> EntryModeFlag entry 2: the next digit starts a new number.
// "C": KeyClear fires -1 into ClearHub:
//   1. ClearZero -> SetXHub: X is 0;  2. OperatorHub, as if -1 were an operator: a pending
//   operation is completed against that 0;  3. EntryModeFlag entry 3: digits are appended;
//   4. FormulaEval entry 2: the typed formula is "0" again and stores 0.0 into X 60 ms later;
//   5. YValue is cleared to 0.0;  6. Arithmetic entry 3: nothing is pending.
// "YX": SwapReadY (reads Y) -> SwapTemp -> SwapHub: 1. LatchYHub: Y takes X;  2. SwapDelay,
//   whose tick 60 ms later makes SwapWriteX (reads SwapTemp) -> ResultHub: X takes the old Y.
// Errors: a failed Arithmetic, UnaryOps (the root of a negative X) or FormulaEval -> ErrorHub:
//   1. ErrorDelay;  2. StartNumberHub. The tick 60 ms later: ShowErrorHub -> ErrorText ->
//   ErrorFanHub: 1. DisplayHub -> Display;  2. EditTextHub -> EntryEdit without a change.
//   Neither X nor Y changes. RangeCheck and Factorial (x! outside 0 to 17) report to
//   ShowErrorHub at once.
// A typed formula: Enter empties EntryEdit and sends its text to FormulaCheck: an empty text ->
//   EditTextHub; any other -> FormulaEval, which evaluates it on its own tick 60 ms later, in
//   degrees when RadioG is checked, and sends the result to ResultMerge entry 2 (a failure to
//   ErrorHub, so "Error. " comes 120 ms after Enter).
// The memory: MemoryKeys reads X through XRelay; "MR" -> ResultHub, a new M -> MemoryPanel.
// The clock: ClockPanel runs on its own one-second timer and is linked to nothing.
//
// Why errors and the exchange wait 60 ms: ErrorDelay and SwapDelay are one-shot timers, so the
// step behind them runs as a message of its own once the click that started it has run to its
// end, never in the middle of that click's chain; the Y panel shows an exchange with the click,
// the display a moment later. Both wait as long as FormulaEval does, so that the delayed steps of
// one click fall due together and run in the order they were started: after "5 / 3 C" the error
// text comes first and the 0.0 of the formula reset last, so "C" still ends on zero.
#include "calculator/MainNetwork.h"

#include "calculator/ClockPanel.h"
#include "calculator/DigitPad.h"
#include "calculator/Look.h"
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

// The form's controls but "C", top to bottom as the window shows them; the constructor names
// them in the same order. The panels of the digits, the memory keys, the registers and the clock
// bring their own looks.
constexpr TFontLook kWhiteText = {.Color = kWhite};
constexpr TLook kFormLook[] = {
    {.Role = "Display",
     .Bounds = {20, 15, 280, 30},
     .Caption = "0.",
     .Font = {.Size = 26, .Style = FontItalic, .Color = kNavy},
     .Color = kSystemGradientInactiveCaption,
     .TextAlign = kAlignRight,
     .HoverColor = kSystemMenuBar},

    // Under the digit pad.
    {.Role = "KeySign", .Bounds = {20, 150, 20, 25}, .Caption = "/-/"},
    {.Role = "KeyZero", .Bounds = {45, 150, 35, 25}, .Caption = "0"},
    {.Role = "KeyPoint", .Bounds = {85, 150, 20, 25}, .Caption = ","},

    // Four columns of function and operator keys. The Symbol face draws "D" as a capital Delta.
    {.Role = "KeySwap", .Bounds = {125, 60}, .Caption = "YX"},
    {.Role = "KeyDivide", .Bounds = {155, 60}, .Caption = "/"},
    {.Role = "KeyBackspace", .Bounds = {195, 60}, .Caption = "<="},
    {.Role = "KeyTripleZero", .Bounds = {125, 90}, .Caption = "000"},
    {.Role = "KeyMultiply", .Bounds = {155, 90}, .Caption = "x"},
    {.Role = "KeySqrt", .Bounds = {195, 90}, .Caption = "Sqrt"},
    {.Role = "KeySquare", .Bounds = {225, 90}, .Caption = "x^2"},
    {.Role = "KeyDoubleZero", .Bounds = {125, 120}, .Caption = "00"},
    {.Role = "KeyMinus", .Bounds = {155, 120}, .Caption = "-"},
    {.Role = "KeyO", .Bounds = {195, 120}, .Caption = "O", .Font = {.Face = "Symbol"}},
    {.Role = "KeyD", .Bounds = {225, 120}, .Caption = "D", .Font = {.Face = "Symbol", .Size = 14}},
    {.Role = "KeyPlus", .Bounds = {125, 150, 55, 25}, .Caption = "+"},
    {.Role = "KeyEquals", .Bounds = {195, 150, 55, 25}, .Caption = "="},

    // The registers' row: "Y:" and "M:" beside their panels, "x!" between them.
    {.Role = "YCaption",
     .Bounds = {21, 193, 10, 15},
     .Caption = "Y:",
     .Font = kWhiteText,
     .Color = kPurple,
     .Transparent = 1,
     .AutoSize = 1},
    {.Role = "KeyFactorial", .Bounds = {148, 193, 25, 15}, .Caption = "x!", .Font = {.Size = 10}},
    {.Role = "MemoryCaption",
     .Bounds = {179, 192, 13, 15},
     .Caption = "M:",
     .Font = {.Color = kAqua},
     .Color = kPurple,
     .Transparent = 1,
     .AutoSize = 1},

    {.Role = "EntryEdit",
     .Bounds = {20, 220, 280, 21},
     .Caption = "0",
     .Color = kSystemWindow,
     .Ctl3D = 0},

    // The bottom row: the angle unit of typed formulas, R for radians and G for degrees, on
    // either side of the clock. Radians at start.
    {.Role = "RadioR",
     .Bounds = {50, 250, 30, 20},
     .Caption = "R",
     .Font = kWhiteText,
     .Color = kSystemButtonFace,
     .Transparent = 1,
     .Checked = true},
    {.Role = "RadioG",
     .Bounds = {235, 250, 30, 20},
     .Caption = "G",
     .Font = kWhiteText,
     .Color = kSystemButtonFace,
     .Transparent = 1},
};

// "C": red, with its tooltip ("Clear"), and place 5 in the Tab order. It takes its look apart
// from the others, see the constructor.
constexpr TLook kClearLook = {.Role = "KeyClear",
                              .Bounds = {225, 60},
                              .Caption = "C",
                              .Font = {.Color = kRed},
                              .TabOrder = 5,
                              .Hint = "Отчистить"};

// The two one-shot delays of the form; why they wait is said at the top of this file.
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
  RadioG = Create<TOZRadioButton>(on);  // G: typed formulas take angles in degrees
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
  RadioR = Create<TOZRadioButton>(on);  // R: in radians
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

  // The look of every control but "C", in the order of the table. None depends on when another
  // is set up; the entry field's window, made as it takes its look, still comes after the other
  // controls and before the panels. "C" waits for its turn below, because the place it takes in
  // the Tab order moves the windows made before it: by then the panels of the digits and of the
  // memory keys are made, those of the clock and of Y are not. The entry field's window takes
  // its change routine when it is made.
  EntryEdit->ChangeHandler = MakeMethod<&TOZEdit::Change>(EntryEdit);
  ApplyLooks(kFormLook, Display, KeySign, KeyZero, KeyPoint, KeySwap, KeyDivide, KeyBackspace,
             KeyTripleZero, KeyMultiply, KeySqrt, KeySquare, KeyDoubleZero, KeyMinus, KeyO, KeyD,
             KeyPlus, KeyEquals, YCaption, KeyFactorial, MemoryCaption, EntryEdit, RadioR, RadioG);

  StartNumberHub->SetOutCount(1);
  Link<&TOZMultiElement::InEntry, 2>(StartNumberHub->OutEvent(1), EntryModeFlag);

  Nest<TResultMerge>(ResultMerge);
  Link<&TOZHub::InEvent>(ResultMerge->OutExit(1), StoreXHub);

  Link<&TOZHub::InEvent>(OperatorIndex->OutIndex, OperatorHub);

  ResultHub->SetOutCount(1);
  Link<&TOZHub::InEvent>(ResultHub->OutEvent(1), SetXHub);

  Link<&TOZMultiElement::InEntry, 1>(EntryEdit->OutEnter, FormulaCheck);

  Link<&TOZGetData::ValData, 2>(SwapReadY->ArgData, YFanOut);
  Link<&TOZMemory::InValue>(SwapReadY->OutData, SwapTemp);

  Nest<TUnaryOps>(UnaryOps);
  Link<&TOZGetData::ValData, 5>(UnaryOps->ArgImport(1), XFanOut);
  Link<&TOZHub::InEvent>(UnaryOps->OutExit(1), SetXHub);
  Link<&TOZHub::InEvent>(UnaryOps->OutExit(2), StartNumberHub);
  Link<&TOZHub::InEvent>(UnaryOps->OutExit(3), ErrorHub);

  Link<&TOZChanelToIndex::InChannel, 2>(KeyMinus->OutClick, OperatorIndex);

  Link<&TOZMultiElement::InEntry, 3>(KeyTripleZero->OutClick, PointZeros);

  Link<&TOZChanelToIndex::InChannel, 4>(KeyDivide->OutClick, OperatorIndex);

  ErrorHub->SetOutCount(3);
  Link<&TOZTimer::InStart>(ErrorHub->OutEvent(1), ErrorDelay);
  Link<&TOZHub::InEvent>(ErrorHub->OutEvent(2), StartNumberHub);

  Link<&TOZMultiElement::InEntry, 1>(KeyPoint->OutClick, PointZeros);

  Link<&TOZHub::InEvent>(SwapTemp->OutData, SwapHub);

  Nest<TBackspace>(Backspace);
  Link<&TOZGetData::ValData, 4>(Backspace->ArgImport(1), XFanOut);
  Link<&TOZHub::InEvent>(Backspace->OutExit(1), SetXHub);

  Link<&TOZGetData::ValData, 1>(XRelay->ArgData, XFanOut);

  OperatorHub->SetOutCount(3);
  Link<&TOZMultiElement::InEntry, 1>(OperatorHub->OutEvent(2), Arithmetic);
  Link<&TOZMultiElement::InEntry, 1>(OperatorHub->OutEvent(3), EntryModeFlag);

  Link<&TOZMultiElement::InEntry, 3>(KeySqrt->OutClick, UnaryOps);

  Link<&TOZChanelToIndex::InChannel, 5>(KeyD->OutClick, OperatorIndex);

  DigitHub->SetOutCount(2);
  Link<&TOZMultiElement::InEntry, 1>(DigitHub->OutEvent(1), DigitEntry);
  Link<&TOZMultiElement::InEntry, 4>(DigitHub->OutEvent(2), EntryModeFlag);

  Link<&TOZDoData::InDoData>(KeySwap->OutClick, SwapReadY);

  Link<&TOZMultiElement::InEntry, 2>(KeySquare->OutClick, UnaryOps);

  Link<&TOZMultiElement::InEntry, 1>(KeyFactorial->OutClick, Factorial);

  SwapHub->SetOutCount(2);
  Link<&TOZHub::InEvent>(SwapHub->OutEvent(1), LatchYHub);
  Link<&TOZTimer::InStart>(SwapHub->OutEvent(2), SwapDelay);

  Link<&TOZMultiElement::InEntry, 2>(KeyDoubleZero->OutClick, PointZeros);

  Nest<TMemoryPanel>(MemoryPanel);

  Nest<TEntryModeFlag>(EntryModeFlag);

  Link<&TOZHub::InEvent>(KeyEquals->OutClick, EqualsHub);

  Link<&TOZChanelToIndex::InChannel, 3>(KeyMultiply->OutClick, OperatorIndex);

  Link<&TOZMultiElement::InEntry, 1>(KeyZero->OutClick, DigitPad);

  SetXHub->SetOutCount(2);
  Link<&TOZMultiElement::InEntry, 1>(SetXHub->OutEvent(1), ResultMerge);
  Link<&TOZEdit::InText>(SetXHub->OutEvent(2), EntryEdit);

  XValue->SetDefault(StringValue("0"));
  Link<&TOZMultiElement::InEntry, 1>(XValue->OutData, RangeCheck);

  Link<&TOZMultiElement::InEntry, 1>(KeyBackspace->OutClick, Backspace);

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

  Link<&TOZChanelToIndex::InChannel, 6>(KeyO->OutClick, OperatorIndex);

  Nest<TDisplayFormat>(DisplayFormat);
  Link<&TOZHub::InEvent>(DisplayFormat->OutExit(1), DisplayHub);

  ErrorText->Data = StringValue("Error. ");
  Link<&TOZHub::InEvent>(ErrorText->OutData, ErrorFanHub);

  LatchYHub->SetOutCount(1);
  Link<&TOZDoData::InDoData>(LatchYHub->OutEvent(1), LatchY);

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

  KeyClear->Data = IntegerValue(-1);
  ApplyLook(KeyClear, kClearLook);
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
