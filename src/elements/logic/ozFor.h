// TOZFor runs a counted loop: it fires OutEvent with each counter value from the start towards
// the end by Step, then OutStop with the value that ended the loop. The start and end are read
// in that order (ArgStart/Start, then ArgEnd/End; an unlinked input with a property of 0 takes
// the event value). ValIndex gives the counter at any time, also from inside an OutEvent chain.
//
// The loop is not re-entrant: an OutEvent chain that fires InFor again restarts the one shared
// counter, and the outer loop carries on from wherever the inner one left it.
//
// The counter never leaves the 32-bit range: a step that would carry it past a limit ends the
// loop with the counter at that limit, so an end near the limit cannot make the loop wrap around
// and run for ever.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZFor : public TObject {
 public:
  std::int32_t Start = 0;
  std::int32_t End = 0;
  std::int32_t Step = 0;        // may be negative; 0 runs no step
  std::uint8_t IncludeEnd = 0;  // non-zero: the end value itself is run
  TPointLink ArgStart;          // data inputs
  TPointLink ArgEnd;
  TPointLink OutEvent;  // event outputs
  TPointLink OutStop;
  void ListPoints(TPointList& list) const override {
    list.Point("ArgStart", ArgStart);
    list.Point("ArgEnd", ArgEnd);
    list.Point("OutEvent", OutEvent);
    list.Point("OutStop", OutStop);
  }

  void InFor(TData& data, std::uint16_t index);
  void ValIndex(TData& data, std::uint16_t index);

 private:
  bool Advance();

  std::int32_t counter_ = 0;
};

}  // namespace juv
