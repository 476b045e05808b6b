#include "calculator/DigitPad.h"

#include <memory>
#include <utility>

namespace juv {

namespace {
// What every key of the pad shares; only its place differs.
void KeySettings(TOZButton* key, const char* roleName, std::int32_t left, std::int32_t top) {
  key->SetRoleName(roleName);
  key->Left = left;
  key->Top = top;
  key->Width = 25;
  key->Height = 25;
  key->Align = 0;
  key->TabOrder = 0;
  key->Hint = "";
  key->Font = MakeFont("Arial", 8, 0, 0x000000);
  key->Visible = 1;
  key->Enabled = 1;
  key->Data = TData();
}
}  // namespace

TDigitPad::TDigitPad(TControl* parentControl) {
  auto panel = std::make_unique<TOZPanel>(parentControl);
  panel->SetRoleName("DigitPadPanel");
  panel->Left = 20;
  panel->Top = 60;
  panel->Width = 85;
  panel->Height = 85;
  panel->Align = 0;
  panel->Color = 0xFF000017;  // system colour 23, info text
  panel->Hint = "";
  panel->Font = MakeFont("Arial", 8, 0, 0x000000);
  panel->Visible = 1;
  panel->Enabled = 1;
  panel->Caption = "";
  panel->BorderStyle = 0;
  panel->BorderWidth = 5;
  panel->BevelInner = 0;
  panel->BevelOuter = 0;
  panel->BevelWidth = 1;
  panel->TextAlign = 0;
  panel->Init();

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

  Boundary->ExitCount = 1;
  Boundary->SetEntryCount(1);
  Boundary->ImportCount = 0;
  Boundary->SetExportCount(0);
  Link<&TOZChanelToIndex::InChannel, 1>(Boundary->OutEntry(1), DigitIndex);

  // Channel k fires k - 1: the key with caption d is linked to channel d + 1.
  KeySettings(KeyEight, "KeyEight", 30, 60);
  KeyEight->SetCaption("8");
  KeyEight->Init();
  Link<&TOZChanelToIndex::InChannel, 9>(KeyEight->OutClick, DigitIndex);

  KeySettings(KeySeven, "KeySeven", 0, 60);
  KeySeven->SetCaption("7");
  KeySeven->Init();
  Link<&TOZChanelToIndex::InChannel, 8>(KeySeven->OutClick, DigitIndex);

  KeySettings(KeyOne, "KeyOne", 0, 0);
  KeyOne->SetCaption("1");
  KeyOne->Init();
  Link<&TOZChanelToIndex::InChannel, 2>(KeyOne->OutClick, DigitIndex);

  KeySettings(KeyTwo, "KeyTwo", 30, 0);
  KeyTwo->SetCaption("2");
  KeyTwo->Init();
  Link<&TOZChanelToIndex::InChannel, 3>(KeyTwo->OutClick, DigitIndex);

  KeySettings(KeyThree, "KeyThree", 60, 0);
  KeyThree->SetCaption("3");
  KeyThree->Init();
  Link<&TOZChanelToIndex::InChannel, 4>(KeyThree->OutClick, DigitIndex);

  Link<&TOZEditMulti::InExit, 1>(DigitIndex->OutIndex, Boundary);

  KeySettings(KeyFive, "KeyFive", 30, 30);
  KeyFive->SetCaption("5");
  KeyFive->Init();
  Link<&TOZChanelToIndex::InChannel, 6>(KeyFive->OutClick, DigitIndex);

  KeySettings(KeySix, "KeySix", 60, 30);
  KeySix->SetCaption("6");
  KeySix->Init();
  Link<&TOZChanelToIndex::InChannel, 7>(KeySix->OutClick, DigitIndex);

  KeySettings(KeyFour, "KeyFour", 0, 30);
  KeyFour->SetCaption("4");
  KeyFour->Init();
  Link<&TOZChanelToIndex::InChannel, 5>(KeyFour->OutClick, DigitIndex);

  KeySettings(KeyNine, "KeyNine", 60, 60);
  KeyNine->SetCaption("9");
  KeyNine->Init();
  Link<&TOZChanelToIndex::InChannel, 10>(KeyNine->OutClick, DigitIndex);
}

}  // namespace juv
