// The calculator's top-level network, built on the main form: the elements that live directly on
// the form (keys, display, entry field, radio buttons, hubs, the X and Y registers, timers) and
// the standing elements of the containers that do the calculator's jobs. The program lists their
// links in docs/wiring.txt.
//
// The constructor is the whole wiring: it creates the elements, each under its name, in their
// fixed creation order, which is the order their windows are stacked and visited by Tab in, gives
// the controls the looks of their rows in Face.h, then goes through the elements in the creation
// order, setting each one up and building and attaching a standing element's container at its
// turn. Last it stores the links, grouped by the paths MainNetwork.cpp tells of. It keeps no
// state of its own: X, Y, the entry mode and the memory live in the elements.
//
// The elements and container objects belong to the entry routine's top-level list; this object
// only names them, so it must not be used once the program has released them.
#pragma once

#include <memory>
#include <string_view>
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

class TMainNetwork {
 public:
  TMainNetwork(TOZMainForm& form, TTopLevelElements& elements);
  TMainNetwork(const TMainNetwork&) = delete;
  TMainNetwork& operator=(const TMainNetwork&) = delete;

  // The elements that code beside the network reads: the programs, the tape and the kept state.
  // The others are known by their names only (Find).
  TOZRadioButton* RadioG;  // checked: typed formulas take angles in degrees
  TOZEdit* EntryEdit;
  TOZMultiElement* UnaryOps;
  TOZRadioButton* RadioR;  // checked: in radians
  TOZLabel* Display;
  TOZChildPanel* MemoryPanel;
  TOZMemory* XValue;
  TOZHub* ClearHub;
  TOZMultiElement* FormulaCheck;
  TOZMultiElement* Factorial;
  TOZMemory* YValue;
  TOZChildPanel* MemoryKeys;
  TOZButton* KeyClear;
  TOZMultiElement* Arithmetic;
  TOZChildPanel* ClockPanel;
  TOZMultiElement* FormulaEval;
  TOZChildPanel* YPanel;

  // The elements and the containers of the network, as the wiring named them.
  const TTopLevelElements& Elements() const { return elements_; }
  // The element of that name and class on the form; null when there is none.
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(elements_.Elements().Find(name));
  }

 private:
  template <class T, class... Args>
  T* Create(const char* name, Args&&... args) {
    return elements_.Create<T>(name, std::forward<Args>(args)...);
  }
  // Builds and attaches the container a standing element stands for, at that element's turn.
  template <class C, class Standing>
  C* Nest(Standing* standing) {
    return elements_.Keep(standing, BuildContainer<C>(standing));
  }

  TTopLevelElements& elements_;
};

}  // namespace juv
