// The desktop backend's text layout: measuring text in a control font, breaking it into lines
// and drawing it placed by the Draw... flags, as the classic DrawText places it.
#pragma once

#include <FL/Enumerations.H>

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/Control.h"
#include "toolkit/PanelPaint.h"

namespace juv::fltk {

// Text placement flags beyond the ones a panel paint step uses.
inline constexpr std::uint32_t DrawWordBreak = 0x10;
inline constexpr std::uint32_t DrawNoPrefix = 0x800;

// What `text` measures in `font` in the model's pixels (at scale 1, whatever the backend's scale,
// so that the network sees the same sizes at every scale): the widest line and the cell height.
TSize MeasureText(const TControlFont& font, std::string_view text);

// Draws text inside `rect` with the Draw... flags, clipped to the rectangle. Without
// DrawNoPrefix an ampersand marks the next character (drawn plainly) and "&&" shows one "&".
void DrawText(std::string_view text, const TPaintRect& rect, std::uint32_t format,
              const TControlFont& font, Fl_Color color);

// The text without its mnemonic markers.
std::string StripPrefix(std::string_view text);

}  // namespace juv::fltk
