// The desktop backend's control fonts: the FLTK faces registered for their names and styles
// (fontconfig picks the font behind each), opened at the backend's scale, and the "Symbol" face
// that shows letters as Greek. The registry of faces and each face as fontconfig matched it (FLTK
// opens each size of a face from that one match) are the state kept here, filled as fonts are
// first asked for.
#pragma once

#include <FL/Enumerations.H>

#include <string>
#include <string_view>

#include "toolkit/Control.h"
#include "toolkit/Scale.h"
#include "toolkit/fltk/FltkLook.h"  // the backend's scale

namespace juv::fltk {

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

}  // namespace juv::fltk
