// HourText: the clock's hour without its leading zero. Entry 1 (its value unused) reads the
// two-digit hour text through import 1 and turns it into an integer and back into decimal text:
// "09" gives "9", "14" stays "14", and text that holds no number gives "0". The result leaves on
// exit 1 and stays readable on export 1 until the next conversion.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/logic/ozConvertor.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozMemory.h"

namespace juv {

class THourText : public TContainer {
 public:
  static constexpr std::uint16_t EntryConvert = 1;
  static constexpr std::uint16_t ImportHour = 1;
  static constexpr std::uint16_t ExitHour = 1;
  static constexpr std::uint16_t ExportHour = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryConvert, .Imports = ImportHour, .Exits = ExitHour, .Exports = ExportHour};

  THourText();

  TOZEditMulti* Boundary;
  TOZConvertor* HourToInt;
  TOZMemory* HourValue;
  TOZConvertor* HourToText;
  TOZGetData* HourReader;
  TOZMemory* HourOut;
};

}  // namespace juv
