// AddDoubleZero: the "00" key. A zero X (import 1) gives the integer 0; any other X leaves as its
// text followed by "00".
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/strings/ozStrCat.h"

namespace juv {

class TAddDoubleZero : public TContainer {
 public:
  static constexpr std::uint16_t EntryKey = 1;
  static constexpr std::uint16_t ImportX = 1;
  static constexpr std::uint16_t ExitNewX = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryKey, .Imports = ImportX, .Exits = ExitNewX};

  TAddDoubleZero();

  TOZEditMulti* Boundary;
  TOZHub* DoubleZeroHub;
  TOZGetData* DoubleZeroX;
  TOZDoData* DoubleZeroNil;
  TOZStrCat* DoubleZeroAppend;
  TOZIf_else* DoubleZeroTest;
};

}  // namespace juv
