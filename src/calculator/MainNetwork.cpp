// The main network's links, grouped by the path a value takes. docs/wiring.txt lists every link
// of every container as the program has them (a test holds it against the live links); what
// follows says why the paths are as they are.
//
// X lives in XValue and is set through SetXHub, which first stores it (ResultMerge, StoreXHub,
// XValue) and lets RangeCheck format or refuse it for the display, then hands it to the entry
// field as a change, so that after "Error. " the field still shows X. Results that must not
// touch the entry field's text (x! and a typed formula) come in below SetXHub, through
// FactorialHub or ResultMerge's second entry. X is read through XFanOut or XRelay, Y through
// YFanOut.
//
// An operator key is its channel of OperatorIndex; the hub behind it completes a pending
// operation (Arithmetic) before the entry mode is told that the next digit starts a new number,
// so the operation sees the X that was being typed. "C" is an operator too, the -1 of
// TOperator::Clear: fired through OperatorHub it completes a pending operation against the 0
// ClearZero has just set, then clears the entry mode, the typed formula, Y and the pending state,
// in that order, so that "C" always ends on zero.
//
// Why errors and the exchange wait 60 ms: ErrorDelay and SwapDelay are one-shot timers, so the
// step behind them runs as a message of its own once the click that started it has run to its
// end, never in the middle of that click's chain; the Y panel shows an exchange with the click,
// the display a moment later. Both wait as long as FormulaEval does, so that the delayed steps of
// one click fall due together and run in the order they were started: after "5 / 3 C" the error
// text comes first and the 0.0 of the formula reset last, so "C" still ends on zero. x! outside
// 0 to 17 and an X beyond 10^15 show "Error. " at once, as RangeCheck does.
//
// The clock panel runs on its own one-second timer and is linked to nothing.
#include "calculator/MainNetwork.h"

#include "calculator/ClockPanel.h"
#include "calculator/DigitPad.h"
#include "calculator/Face.h"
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

// The two one-shot delays of the form; why they wait is said at the top of this file.
void SetUpDelay(TOZTimer* timer) {
  timer->SetInterval(60);
  timer->SetEnabled(0);
  timer->SetAutoStop(1);
}

}  // namespace

