// MemoryKeys: the memory register M and its keys "MC", "MS", "MR", "M-" and "M+" in a column on
// a panel. It keeps M itself (the real 0.0 at start and after "MC") and reads X through import 1
// only when "MS", "M+" or "M-" needs it. "MR" fires M on exit 1 and changes nothing; every other
// key fires the new M on exit 2: "MC" 0.0, "MS" X as it is (often a string), "M+" X + M and
// "M-" M - X as reals.
//
// An X that is no finite number (an overflow the display shows as "Error. ") never reaches M:
// "MS", "M+" and "M-" then leave M as it was and report nothing, so an error cannot destroy what
// the user stored. MemXCheck works out X - X, which is 0 exactly when X is finite, and
// MemXFinite lets the new M through only then. A finite X is not checked further: a sum beyond
// the real range is kept and reported as the infinity it is, and the receivers decide what to
// show.
//
// For the kept state beside the network: export 1 offers M as it is, and entry 1 makes its value
// M, reported on exit 2 like every new M, as an M kept from an earlier session comes back.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/formula/ozMath.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/logic/ozMemory.h"
#include "elements/visual/ozButton.h"
#include "elements/visual/ozPanel.h"

namespace juv {

class TMemoryKeys : public TPanelContainer {
 public:
  static constexpr std::uint16_t EntryRestore = 1;
  static constexpr std::uint16_t ImportX = 1;
  static constexpr std::uint16_t ExportM = 1;
  static constexpr std::uint16_t ExitRecall = 1, ExitNewM = 2;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryRestore, .Imports = ImportX, .Exits = ExitNewM, .Exports = ExportM};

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
  TOZMath* MemXCheck;
  TOZIf_else* MemXFinite;
};

}  // namespace juv
