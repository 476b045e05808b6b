// DigitPad: the keys "1" to "9" on a panel of their own. A click on a key leaves through exit 1
// as the integer of its digit; entry 1, where the main form's "0" key is linked, leaves as the
// integer 0. Only the key or entry that fired counts, never the value it carried. The panel
// itself answers no click.
#pragma once

#include <cstdint>

#include "containers/Wiring.h"
#include "elements/logic/ozChanelToIndex.h"
#include "elements/visual/ozButton.h"
#include "elements/visual/ozPanel.h"

namespace juv {

class TDigitPad : public TPanelContainer {
 public:
  static constexpr std::uint16_t EntryZero = 1;
  static constexpr std::uint16_t ExitDigit = 1;
  // The boundary's counts, each family's last point above.
  static constexpr TBoundaryCounts kBoundary = {.Entries = EntryZero, .Exits = ExitDigit};

  explicit TDigitPad(TControl* parentControl);

  TOZEditMulti* Boundary;
  TOZPanel* DigitPadPanel;
  TOZButton* KeyEight;
  TOZButton* KeySeven;
  TOZButton* KeyOne;
  TOZButton* KeyTwo;
  TOZButton* KeyThree;
  TOZChanelToIndex* DigitIndex;
  TOZButton* KeyFive;
  TOZButton* KeySix;
  TOZButton* KeyFour;
  TOZButton* KeyNine;
};

}  // namespace juv
