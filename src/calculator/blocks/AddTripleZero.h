// AddTripleZero: the "000" key. A zero X (import 1) gives the integer 0; any other X leaves as
// its text followed by "000". The twin of AddDoubleZero, with its elements declared in another
// order.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/strings/ozStrCat.h"

namespace juv {

class TAddTripleZero : public TContainer {
 public:
  static constexpr std::uint16_t EntryKey = 1;
  static constexpr std::uint16_t ImportX = 1;
  static constexpr std::uint16_t ExitNewX = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryKey, .Imports = ImportX, .Exits = ExitNewX};

  TAddTripleZero();

  TOZEditMulti* Boundary;
  TOZGetData* TripleZeroX;
  TOZHub* TripleZeroHub;
  TOZStrCat* TripleZeroAppend;
  TOZDoData* TripleZeroNil;
  TOZIf_else* TripleZeroTest;
};

}  // namespace juv
