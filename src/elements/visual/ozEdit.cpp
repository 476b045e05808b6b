/*
 * Runs a text field whose change reports are gated by changeMode_. InText and InTextQuiet set the
 * mode just before they write the text; Change reads it and puts it back to 1.
 */
#include "elements/visual/ozEdit.h"

namespace juv {

TOZEdit::~TOZEdit() {
  if (Control() && EditControl()->OnChange().Object == this) EditControl()->SetOnChange({});
}

void TOZEdit::Init() {
  changeMode_ = ReportFirstChange == 0 ? 1 : 0;
  TEditControl* edit = Platform().CreateEdit(
      ParentControl(), EditAutoHScroll | StyleTabStop | (Password != 0 ? EditPassword : 0u));
  SetControl(edit);
  // Set before the change handler is hooked, so the initial text does not use up the mode chosen
  // above.
  edit->SetText(Text);
  if (Ctl3D == 0) edit->SetStyle(edit->Style() & ~static_cast<std::uint32_t>(StyleBorder));
  TOZWin::Init();
  edit->SetOnChange(ChangeHandler);
  edit->SetOnKeyDown(MakeDelegate<&TOZEdit::EnterKey>(this));
}

void TOZEdit::SetTextFrom(TData& data) {
  Control()->SetText(PullText(data, ArgText));
}

void TOZEdit::InText(TData& data, std::uint16_t index) {
  (void)index;
  changeMode_ = 1;
  SetTextFrom(data);
}

void TOZEdit::InTextQuiet(TData& data, std::uint16_t index) {
  (void)index;
  changeMode_ = 2;
  SetTextFrom(data);
}

void TOZEdit::Change() {
  if (changeMode_ == 1) FireString(OutChange, Control()->Text());
  changeMode_ = 1;
}

void TOZEdit::EnterKey(std::int32_t& key) {
  if (!OutEnter.IsSet() || key != VkReturn) return;
  // Taken before the field is emptied. A receiver of OutEnter already finds the field empty.
  const SharedString text = Control()->Text();
  Control()->SetText(SharedString());
  FireString(OutEnter, text);
  key = 0;
}

}  // namespace juv
