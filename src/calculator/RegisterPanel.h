// TRegisterPanel: what the Y and M panels have in common. Each shows a register beside its
// caption ("Y:", "M:"): whatever enters through entry 1 becomes the panel's text at once, as the
// panel turns a value into text: an integer in decimal, a string as it is, a real in its plain
// text form. It does not format the value like the main display (no digit groups, "." as
// decimal point) and keeps no copy of it. The two differ only in their look.
#pragma once

#include <cstdint>

#include "calculator/Look.h"
#include "containers/Wiring.h"
#include "elements/visual/ozPanel.h"

namespace juv {

// Side by side under the keys, alike but for their colours and bevel: Y in green italics on navy
// in a raised bevel, M in aqua on the hot-track colour in a lowered one.
constexpr TLook RegisterLook(const char* role, const char* name, std::int32_t left, TFontLook font,
                             TColor color, std::uint8_t bevel) {
  return {.Role = role,
          .Name = name,
          .Bounds = {left, 190, 110, 20},
          .Caption = "0",
          .Font = font,
          .Color = color,
          .BevelInner = bevel,
          .BorderWidth = 1};
}
inline constexpr TLook kRegisterLooks[] = {
    RegisterLook("YValuePanel", "Y register", 30, {.Size = 10, .Style = FontItalic, .Color = kLime},
                 kNavy, kRaised),
    RegisterLook("MemoryValuePanel", "Memory", 190, {.Size = 10, .Color = kAqua}, kSystemHotLight,
                 kLowered),
};

class TRegisterPanel : public TPanelContainer {
 public:
  static constexpr std::uint16_t EntryValue = 1;

  TOZEditMulti* Boundary;
  TOZPanel* ValuePanel;

 protected:
  TRegisterPanel(TControl* parentControl, const TLook& look);
};

}  // namespace juv
