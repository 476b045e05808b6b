#include "calculator/Look.h"

#include <stdexcept>
#include <string>

namespace juv {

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
    if (auto* key = dynamic_cast<TOZButton*>(element)) {
      ApplyLook(key, look);
    } else if (auto* label = dynamic_cast<TOZLabel*>(element)) {
      ApplyLook(label, look);
    } else if (auto* edit = dynamic_cast<TOZEdit*>(element)) {
      ApplyLook(edit, look);
    } else if (auto* radio = dynamic_cast<TOZRadioButton*>(element)) {
      ApplyLook(radio, look);
    } else if (auto* panel = dynamic_cast<TOZPanel*>(element)) {
      ApplyLook(panel, look);
    } else if (auto* list = dynamic_cast<TOZListBox*>(element)) {
      ApplyLook(list, look);
    } else {
      throw std::logic_error(std::string("no control for the look of ") + look.Role);
    }
  }
}

}  // namespace juv
