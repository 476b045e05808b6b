// How the desktop backend looks: the classic Windows system colours, control fonts through
// fontconfig, window frames, text placement and the faces of push buttons and radio boxes.
// Everything draws with FLTK into the current window. Rectangles are in the window's coordinates
// of the model; the helpers scale them by the backend's one scale (Scale.h) as they draw, and
// open fonts at the scaled size, so that text is drawn at its size rather than enlarged.
//
// Deliberately not here: which control draws what and when (Paint.cpp decides that), and any
// state. The font cache and the scale, set once at start-up, are the exceptions.
#pragma once

#include <FL/Enumerations.H>

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/Control.h"
#include "toolkit/PanelPaint.h"
#include "toolkit/Scale.h"

namespace juv::fltk {

// The backend's scale: set before the first widget is made, and not changed after.
void SetScale(TScale scale);
const TScale& Scale();

// Text placement flags beyond the ones a panel paint step uses.
inline constexpr std::uint32_t DrawWordBreak = 0x10;
inline constexpr std::uint32_t DrawNoPrefix = 0x800;

// A toolkit colour as FLTK draws it: 0x00BBGGRR, or a system colour from the classic Windows
// defaults when the top bit is set (an unknown number is black, as GetSysColor gives).
Fl_Color ResolveColor(TColor color);
// The classic default of one system colour, as 0x00BBGGRR.
TColor SystemColorValue(std::uint8_t number);

// A control font made concrete: the FLTK face registered for the face name and style, and the
// em size in screen pixels at the scale. A positive height is the cell height (ascent plus
// descent) as Windows reads it, a negative one the em height, 0 the default of 13 pixels cell
// height.
struct TFace {
  Fl_Font Face = 0;
  Fl_Fontsize Size = 0;
  bool Underline = false;
  bool StrikeOut = false;
  bool Symbol = false;  // the text is to be drawn as the Symbol face's glyphs, in Unicode
};
TFace ResolveFont(const TControlFont& font, const TScale& scale = Scale());
// Makes `face` FLTK's current font.
void UseFace(const TFace& face);

// The text as the face shows it. The "Symbol" face draws the ASCII range with its own glyphs
// (letters as Greek): a font in the Symbol encoding does that itself, a Unicode font that
// fontconfig picks in its place gets those glyphs as UTF-8. Any other face shows the text
// unchanged.
std::string FaceText(const TFace& face, std::string_view text);
std::string SymbolText(std::string_view text);

// What `text` measures in `font` in the model's pixels (at scale 1, whatever the backend's scale,
// so that the network sees the same sizes at every scale): the widest line and the cell height.
TSize MeasureText(const TControlFont& font, std::string_view text);

// Draws text inside `rect` with the Draw... flags, clipped to the rectangle. Without
// DrawNoPrefix an ampersand marks the next character (drawn plainly) and "&&" shows one "&".
void DrawText(std::string_view text, const TPaintRect& rect, std::uint32_t format,
              const TControlFont& font, Fl_Color color);

// The frame a window's styles give it, drawn from `outer` inwards (a one-pixel border, then a
// sunken two-pixel client edge); returns the client rectangle. Agrees with ClientRect.
TPaintRect DrawWindowFrame(const TControl& control, const TPaintRect& outer);
int WindowFrameWidth(std::uint32_t style, std::uint32_t exStyle);

// A one-pixel rectangle with its top and left edges in one colour and its bottom and right edges
// in another; the top-right corner belongs to the bottom-right colour, the bottom-left corner to
// the top-left one.
void FrameRect(const TPaintRect& rect, Fl_Color topLeft, Fl_Color bottomRight);
void FillRect(const TPaintRect& rect, Fl_Color color);
// The dotted rectangle of keyboard focus.
void DrawFocusRect(const TPaintRect& rect);

// Carries out a panel's paint plan with its client rectangle placed at `client`.
void DrawPanelSteps(const TPanelControl& panel, const TPaintRect& client);

// The classic push button in its client rectangle: raised face, or pushed in.
void DrawPushButton(const TPaintRect& client, std::string_view caption, const TControlFont& font,
                    bool pushed, bool focused, bool enabled);
// The classic radio box: the round check mark on the left, the caption beside it.
void DrawRadioBox(const TPaintRect& client, std::string_view caption, const TControlFont& font,
                  Fl_Color background, bool transparent, bool checked, bool focused, bool enabled);

}  // namespace juv::fltk
