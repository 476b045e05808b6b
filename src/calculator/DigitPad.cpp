#include "calculator/DigitPad.h"

#include <utility>

#include "calculator/Look.h"

namespace juv {

namespace {

constexpr TLook kPanelLook = {.Role = "DigitPadPanel",
                              .Name = "Digits",
                              .Bounds = {20, 60, 85, 85},
                              .Color = kSystemInfoText,
                              .BorderWidth = 5};

// The key in `column` and `row` of the pad, counted from 0 at the top left: keys 25 pixels wide
// and 5 apart, so that the panel's colour shows in the gaps. A screen reader reads a digit well
// as it is, so the digit is also the key's name.
constexpr TLook DigitKey(const char* role, const char* caption, std::int32_t column,
                         std::int32_t row) {
  return {.Role = role, .Name = caption, .Bounds = {30 * column, 30 * row}, .Caption = caption};
}
constexpr TLook kKeyLooks[] = {
    DigitKey("KeyOne", "1", 0, 0),   DigitKey("KeyTwo", "2", 1, 0),
    DigitKey("KeyThree", "3", 2, 0), DigitKey("KeyFour", "4", 0, 1),
    DigitKey("KeyFive", "5", 1, 1),  DigitKey("KeySix", "6", 2, 1),
    DigitKey("KeySeven", "7", 0, 2), DigitKey("KeyEight", "8", 1, 2),
    DigitKey("KeyNine", "9", 2, 2),
};

}  // namespace

TDigitPad::TDigitPad(TControl* parentControl) {
  auto panel = MakePanel(parentControl, kPanelLook);
  Boundary = Create<TOZEditMulti>();
  DigitPadPanel = AdoptPanel(std::move(panel));
  TControl* pad = DigitPadPanel->Control();
  KeyEight = Create<TOZButton>(pad);
  KeySeven = Create<TOZButton>(pad);
  KeyOne = Create<TOZButton>(pad);
  KeyTwo = Create<TOZButton>(pad);
  KeyThree = Create<TOZButton>(pad);
  DigitIndex = Create<TOZChanelToIndex>();
  KeyFive = Create<TOZButton>(pad);
  KeySix = Create<TOZButton>(pad);
  KeyFour = Create<TOZButton>(pad);
  KeyNine = Create<TOZButton>(pad);

  // The keys take their looks in the order of the table; Tab still follows the order they were
  // made in.
  ApplyLooks(kKeyLooks, KeyOne, KeyTwo, KeyThree, KeyFour, KeyFive, KeySix, KeySeven, KeyEight,
             KeyNine);

  Boundary->ExitCount = 1;
  Boundary->SetEntryCount(1);
  Boundary->ImportCount = 0;
  Boundary->SetExportCount(0);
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
