// How a value travels through the main network. "A -> B" is an event link; "reads" is a data
// link, pulled when the element needs the value. A numbered list after an element gives its
// numbered outputs: a hub's, which it fires in order, each chain running to its end before the
// next, or a block's exits. An output not named here is unused. The network map test in
// tests/calculator holds each such link, and each element named here, against the wiring below,
// and says which wordings it reads.
//
// A digit: DigitPad (keys 1 to 9; KeyZero -> DigitPad entry 1) -> DigitHub:
//   1. DigitEntry (reads X from XFanOut, the entry mode from EntryModeFlag) -> SetXHub;
//   2. EntryModeFlag entry 4: the next digit is appended.
// Setting X, SetXHub:
//   1. ResultMerge -> StoreXHub -> XValue -> RangeCheck;
//   2. EntryEdit with X as a change, so that after "Error. " the field still shows X.
//   RangeCheck: 1. beyond 10^15, ShowErrorHub;  2. else DisplayFormat -> DisplayHub -> Display;
//   3. then EditTextHub -> EntryEdit without a change.
//   DigitEntry, UnaryOps, Backspace and ClearZero reach SetXHub directly; Arithmetic,
//   PointZeros, MemoryKeys ("MR") and SwapWriteX through ResultHub -> SetXHub. FactorialHub and
//   FormulaEval (through ResultMerge entry 2) store X without step 2. X is read through XFanOut
//   (reads XValue) or XRelay (reads XFanOut).
// Keys that change X: KeySign -> UnaryOps entry 1, KeySquare -> UnaryOps entry 2, KeySqrt ->
//   UnaryOps entry 3; UnaryOps (reads XFanOut): 1. SetXHub;  2. StartNumberHub, after a square
//   or a root. KeyBackspace -> Backspace (reads XFanOut) -> SetXHub. KeyPoint -> PointZeros
//   entry 1, KeyDoubleZero -> PointZeros entry 2, KeyTripleZero -> PointZeros entry 3;
//   PointZeros (reads XRelay) -> ResultHub. KeyFactorial -> Factorial (reads XFanOut) ->
//   FactorialHub: 1. StoreXHub;  2. StartNumberHub.
// An operator, + - x / D O: OperatorIndex (channel k fires k - 1) -> OperatorHub:
//   2. Arithmetic entry 1 (reads X through XRelay, Y through YFanOut): with nothing pending,
//      Arithmetic -> LatchYHub to copy X into Y; with an operation pending, Arithmetic ->
//      ResultHub with Y op X first, then LatchYHub takes the new X into Y. LatchYHub -> LatchY
//      (reads XFanOut) -> YValue -> YPanel, and Y is read through YFanOut (reads YValue);
//   3. EntryModeFlag entry 1: the next digit starts a new number.
// "=": KeyEquals -> EqualsHub: 1. Arithmetic entry 2 -> ResultHub with Y op X; Y stays;
//   2. StartNumberHub -> EntryModeFlag entry 2: the next digit starts a new number.
// "C": KeyClear (its value is -1) -> ClearHub:
//   1. ClearZero -> SetXHub: X is 0;  2. OperatorHub, as if -1 were an operator: a pending
//   operation is completed against that 0;  3. EntryModeFlag entry 3: digits are appended;
//   4. FormulaEval entry 2: the typed formula is "0" again and stores 0.0 into X 60 ms later;
//   5. YValue is cleared to 0.0;  6. Arithmetic entry 3: nothing is pending.
// "YX": KeySwap -> SwapReadY (reads YFanOut) -> SwapTemp -> SwapHub: 1. LatchYHub: Y takes X;
//   2. SwapDelay -> SwapWriteX (reads SwapTemp) -> ResultHub at its tick 60 ms later: X takes
//   the old Y.
// Errors: Arithmetic -> ErrorHub when Y op X fails, UnaryOps -> ErrorHub for the root of a
//   negative X and FormulaEval -> ErrorHub for a formula that fails. ErrorHub: 1. ErrorDelay;
//   2. StartNumberHub. ErrorDelay -> ShowErrorHub at its tick 60 ms later; ShowErrorHub ->
//   ErrorText -> ErrorFanHub: 1. DisplayHub -> Display;  2. EditTextHub -> EntryEdit without a
//   change. Neither X nor Y changes. Factorial -> ShowErrorHub at once for x! outside 0 to 17,
//   as RangeCheck does for an X beyond 10^15.
// A typed formula: Enter empties EntryEdit and sends its text on, EntryEdit -> FormulaCheck:
//   1. an empty text, EditTextHub;  2. any other, FormulaEval entry 1. FormulaEval (reads
//   RadioG) evaluates the text on its own tick 60 ms later, in degrees when RadioG is checked,
//   and FormulaEval -> ResultMerge entry 2 with the result; a failure goes to ErrorHub, so
//   "Error. " comes 120 ms after Enter.
// The memory: MemoryKeys reads X through XRelay; MemoryKeys: 1. ResultHub, for "MR";
//   2. MemoryPanel, with each new M.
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
#include "calculator/blocks/Operator.h"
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
     .Name = "Result",
     .Bounds = {20, 15, 280, 30},
     .Caption = "0.",
     .Font = {.Size = 26, .Style = FontItalic, .Color = kNavy},
     .Color = kSystemGradientInactiveCaption,
     .TextAlign = kAlignRight,
     .HoverColor = kSystemMenuBar},

    // Under the digit pad.
    {.Role = "KeySign", .Name = "Change sign", .Bounds = {20, 150, 20, 25}, .Caption = "/-/"},
    {.Role = "KeyZero", .Name = "0", .Bounds = {45, 150, 35, 25}, .Caption = "0"},
    {.Role = "KeyPoint", .Name = "Decimal point", .Bounds = {85, 150, 20, 25}, .Caption = ","},

    // Four columns of function and operator keys. The Symbol face draws "D" as a capital Delta.
    {.Role = "KeySwap", .Name = "Exchange X and Y", .Bounds = {125, 60}, .Caption = "YX"},
    {.Role = "KeyDivide", .Name = "Divide", .Bounds = {155, 60}, .Caption = "/"},
    {.Role = "KeyBackspace", .Name = "Backspace", .Bounds = {195, 60}, .Caption = "<="},
    {.Role = "KeyTripleZero", .Name = "Three zeros", .Bounds = {125, 90}, .Caption = "000"},
    {.Role = "KeyMultiply", .Name = "Multiply", .Bounds = {155, 90}, .Caption = "x"},
    {.Role = "KeySqrt", .Name = "Square root", .Bounds = {195, 90}, .Caption = "Sqrt"},
    {.Role = "KeySquare", .Name = "Square", .Bounds = {225, 90}, .Caption = "x^2"},
    {.Role = "KeyDoubleZero", .Name = "Two zeros", .Bounds = {125, 120}, .Caption = "00"},
    {.Role = "KeyMinus", .Name = "Subtract", .Bounds = {155, 120}, .Caption = "-"},
    {.Role = "KeyO",
     .Name = "Omicron: the larger plus one",
     .Bounds = {195, 120},
     .Caption = "O",
     .Font = {.Face = "Symbol"}},
    {.Role = "KeyD",
     .Name = "Delta: Y minus one",
     .Bounds = {225, 120},
     .Caption = "D",
     .Font = {.Face = "Symbol", .Size = 14}},
    {.Role = "KeyPlus", .Name = "Add", .Bounds = {125, 150, 55, 25}, .Caption = "+"},
    {.Role = "KeyEquals", .Name = "Equals", .Bounds = {195, 150, 55, 25}, .Caption = "="},

    // The registers' row: "Y:" and "M:" beside their panels, "x!" between them.
    {.Role = "YCaption",
     .Name = "Y register caption",
     .Bounds = {21, 193, 10, 15},
     .Caption = "Y:",
     .Font = kWhiteText,
     .Color = kPurple,
     .Transparent = 1,
     .AutoSize = 1},
    {.Role = "KeyFactorial",
     .Name = "Factorial",
     .Bounds = {148, 193, 25, 15},
     .Caption = "x!",
     .Font = {.Size = 10}},
    {.Role = "MemoryCaption",
     .Name = "Memory caption",
     .Bounds = {179, 192, 13, 15},
     .Caption = "M:",
     .Font = {.Color = kAqua},
     .Color = kPurple,
     .Transparent = 1,
     .AutoSize = 1},

    {.Role = "EntryEdit",
     .Name = "Formula",
     .Bounds = {20, 220, 280, 21},
     .Caption = "0",
     .Color = kSystemWindow,
     .SunkenEdge = true},

    // The bottom row: the angle unit of typed formulas, R for radians and G for degrees, on
    // either side of the clock. Radians at start.
    {.Role = "RadioR",
     .Name = "Radians",
     .Bounds = {50, 250, 30, 20},
     .Caption = "R",
     .Font = kWhiteText,
     .Color = kSystemButtonFace,
     .Transparent = 1,
     .Checked = true},
    {.Role = "RadioG",
     .Name = "Degrees",
     .Bounds = {235, 250, 30, 20},
     .Caption = "G",
     .Font = kWhiteText,
     .Color = kSystemButtonFace,
     .Transparent = 1},
};

