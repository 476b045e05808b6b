/*
 * Carries the rows of the look tables over to live elements. ApplyLooks finds each row's element
 * by name and passes it to the ApplyLook template, which calls SetWindowLook before the element's
 * Init and SetAccessibleLook after it, on the element's control.
 */
#include "calculator/Look.h"

#include <stdexcept>
#include <string>

#include "toolkit/Platform.h"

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

std::string KeyTip(const TLook& look) {
  std::string tip = look.Name;
  std::string key;
  // A shortcut wins over typed characters. Of those only the first is shown, and when it is Enter
  // or Backspace, which have no printable form, the tip stays the bare name.
  if (look.Shortcut.Key != 0) {
    key = KeyPressName(look.Shortcut);
  } else if (look.Typed[0] != '\0' && look.Typed[0] != '\r' && look.Typed[0] != '\b') {
    key = look.Typed[0];
  }
  if (!key.empty()) tip += " [" + key + "]";
  return tip;
}

void SetAccessibleLook(TControl& control, const TLook& look) {
  control.SetAccessibleName(look.Name);
  if (!control.Pressable()) return;
  const std::string tip = KeyTip(look);
  control.SetAccessibleDescription(tip);
  if (look.Hint[0] == '\0') {
    TTooltip* tooltip = control.Tooltip();
    // A tooltip already there is reused, so applying a look again only changes its text.
    if (!tooltip) tooltip = control.Platform().CreateTooltip(&control);
    tooltip->SetText(tip);
  }
}

void ApplyLooks(const TElementList& elements, std::span<const TLook> rows) {
  for (const TLook& look : rows) {
    TObject* element = elements.Find(look.Role);
    // The casts recover the concrete type, by which ApplyLook picks its settings at compile time.
    // A null element fails every cast and so ends in the throw, with the earlier rows already
    // applied.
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
