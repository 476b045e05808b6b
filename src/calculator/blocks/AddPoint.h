// AddPoint: the decimal point key. X (import 1) that already holds a "." leaves unchanged, same
// kind and all; a zero X becomes "0."; any other X leaves as its text followed by ".".
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/strings/ozPosition.h"
#include "elements/strings/ozStrCat.h"

namespace juv {

class TAddPoint : public TContainer {
 public:
  static constexpr std::uint16_t EntryKey = 1;
  static constexpr std::uint16_t ImportX = 1;
  static constexpr std::uint16_t ExitNewX = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryKey, .Imports = ImportX, .Exits = ExitNewX};

  TAddPoint();

  TOZEditMulti* Boundary;
  TOZIf_else* PointZeroTest;
  TOZGetData* PointX;
  TOZHub* PointHub;
  TOZIf_else* PointFoundTest;
  TOZDoData* PointZeroText;
  TOZDoData* PointKeep;
  TOZPosition* PointSearch;
  TOZStrCat* PointAppend;
};

}  // namespace juv
