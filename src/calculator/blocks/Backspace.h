// Backspace: X without its last character. X (import 1) is measured, then cut at its own length;
// a text of two or more characters leaves shortened on exit 1, a one-character X gives the
// integer 0, and an empty X gives nothing at all. The entry mode is not touched.
//
// Works on X as text, byte by byte; it does not know about signs or decimal points, so "-5"
// becomes "-".
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/logic/ozDoData.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozIf_else.h"
#include "elements/logic/ozMemory.h"
#include "elements/strings/ozDelete.h"
#include "elements/strings/ozLength.h"

namespace juv {

class TBackspace : public TContainer {
 public:
  static constexpr std::uint16_t EntryKey = 1;
  static constexpr std::uint16_t ImportX = 1;
  static constexpr std::uint16_t ExitNewX = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryKey, .Imports = ImportX, .Exits = ExitNewX};

  TBackspace();

  TOZEditMulti* Boundary;
  TOZLength* BackspaceLength;
  TOZGetData* BackspaceX;
  TOZDelete* BackspaceCut;
  TOZIf_else* BackspaceLongTest;
  TOZDoData* BackspaceZero;
  TOZGetData* BackspaceLenReader;
  TOZMemory* BackspaceLen;
  TOZHub* BackspaceHub;
};

}  // namespace juv
