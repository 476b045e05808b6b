// PointAndZeroKeys (standing in the main network as PointZeros): the keys ",", "00" and "000"
// (entries 1 to 3), each handled by a nested container of its own (AddPoint, AddDoubleZero,
// AddTripleZero) that reads X through this block's import 1. Whatever they make of X leaves on
// exit 1. None of them touches the entry mode.
#pragma once

#include <cstdint>

#include "calculator/blocks/AddDoubleZero.h"
#include "calculator/blocks/AddPoint.h"
#include "calculator/blocks/AddTripleZero.h"
#include "containers/Wiring.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"

namespace juv {

class TPointAndZeroKeys : public TContainer {
 public:
  static constexpr std::uint16_t EntryPoint = 1, EntryDoubleZero = 2, EntryTripleZero = 3;
  static constexpr std::uint16_t ImportX = 1;
  static constexpr std::uint16_t ExitNewX = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryTripleZero, .Imports = ImportX, .Exits = ExitNewX};

  TPointAndZeroKeys();

  TOZEditMulti* Boundary;
  TOZMultiElement* AddPoint;
  TOZGetData* PointZerosX;
  TOZHub* PointZerosHub;
  TOZMultiElement* AddDoubleZero;
  TOZMultiElement* AddTripleZero;
};

}  // namespace juv
