// The calculator's top-level network, built on the main form: the 71 elements that live directly
// on the form (keys, display, entry field, radio buttons, hubs, the X and Y registers, timers)
// and the standing elements of the seventeen containers that do the calculator's jobs.
//
// The constructor is the whole wiring: it creates the elements in their fixed creation order,
// which is the order their windows are stacked and visited by Tab in, gives the controls their
// looks from the form's look table, then goes through the elements in the creation order,
// setting each one up and building and attaching a standing element's container at its turn.
// Last it stores the links, grouped by the paths of the map MainNetwork.cpp opens with. It keeps
// no state of its own: X, Y, the entry mode and the memory live in the elements.
//
// The elements and container objects belong to the entry routine's top-level list; this object
// only names them, so it must not be used once the program has released them.
#pragma once

#include <memory>
#include <utility>

#include "containers/Wiring.h"
#include "containers/ozChildPanel.h"
#include "containers/ozMultiElement.h"
#include "elements/logic/ozChanelToIndex.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozMemory.h"
#include "elements/visual/ozButton.h"
#include "elements/visual/ozEdit.h"
#include "elements/visual/ozLabel.h"
#include "elements/visual/ozRadioButton.h"
#include "elements/visual/ozTimer.h"
#include "shell/Program.h"
#include "shell/ozMainForm.h"

namespace juv {

class TMemoryKeys;
class TPendingOperation;

class TMainNetwork {
 public:
  TMainNetwork(TOZMainForm& form, TTopLevelElements& elements);
  TMainNetwork(const TMainNetwork&) = delete;
  TMainNetwork& operator=(const TMainNetwork&) = delete;

  TOZHub* StartNumberHub;
  TOZMultiElement* ResultMerge;
  TOZChanelToIndex* OperatorIndex;
  TOZRadioButton* RadioG;  // checked: typed formulas take angles in degrees
  TOZHub* ResultHub;
  TOZEdit* EntryEdit;
  TOZDoData* SwapReadY;
  TOZLabel* MemoryCaption;
  TOZMultiElement* UnaryOps;
  TOZButton* KeyMinus;
  TOZButton* KeyTripleZero;
  TOZButton* KeyDivide;
  TOZHub* ErrorHub;
  TOZButton* KeyPoint;
  TOZMemory* SwapTemp;
  TOZMultiElement* Backspace;
  TOZGetData* XRelay;
  TOZHub* OperatorHub;
  TOZButton* KeySqrt;
  TOZButton* KeyD;
  TOZHub* DigitHub;
  TOZButton* KeySwap;
  TOZButton* KeySquare;
  TOZButton* KeyFactorial;
  TOZHub* SwapHub;
  TOZButton* KeyDoubleZero;
  TOZRadioButton* RadioR;  // checked: in radians
  TOZLabel* Display;
  TOZChildPanel* MemoryPanel;
  TOZMultiElement* EntryModeFlag;
  TOZButton* KeyEquals;
  TOZButton* KeyMultiply;
  TOZButton* KeyZero;
  TOZHub* SetXHub;
  TOZMemory* XValue;
  TOZButton* KeyBackspace;
  TOZButton* KeySign;
  TOZHub* ClearHub;
  TOZDoData* ClearZero;
  TOZHub* EqualsHub;
  TOZButton* KeyO;
  TOZMultiElement* DisplayFormat;
  TOZDoData* ErrorText;
  TOZHub* LatchYHub;
  TOZLabel* YCaption;
  TOZChildPanel* DigitPad;
  TOZHub* EditTextHub;
  TOZMultiElement* PointZeros;
  TOZMultiElement* RangeCheck;
  TOZGetData* XFanOut;
  TOZHub* ShowErrorHub;
  TOZMultiElement* DigitEntry;
  TOZTimer* ErrorDelay;
  TOZMultiElement* FormulaCheck;
  TOZButton* KeyPlus;
  TOZDoData* LatchY;
  TOZGetData* YFanOut;
  TOZDoData* SwapWriteX;
  TOZMultiElement* Factorial;
  TOZMemory* YValue;
  TOZTimer* SwapDelay;
  TOZChildPanel* MemoryKeys;
  TOZHub* DisplayHub;
  TOZHub* ErrorFanHub;
  TOZButton* KeyClear;
  TOZHub* StoreXHub;
  TOZHub* FactorialHub;
  TOZMultiElement* Arithmetic;
  TOZChildPanel* ClockPanel;
  TOZMultiElement* FormulaEval;
  TOZChildPanel* YPanel;

