// ResultMerge: joins the two sources of a new X (a value from SetXHub on entry 1, a typed
// formula's result on entry 2) into the one exit that feeds the X register. Each value leaves as
// it came, in kind and content; the block keeps nothing.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/logic/ozHub.h"

namespace juv {

class TResultMerge : public TContainer {
 public:
  static constexpr std::uint16_t EntrySetX = 1, EntryFormulaResult = 2;
  static constexpr std::uint16_t ExitNewX = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {.Entries = EntryFormulaResult, .Exits = ExitNewX};

  TResultMerge();

  TOZEditMulti* Boundary;
  TOZHub* MergeHub;
};

}  // namespace juv
