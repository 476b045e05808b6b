#include "calculator/Look.h"

#include <stdexcept>
#include <string>

namespace juv {

namespace {

// ApplyLook for the element's own class; false when it is no control.
template <class... Elements>
bool ApplyLookAs(TObject& element, const TLook& look) {
  return ((dynamic_cast<Elements*>(&element) &&
           (ApplyLook(dynamic_cast<Elements*>(&element), look), true)) ||
          ...);
}

}  // namespace

void SetWindowLook(TOZWin& element, const TLook& look) {
  element.SetRoleName(look.Role);
  element.Left = look.Bounds.Left;
  element.Top = look.Bounds.Top;
  element.Width = look.Bounds.Width;
  element.Height = look.Bounds.Height;
  element.TabOrder = look.TabOrder;
  element.Color = look.Color;
  element.Ctl3D = look.SunkenEdge ? 0 : 1;  // the element's 0 is the sunken edge
  element.Hint = look.Hint;
  element.Font = MakeFont(look.Font.Face, look.Font.Size, look.Font.Style, look.Font.Color);
  element.Transparent = look.Transparent;
  element.Visible = look.Visible;
}

void SetAccessibleLook(TControl& control, const TLook& look) {
  const std::string_view name = look.Name;
  const std::string_view caption = look.Caption;
  const bool captionOnIt =
      control.Kind() == TControlKind::Button || control.Kind() == TControlKind::RadioBox;
  std::string description;
  if (captionOnIt && caption != name) description = caption;
  if (look.Shortcut.Key != 0) {
    if (!description.empty()) description += ", ";
    description += "shortcut " + KeyPressName(look.Shortcut);
  }
  control.SetAccessibleName(look.Name);
  control.SetAccessibleDescription(description);
}

void ApplyLooks(const TElementList& elements, std::span<const TLook> rows) {
  for (const TLook& look : rows) {
    TObject* element = elements.Find(look.Role);
    if (!element) throw std::logic_error(std::string("no element for the look of ") + look.Role);
    if (!ApplyLookAs<TOZButton, TOZLabel, TOZEdit, TOZRadioButton, TOZPanel, TOZListBox>(*element,
                                                                                         look)) {
      throw std::logic_error(std::string("the look of ") + look.Role + " is for no control");
    }
  }
}

}  // namespace juv