  // The containers behind two standing elements, whose inner state code of ours beside the
  // network reads (the history tape, the kept memory): the operation's template, and M.
  TPendingOperation* ArithmeticBlock;
  TMemoryKeys* MemoryKeysBlock;

  // Calls visit(name, element) for every element named above, in the creation order, so that a
  // check can hold the wiring against the map by the names the map uses.
  template <class Visit>
  void ForEachElement(Visit&& visit) const {
    visit("StartNumberHub", StartNumberHub);
    visit("ResultMerge", ResultMerge);
    visit("OperatorIndex", OperatorIndex);
    visit("RadioG", RadioG);
    visit("ResultHub", ResultHub);
    visit("EntryEdit", EntryEdit);
    visit("SwapReadY", SwapReadY);
    visit("MemoryCaption", MemoryCaption);
    visit("UnaryOps", UnaryOps);
    visit("KeyMinus", KeyMinus);
    visit("KeyTripleZero", KeyTripleZero);
    visit("KeyDivide", KeyDivide);
    visit("ErrorHub", ErrorHub);
    visit("KeyPoint", KeyPoint);
    visit("SwapTemp", SwapTemp);
    visit("Backspace", Backspace);
    visit("XRelay", XRelay);
    visit("OperatorHub", OperatorHub);
    visit("KeySqrt", KeySqrt);
    visit("KeyD", KeyD);
    visit("DigitHub", DigitHub);
    visit("KeySwap", KeySwap);
    visit("KeySquare", KeySquare);
    visit("KeyFactorial", KeyFactorial);
    visit("SwapHub", SwapHub);
    visit("KeyDoubleZero", KeyDoubleZero);
    visit("RadioR", RadioR);
    visit("Display", Display);
    visit("MemoryPanel", MemoryPanel);
    visit("EntryModeFlag", EntryModeFlag);
    visit("KeyEquals", KeyEquals);
    visit("KeyMultiply", KeyMultiply);
    visit("KeyZero", KeyZero);
    visit("SetXHub", SetXHub);
    visit("XValue", XValue);
    visit("KeyBackspace", KeyBackspace);
    visit("KeySign", KeySign);
    visit("ClearHub", ClearHub);
    visit("ClearZero", ClearZero);
    visit("EqualsHub", EqualsHub);
    visit("KeyO", KeyO);
    visit("DisplayFormat", DisplayFormat);
    visit("ErrorText", ErrorText);
    visit("LatchYHub", LatchYHub);
    visit("YCaption", YCaption);
    visit("DigitPad", DigitPad);
    visit("EditTextHub", EditTextHub);
    visit("PointZeros", PointZeros);
    visit("RangeCheck", RangeCheck);
    visit("XFanOut", XFanOut);
    visit("ShowErrorHub", ShowErrorHub);
    visit("DigitEntry", DigitEntry);
    visit("ErrorDelay", ErrorDelay);
    visit("FormulaCheck", FormulaCheck);
    visit("KeyPlus", KeyPlus);
    visit("LatchY", LatchY);
    visit("YFanOut", YFanOut);
    visit("SwapWriteX", SwapWriteX);
    visit("Factorial", Factorial);
    visit("YValue", YValue);
    visit("SwapDelay", SwapDelay);
    visit("MemoryKeys", MemoryKeys);
    visit("DisplayHub", DisplayHub);
    visit("ErrorFanHub", ErrorFanHub);
    visit("KeyClear", KeyClear);
    visit("StoreXHub", StoreXHub);
    visit("FactorialHub", FactorialHub);
    visit("Arithmetic", Arithmetic);
    visit("ClockPanel", ClockPanel);
    visit("FormulaEval", FormulaEval);
    visit("YPanel", YPanel);
  }

 private:
  template <class T, class... Args>
  T* Create(Args&&... args) {
    return elements_.Create<T>(std::forward<Args>(args)...);
  }
  // Builds and attaches the container a standing element stands for, at that element's turn.
  template <class C, class Standing>
  C* Nest(Standing* standing) {
    return elements_.Keep(BuildContainer<C>(standing));
  }

  TTopLevelElements& elements_;
};

}  // namespace juv
