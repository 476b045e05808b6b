// DisplayCut: a value's text cut to its first 17 characters, the most the display holds. The
// limit is a cell of its own (CutLimit); the cut deletes from position limit + 1 as many
// characters as the text has beyond the limit. An empty text gives no exit at all.
//
// Export 1 gives the last value received, as received; export 2 the last length minus the limit
// (negative when nothing was cut). The cut counts bytes and knows nothing of numbers: it does not
// round the digits it drops.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/formula/ozMath.h"
#include "elements/logic/ozGetData.h"
#include "elements/logic/ozHub.h"
#include "elements/logic/ozMemory.h"
#include "elements/strings/ozDelete.h"
#include "elements/strings/ozLength.h"

namespace juv {

class TDisplayCut : public TContainer {
 public:
  static constexpr std::uint16_t EntryValue = 1;
  static constexpr std::uint16_t ExitCutText = 1;
  static constexpr std::uint16_t ExportValue = 1, ExportBeyondLimit = 2;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {
      .Entries = EntryValue, .Exits = ExitCutText, .Exports = ExportBeyondLimit};

  TDisplayCut();

  TOZEditMulti* Boundary;
  TOZGetData* CutTextReader;
  TOZHub* CutInHub;
  TOZMemory* CutLen;
  TOZLength* CutLength;
  TOZGetData* CutCountReader;
  TOZMemory* CutText;
  TOZMath* CutPosition;
  TOZDelete* CutDelete;
  TOZMath* CutCount;
  TOZGetData* CutLimitReader;
  TOZMemory* CutLimit;
};

}  // namespace juv
