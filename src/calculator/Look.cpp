#include "calculator/Look.h"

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

}  // namespace juv