TMainNetwork::TMainNetwork(TOZMainForm& form, TTopLevelElements& elements) : elements_(elements) {
  TControl* const on = form.Control();

  auto* const StartNumberHub = Create<TOZHub>("StartNumberHub");
  auto* const ResultMerge = Create<TOZMultiElement>("ResultMerge");
  auto* const OperatorIndex = Create<TOZChanelToIndex>("OperatorIndex");
  RadioG = Create<TOZRadioButton>("RadioG", on);  // G: typed formulas take angles in degrees
  auto* const ResultHub = Create<TOZHub>("ResultHub");
  EntryEdit = Create<TOZEdit>("EntryEdit", on);
  auto* const SwapReadY = Create<TOZDoData>("SwapReadY");
  Create<TOZLabel>("MemoryCaption", on);
  UnaryOps = Create<TOZMultiElement>("UnaryOps");
  auto* const KeyMinus = Create<TOZButton>("KeyMinus", on);
  auto* const KeyTripleZero = Create<TOZButton>("KeyTripleZero", on);
  auto* const KeyDivide = Create<TOZButton>("KeyDivide", on);
  auto* const ErrorHub = Create<TOZHub>("ErrorHub");
  auto* const KeyPoint = Create<TOZButton>("KeyPoint", on);
  auto* const SwapTemp = Create<TOZMemory>("SwapTemp");
  auto* const Backspace = Create<TOZMultiElement>("Backspace");
  auto* const XRelay = Create<TOZGetData>("XRelay");
  auto* const OperatorHub = Create<TOZHub>("OperatorHub");
  auto* const KeySqrt = Create<TOZButton>("KeySqrt", on);
  auto* const KeyD = Create<TOZButton>("KeyD", on);
  auto* const DigitHub = Create<TOZHub>("DigitHub");
  auto* const KeySwap = Create<TOZButton>("KeySwap", on);
  auto* const KeySquare = Create<TOZButton>("KeySquare", on);
  auto* const KeyFactorial = Create<TOZButton>("KeyFactorial", on);
  auto* const SwapHub = Create<TOZHub>("SwapHub");
  auto* const KeyDoubleZero = Create<TOZButton>("KeyDoubleZero", on);
  RadioR = Create<TOZRadioButton>("RadioR", on);  // R: in radians
  Display = Create<TOZLabel>("Display", on);
  MemoryPanel = Create<TOZChildPanel>("MemoryPanel", on);
  auto* const EntryModeFlag = Create<TOZMultiElement>("EntryModeFlag");
  auto* const KeyEquals = Create<TOZButton>("KeyEquals", on);
  auto* const KeyMultiply = Create<TOZButton>("KeyMultiply", on);
  auto* const KeyZero = Create<TOZButton>("KeyZero", on);
  auto* const SetXHub = Create<TOZHub>("SetXHub");
  XValue = Create<TOZMemory>("XValue");
  auto* const KeyBackspace = Create<TOZButton>("KeyBackspace", on);
  auto* const KeySign = Create<TOZButton>("KeySign", on);
  ClearHub = Create<TOZHub>("ClearHub");
  auto* const ClearZero = Create<TOZDoData>("ClearZero");
  auto* const EqualsHub = Create<TOZHub>("EqualsHub");
  auto* const KeyO = Create<TOZButton>("KeyO", on);
  auto* const DisplayFormat = Create<TOZMultiElement>("DisplayFormat");
  auto* const ErrorText = Create<TOZDoData>("ErrorText");
  auto* const LatchYHub = Create<TOZHub>("LatchYHub");
  Create<TOZLabel>("YCaption", on);
  auto* const DigitPad = Create<TOZChildPanel>("DigitPad", on);
  auto* const EditTextHub = Create<TOZHub>("EditTextHub");
  auto* const PointZeros = Create<TOZMultiElement>("PointZeros");
  auto* const RangeCheck = Create<TOZMultiElement>("RangeCheck");
  auto* const XFanOut = Create<TOZGetData>("XFanOut");
  auto* const ShowErrorHub = Create<TOZHub>("ShowErrorHub");
  auto* const DigitEntry = Create<TOZMultiElement>("DigitEntry");
  auto* const ErrorDelay = Create<TOZTimer>("ErrorDelay");
  FormulaCheck = Create<TOZMultiElement>("FormulaCheck");
  auto* const KeyPlus = Create<TOZButton>("KeyPlus", on);
  auto* const LatchY = Create<TOZDoData>("LatchY");
  auto* const YFanOut = Create<TOZGetData>("YFanOut");
  auto* const SwapWriteX = Create<TOZDoData>("SwapWriteX");
  Factorial = Create<TOZMultiElement>("Factorial");
  YValue = Create<TOZMemory>("YValue");
  auto* const SwapDelay = Create<TOZTimer>("SwapDelay");
  MemoryKeys = Create<TOZChildPanel>("MemoryKeys", on);
  auto* const DisplayHub = Create<TOZHub>("DisplayHub");
  auto* const ErrorFanHub = Create<TOZHub>("ErrorFanHub");
  KeyClear = Create<TOZButton>("KeyClear", on);
  auto* const StoreXHub = Create<TOZHub>("StoreXHub");
  auto* const FactorialHub = Create<TOZHub>("FactorialHub");
  Arithmetic = Create<TOZMultiElement>("Arithmetic");
  ClockPanel = Create<TOZChildPanel>("ClockPanel", on);
  FormulaEval = Create<TOZMultiElement>("FormulaEval");
  YPanel = Create<TOZChildPanel>("YPanel", on);

  // The look of every control but "C", in the order of the table. None depends on when another
  // is set up; the entry field's window, made as it takes its look, still comes after the other
  // controls and before the panels. "C" waits for its turn below, because the place it takes in
  // the Tab order moves the windows made before it: by then the panels of the digits and of the
  // memory keys are made, those of the clock and of Y are not. The entry field's window takes
  // its change routine when it is made.
  EntryEdit->ChangeHandler = MakeMethod<&TOZEdit::Change>(EntryEdit);
  ApplyLooks(elements_.Elements(), face::kForm);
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
  Nest<TMemoryKeys>(MemoryKeys);
  DisplayHub->SetOutCount(1);
  ErrorFanHub->SetOutCount(2);
  KeyClear->Data = IntegerValue(IndexOf(TOperator::Clear));
  ApplyLooks(elements_.Elements(), face::kClearKey);
  StoreXHub->SetOutCount(1);
  FactorialHub->SetOutCount(2);
  Nest<TPendingOperation>(Arithmetic);
  Nest<TClockPanel>(ClockPanel);
  Nest<TFormulaEval>(FormulaEval);
  Nest<TYPanel>(YPanel);

  // The links, path by path as the top of this file tells them. Nothing above fires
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
