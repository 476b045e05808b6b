#include "calculator/Look.h"

#include <string>

#include "calculator/Keyboard.h"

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
  const std::string shortcut = ShortcutName(look.Role);
  if (!shortcut.empty()) {
    if (!description.empty()) description += ", ";
    description += "shortcut " + shortcut;
  }
  control.SetAccessibleName(look.Name);
  control.SetAccessibleDescription(description);
}

}  // namespace juv
