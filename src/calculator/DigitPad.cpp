#include "calculator/DigitPad.h"

#include <utility>

#include "calculator/Face.h"

namespace juv {

TDigitPad::TDigitPad(TControl* parentControl) {
  auto panel = MakePanel(parentControl, face::kDigitPadPanel);
  Boundary = Create<TOZEditMulti>("Boundary");
  DigitPadPanel = AdoptPanel("DigitPadPanel", std::move(panel));
  TControl* pad = DigitPadPanel->Control();
  KeyEight = Create<TOZButton>("KeyEight", pad);
  KeySeven = Create<TOZButton>("KeySeven", pad);
  KeyOne = Create<TOZButton>("KeyOne", pad);
  KeyTwo = Create<TOZButton>("KeyTwo", pad);
  KeyThree = Create<TOZButton>("KeyThree", pad);
  DigitIndex = Create<TOZChanelToIndex>("DigitIndex");
  KeyFive = Create<TOZButton>("KeyFive", pad);
  KeySix = Create<TOZButton>("KeySix", pad);
  KeyFour = Create<TOZButton>("KeyFour", pad);
  KeyNine = Create<TOZButton>("KeyNine", pad);

  // The keys take their looks in the order of the table; Tab still follows the order they were
  // made in.
  ApplyLooks(Elements(), face::kDigitKeys);

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZChanelToIndex::InChannel, 1>(Boundary->OutEntry(EntryZero), DigitIndex);

  // Channel k fires k - 1: the key with caption d is linked to channel d + 1.
  Link<&TOZChanelToIndex::InChannel, 9>(KeyEight->OutClick, DigitIndex);
  Link<&TOZChanelToIndex::InChannel, 8>(KeySeven->OutClick, DigitIndex);
  Link<&TOZChanelToIndex::InChannel, 2>(KeyOne->OutClick, DigitIndex);
  Link<&TOZChanelToIndex::InChannel, 3>(KeyTwo->OutClick, DigitIndex);
  Link<&TOZChanelToIndex::InChannel, 4>(KeyThree->OutClick, DigitIndex);

  Link<&TOZEditMulti::InExit, ExitDigit>(DigitIndex->OutIndex, Boundary);

  Link<&TOZChanelToIndex::InChannel, 6>(KeyFive->OutClick, DigitIndex);
  Link<&TOZChanelToIndex::InChannel, 7>(KeySix->OutClick, DigitIndex);
  Link<&TOZChanelToIndex::InChannel, 5>(KeyFour->OutClick, DigitIndex);
  Link<&TOZChanelToIndex::InChannel, 10>(KeyNine->OutClick, DigitIndex);
}

}  // namespace juv
