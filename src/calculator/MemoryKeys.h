// MemoryKeys: the memory register M and its keys "MC", "MS", "MR", "M-" and "M+" in a column on
// a panel. It keeps M itself (the real 0.0 at start and after "MC") and reads X through import 1
// only when "MS", "M+" or "M-" needs it. "MR" fires M on exit 1 and changes nothing; every other
// key fires the new M on exit 2: "MC" 0.0, "MS" X as it is (often a string), "M+" X + M and
// "M-" M - X as reals.
//
// It does not check what it adds: a sum beyond the real range is kept and reported as the
// infinity or NaN it is, and the receivers decide what to show.
#pragma once

#include "containers/Wiring.h"
#include "elements/formula/ozMath.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozMemory.h"
#include "elements/visual/ozButton.h"
#include "elements/visual/ozPanel.h"

namespace juv {

class TMemoryKeys : public TPanelContainer {
 public:
  explicit TMemoryKeys(TControl* parentControl);

  TOZEditMulti* Boundary;
  TOZPanel* MemoryKeysPanel;
  TOZDoData* MemRecall;
  TOZMath* MemAdd;
  TOZButton* KeyMR;
  TOZButton* KeyMC;
  TOZDoData* MemStoreX;
  TOZButton* KeyMS;
  TOZGetData* MemRelay;
  TOZHub* MemWriteHub;
  TOZButton* KeyMMinus;
  TOZGetData* MemXRead;
  TOZGetData* MemRead;
  TOZButton* KeyMPlus;
  TOZMath* MemSubtract;
  TOZMemory* MemoryCell;
};

}  // namespace juv
