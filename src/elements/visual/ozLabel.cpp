/*
 * Shows text in a label control and changes its look while the pointer is over it. The constructor
 * makes the control and hooks click, enter and leave. PointerEnter applies the hover settings that
 * are non-zero and PointerLeave reverts by testing the same fields, so the pair relies on those
 * fields staying the same in between.
 */
#include "elements/visual/ozLabel.h"

namespace juv {

TOZLabel::TOZLabel(TControl* parentControl) : TOZWin(parentControl) {
  TLabelControl* label = Platform().CreateLabel(parentControl, "Push",
                                                LabelNotify | LabelNoPrefix | LabelLeftNoWordWrap);
  SetControl(label);
  label->SetOnClick(MakeMethod<&TOZLabel::Click>(this));
  label->SetOnMouseEnter(MakeMethod<&TOZLabel::PointerEnter>(this));
  label->SetOnMouseLeave(MakeMethod<&TOZLabel::PointerLeave>(this));
}

void TOZLabel::SetCaption(const SharedString& caption) {
  Control()->SetText(caption);
}

void TOZLabel::SetTextAlign(std::uint8_t align) {
  LabelControl()->SetTextAlign(align);
}

void TOZLabel::SetAutoSize(std::uint8_t autoSize) {
  LabelControl()->SetAutoSize(autoSize != 0);
}

void TOZLabel::InText(TData& data, std::uint16_t index) {
  (void)index;
  switch (data.Kind) {
    case KindInteger:
      Control()->SetText(FormatInteger(data.IntValue));
      break;
    case KindString:
      Control()->SetText(data.StrValue);
      break;
    case KindReal:
      Control()->SetText(FormatReal(data.RealValue));
      break;
    default:
      Control()->SetText("Unknow data format");
      break;
  }
}

void TOZLabel::Click() {
  FireNull(OutClick);
}

void TOZLabel::PointerEnter() {
  TControl* c = Control();
  if (HoverColor != 0) c->SetFontColor(HoverColor);
  if (HoverCursor != 0) c->SetCursor(HoverCursor);
  // The underline bit is added to whatever style the control has now, so entering twice gives the
  // same style.
  if (HoverUnderline != 0) c->SetFontStyle(c->Font().Style | FontUnderline);
}

void TOZLabel::PointerLeave() {
  TControl* c = Control();
  // The colour comes from the Font field, not from what the control had when the pointer entered.
  if (HoverColor != 0) c->SetFontColor(Font.Color);
  if (HoverCursor != 0) c->SetCursor(0);
  if (HoverUnderline != 0) {
    c->SetFontStyle(static_cast<std::uint8_t>(c->Font().Style & ~FontUnderline));
  }
}

}  // namespace juv