// "C": red, with its tooltip ("Clear"), and place 5 in the Tab order. It takes its look apart
// from the others, see the constructor.
constexpr TLook kClearLook = {.Role = "KeyClear",
                              .Name = "Clear",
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
  // Every text the display is given is a result the user waits to hear, even the same again.
  Display->Control()->SetAnnounces(true);
  on->SetAccessibleName("JUV Calc");

  // The elements' settings, and the containers of the standing elements, in the creation order:
  // the order the panels are attached in is the order they are stacked and visited by Tab in.
  StartNumberHub->SetOutCount(1);
  Nest<TResultMerge>(ResultMerge);
  ResultHub->SetOutCount(1);
  Nest<TUnaryOps>(UnaryOps);
  ErrorHub->SetOutCount(3);
  Nest<TBackspace>(Backspace);
  OperatorHub->SetOutCount(3);
  DigitHub->SetOutCount(2);
  SwapHub->SetOutCount(2);
  Nest<TMemoryPanel>(MemoryPanel);
  Nest<TEntryModeFlag>(EntryModeFlag);
  SetXHub->SetOutCount(2);
  XValue->SetDefault(StringValue("0"));
  ClearHub->SetOutCount(6);
  ClearZero->Data = IntegerValue(0);
  EqualsHub->SetOutCount(2);
  Nest<TDisplayFormat>(DisplayFormat);
  ErrorText->Data = StringValue("Error. ");
  LatchYHub->SetOutCount(1);
  Nest<TDigitPad>(DigitPad);
  EditTextHub->SetOutCount(1);
  Nest<TPointAndZeroKeys>(PointZeros);
  Nest<TRangeCheck>(RangeCheck);
  ShowErrorHub->SetOutCount(1);
  Nest<TDigitEntry>(DigitEntry);
  SetUpDelay(ErrorDelay);
  Nest<TFormulaCheck>(FormulaCheck);
  Nest<TFactorial>(Factorial);
  YValue->SetDefault(RealValue(0.0));
  SetUpDelay(SwapDelay);
  MemoryKeysBlock = Nest<TMemoryKeys>(MemoryKeys);
  DisplayHub->SetOutCount(1);
  ErrorFanHub->SetOutCount(2);
  KeyClear->Data = IntegerValue(IndexOf(TOperator::Clear));
  ApplyLook(KeyClear, kClearLook);
  StoreXHub->SetOutCount(1);
  FactorialHub->SetOutCount(2);
  ArithmeticBlock = Nest<TPendingOperation>(Arithmetic);
  Nest<TClockPanel>(ClockPanel);
  Nest<TFormulaEval>(FormulaEval);
  Nest<TYPanel>(YPanel);

  // The links, path by path as the map at the top of this file tells them. Nothing above fires
  // an event or reads a data input: settings and defaults are only stored, the looks and the
  // containers make windows whose outputs the network does not link, so no link is needed
  // before its path is complete. Each output and data input holds one link, so the order of the
  // statements below does not matter either.

  // A digit.
  Link<&TOZMultiElement::InEntry, TDigitPad::EntryZero>(KeyZero->OutClick, DigitPad);
  Link<&TOZHub::InEvent>(DigitPad->OutExit(TDigitPad::ExitDigit), DigitHub);
  Link<&TOZMultiElement::InEntry, TDigitEntry::EntryDigit>(DigitHub->OutEvent(1), DigitEntry);
  Link<&TOZMultiElement::InEntry, TEntryModeFlag::EntryDigit>(DigitHub->OutEvent(2), EntryModeFlag);
  Link<&TOZGetData::ValData, 2>(DigitEntry->ArgImport(TDigitEntry::ImportX), XFanOut);
  Link<&TOZMultiElement::ValExport, TEntryModeFlag::ExportMode>(
      DigitEntry->ArgImport(TDigitEntry::ImportEntryMode), EntryModeFlag);
  Link<&TOZHub::InEvent>(DigitEntry->OutExit(TDigitEntry::ExitNewX), SetXHub);

  // Setting X.
  Link<&TOZMultiElement::InEntry, TResultMerge::EntrySetX>(SetXHub->OutEvent(1), ResultMerge);
  Link<&TOZEdit::InText>(SetXHub->OutEvent(2), EntryEdit);
  Link<&TOZHub::InEvent>(ResultMerge->OutExit(TResultMerge::ExitNewX), StoreXHub);
  Link<&TOZMemory::InValue>(StoreXHub->OutEvent(1), XValue);
  Link<&TOZMultiElement::InEntry, TRangeCheck::EntryX>(XValue->OutData, RangeCheck);
  Link<&TOZHub::InEvent>(RangeCheck->OutExit(TRangeCheck::ExitOutOfRange), ShowErrorHub);
  Link<&TOZMultiElement::InEntry, TDisplayFormat::EntryValue>(
      RangeCheck->OutExit(TRangeCheck::ExitDisplay), DisplayFormat);
  Link<&TOZHub::InEvent>(RangeCheck->OutExit(TRangeCheck::ExitEntryField), EditTextHub);
  Link<&TOZHub::InEvent>(DisplayFormat->OutExit(TDisplayFormat::ExitText), DisplayHub);
  Link<&TOZLabel::InText>(DisplayHub->OutEvent(1), Display);
  Link<&TOZEdit::InTextQuiet>(EditTextHub->OutEvent(1), EntryEdit);
  Link<&TOZHub::InEvent>(ResultHub->OutEvent(1), SetXHub);
  Link<&TOZMemory::ValValue>(XFanOut->ArgData, XValue);
  Link<&TOZGetData::ValData, 1>(XRelay->ArgData, XFanOut);

  // Keys that change X.
  Link<&TOZMultiElement::InEntry, TUnaryOps::EntrySign>(KeySign->OutClick, UnaryOps);
  Link<&TOZMultiElement::InEntry, TUnaryOps::EntrySquare>(KeySquare->OutClick, UnaryOps);
  Link<&TOZMultiElement::InEntry, TUnaryOps::EntrySqrt>(KeySqrt->OutClick, UnaryOps);
  Link<&TOZGetData::ValData, 5>(UnaryOps->ArgImport(TUnaryOps::ImportX), XFanOut);
  Link<&TOZHub::InEvent>(UnaryOps->OutExit(TUnaryOps::ExitResult), SetXHub);
  Link<&TOZHub::InEvent>(UnaryOps->OutExit(TUnaryOps::ExitStartNumber), StartNumberHub);
  Link<&TOZMultiElement::InEntry, TBackspace::EntryKey>(KeyBackspace->OutClick, Backspace);
  Link<&TOZGetData::ValData, 4>(Backspace->ArgImport(TBackspace::ImportX), XFanOut);
  Link<&TOZHub::InEvent>(Backspace->OutExit(TBackspace::ExitNewX), SetXHub);
  Link<&TOZMultiElement::InEntry, TPointAndZeroKeys::EntryPoint>(KeyPoint->OutClick, PointZeros);
  Link<&TOZMultiElement::InEntry, TPointAndZeroKeys::EntryDoubleZero>(KeyDoubleZero->OutClick,
                                                                      PointZeros);
  Link<&TOZMultiElement::InEntry, TPointAndZeroKeys::EntryTripleZero>(KeyTripleZero->OutClick,
                                                                      PointZeros);
  Link<&TOZGetData::ValData, 3>(PointZeros->ArgImport(TPointAndZeroKeys::ImportX), XRelay);
  Link<&TOZHub::InEvent>(PointZeros->OutExit(TPointAndZeroKeys::ExitNewX), ResultHub);
  Link<&TOZMultiElement::InEntry, TFactorial::EntryKey>(KeyFactorial->OutClick, Factorial);
  Link<&TOZGetData::ValData, 6>(Factorial->ArgImport(TFactorial::ImportX), XFanOut);
  Link<&TOZHub::InEvent>(Factorial->OutExit(TFactorial::ExitResult), FactorialHub);
  Link<&TOZHub::InEvent>(FactorialHub->OutEvent(1), StoreXHub);
  Link<&TOZHub::InEvent>(FactorialHub->OutEvent(2), StartNumberHub);

  // An operator, + - x / D O.
  Link<&TOZChanelToIndex::InChannel, ChannelOf(TOperator::Plus)>(KeyPlus->OutClick, OperatorIndex);
  Link<&TOZChanelToIndex::InChannel, ChannelOf(TOperator::Minus)>(KeyMinus->OutClick,
                                                                  OperatorIndex);
  Link<&TOZChanelToIndex::InChannel, ChannelOf(TOperator::Multiply)>(KeyMultiply->OutClick,
                                                                     OperatorIndex);
  Link<&TOZChanelToIndex::InChannel, ChannelOf(TOperator::Divide)>(KeyDivide->OutClick,
                                                                   OperatorIndex);
  Link<&TOZChanelToIndex::InChannel, ChannelOf(TOperator::D)>(KeyD->OutClick, OperatorIndex);
  Link<&TOZChanelToIndex::InChannel, ChannelOf(TOperator::O)>(KeyO->OutClick, OperatorIndex);
  Link<&TOZHub::InEvent>(OperatorIndex->OutIndex, OperatorHub);
  Link<&TOZMultiElement::InEntry, TPendingOperation::EntryOperator>(OperatorHub->OutEvent(2),
                                                                    Arithmetic);
  Link<&TOZMultiElement::InEntry, TEntryModeFlag::EntryOperator>(OperatorHub->OutEvent(3),
                                                                 EntryModeFlag);
  Link<&TOZGetData::ValData, 4>(Arithmetic->ArgImport(TPendingOperation::ImportX), XRelay);
  Link<&TOZGetData::ValData, 1>(Arithmetic->ArgImport(TPendingOperation::ImportY), YFanOut);
  Link<&TOZHub::InEvent>(Arithmetic->OutExit(TPendingOperation::ExitResult), ResultHub);
  Link<&TOZHub::InEvent>(Arithmetic->OutExit(TPendingOperation::ExitCopyXToY), LatchYHub);
  Link<&TOZDoData::InDoData>(LatchYHub->OutEvent(1), LatchY);
  Link<&TOZGetData::ValData, 3>(LatchY->ArgData, XFanOut);
  Link<&TOZMemory::InValue>(LatchY->OutData, YValue);
  Link<&TOZMultiElement::InEntry, TYPanel::EntryValue>(YValue->OutData, YPanel);
  Link<&TOZMemory::ValValue>(YFanOut->ArgData, YValue);

  // "=".
  Link<&TOZHub::InEvent>(KeyEquals->OutClick, EqualsHub);
  Link<&TOZMultiElement::InEntry, TPendingOperation::EntryEquals>(EqualsHub->OutEvent(1),
                                                                  Arithmetic);
  Link<&TOZHub::InEvent>(EqualsHub->OutEvent(2), StartNumberHub);
  Link<&TOZMultiElement::InEntry, TEntryModeFlag::EntryResult>(StartNumberHub->OutEvent(1),
                                                               EntryModeFlag);

  // "C".
  Link<&TOZHub::InEvent>(KeyClear->OutClick, ClearHub);
  Link<&TOZDoData::InDoData>(ClearHub->OutEvent(1), ClearZero);
  Link<&TOZHub::InEvent>(ClearHub->OutEvent(2), OperatorHub);
  Link<&TOZMultiElement::InEntry, TEntryModeFlag::EntryClear>(ClearHub->OutEvent(3), EntryModeFlag);
  Link<&TOZMultiElement::InEntry, TFormulaEval::EntryReset>(ClearHub->OutEvent(4), FormulaEval);
  Link<&TOZMemory::InClear>(ClearHub->OutEvent(5), YValue);
  Link<&TOZMultiElement::InEntry, TPendingOperation::EntryClear>(ClearHub->OutEvent(6), Arithmetic);
  Link<&TOZHub::InEvent>(ClearZero->OutData, SetXHub);

  // "YX".
  Link<&TOZDoData::InDoData>(KeySwap->OutClick, SwapReadY);
  Link<&TOZGetData::ValData, 2>(SwapReadY->ArgData, YFanOut);
  Link<&TOZMemory::InValue>(SwapReadY->OutData, SwapTemp);
  Link<&TOZHub::InEvent>(SwapTemp->OutData, SwapHub);
  Link<&TOZHub::InEvent>(SwapHub->OutEvent(1), LatchYHub);
  Link<&TOZTimer::InStart>(SwapHub->OutEvent(2), SwapDelay);
  Link<&TOZDoData::InDoData>(SwapDelay->OutTimer, SwapWriteX);
  Link<&TOZMemory::ValValue>(SwapWriteX->ArgData, SwapTemp);
  Link<&TOZHub::InEvent>(SwapWriteX->OutData, ResultHub);

  // Errors.
  Link<&TOZHub::InEvent>(Arithmetic->OutExit(TPendingOperation::ExitError), ErrorHub);
  Link<&TOZHub::InEvent>(UnaryOps->OutExit(TUnaryOps::ExitError), ErrorHub);
  Link<&TOZHub::InEvent>(FormulaEval->OutExit(TFormulaEval::ExitError), ErrorHub);
  Link<&TOZTimer::InStart>(ErrorHub->OutEvent(1), ErrorDelay);
  Link<&TOZHub::InEvent>(ErrorHub->OutEvent(2), StartNumberHub);
  Link<&TOZHub::InEvent>(ErrorDelay->OutTimer, ShowErrorHub);
  Link<&TOZDoData::InDoData>(ShowErrorHub->OutEvent(1), ErrorText);
  Link<&TOZHub::InEvent>(ErrorText->OutData, ErrorFanHub);
  Link<&TOZHub::InEvent>(ErrorFanHub->OutEvent(1), DisplayHub);
  Link<&TOZHub::InEvent>(ErrorFanHub->OutEvent(2), EditTextHub);
  Link<&TOZHub::InEvent>(Factorial->OutExit(TFactorial::ExitOutOfRange), ShowErrorHub);

  // A typed formula.
  Link<&TOZMultiElement::InEntry, TFormulaCheck::EntryText>(EntryEdit->OutEnter, FormulaCheck);
  Link<&TOZHub::InEvent>(FormulaCheck->OutExit(TFormulaCheck::ExitEmpty), EditTextHub);
  Link<&TOZMultiElement::InEntry, TFormulaEval::EntryFormula>(
      FormulaCheck->OutExit(TFormulaCheck::ExitFormula), FormulaEval);
  Link<&TOZRadioButton::ValChecked>(FormulaEval->ArgImport(TFormulaEval::ImportDegrees), RadioG);
  Link<&TOZMultiElement::InEntry, TResultMerge::EntryFormulaResult>(
      FormulaEval->OutExit(TFormulaEval::ExitResult), ResultMerge);

  // The memory.
  Link<&TOZGetData::ValData, 1>(MemoryKeys->ArgImport(TMemoryKeys::ImportX), XRelay);
  Link<&TOZHub::InEvent>(MemoryKeys->OutExit(TMemoryKeys::ExitRecall), ResultHub);
  Link<&TOZMultiElement::InEntry, TMemoryPanel::EntryValue>(
      MemoryKeys->OutExit(TMemoryKeys::ExitNewM), MemoryPanel);

  // The clock: ClockPanel is linked to nothing.
}

}  // namespace juv
