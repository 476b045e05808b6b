// How a bevelled panel looks, as a list of drawing steps every backend carries out the same way:
// from the client rectangle inwards, the outer bevel, the plain frame in the panel colour, the
// inner bevel, the fill (unless transparent), then the text on one line. Beside it, the frames
// the window styles give a control and a top-level window, which every backend measures alike.
//
// Colours stay in the toolkit encoding (system colours unresolved); the backend resolves them.
// In high contrast they are the palette's (Palette.h).
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/Control.h"

namespace juv {

struct TPaintStep {
  enum class TKind : std::uint8_t {
    Frame,  // a one-pixel rectangle: top and left edges in TopLeft, bottom and right in BottomRight
    Fill,   // the rectangle filled with Color
    Text,   // Text in the control's font, colour Color, placed in Rect by Format (Draw...)
  };
  TKind Kind = TKind::Fill;
  TPaintRect Rect;
  TColor TopLeft = 0;
  TColor BottomRight = 0;
  TColor Color = 0;
  SharedString Text;
  std::uint32_t Format = 0;
};

// The window frame a control's styles give it: one pixel for a border, two for a client edge.
std::int32_t FrameWidth(const TControl& control);
// The client rectangle of a control: its size less that frame on each side.
TPaintRect ClientRect(const TControl& control);
// The control's rectangle in its form's client area: a control on a panel stands inside the
// panel's frame, as every backend places it.
TPaintRect RectOnForm(const TControl& control);

// The outer frame of a top-level window as classic Windows builds it from the window styles at
// 96 dpi: the border on each side and the caption height.
struct TNonClient {
  int Frame = 0;
  int Caption = 0;
};
TNonClient TopLevelFrame(std::uint32_t style, std::uint32_t exStyle);

std::vector<TPaintStep> PaintPanel(const TPanelControl& panel);

}  // namespace juv
