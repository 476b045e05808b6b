#include "toolkit/fltk/Fonts.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <utility>

namespace juv::fltk {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x | 0x20) == (y | 0x20) || x == y;
         });
}

// Faces registered with FLTK, by style prefix and face name; FLTK keeps the name's pointer, so the
// names live in a deque that never moves them.
struct TFontRegistry {
  std::map<std::string, Fl_Font> faces;
  std::deque<std::string> names;
  std::map<Fl_Font, double> cellPerEm;
  Fl_Font next = FL_FREE_FONT;
};

TFontRegistry& Registry() {
  static TFontRegistry registry;
  return registry;
}

Fl_Font RegisterFace(std::string_view name, bool bold, bool italic) {
  // FLTK reads the style from the first character of an Xft face name.
  const char prefix = bold && italic ? 'P' : bold ? 'B' : italic ? 'I' : ' ';
  std::string key(1, prefix);
  key += name.empty() ? std::string_view("sans-serif") : name;
  TFontRegistry& registry = Registry();
  const auto found = registry.faces.find(key);
  if (found != registry.faces.end()) return found->second;
  registry.names.push_back(key);
  const Fl_Font face = registry.next++;
  Fl::set_font(face, registry.names.back().c_str());
  registry.faces.emplace(std::move(key), face);
  return face;
}

// The em size whose ascent plus descent comes closest to `cell` pixels, from the face's cell
// height at a large size (where rounding the ascent and descent to pixels hardly matters).
Fl_Fontsize EmForCell(Fl_Font face, int cell) {
  constexpr int kProbe = 100;
  TFontRegistry& registry = Registry();
  auto found = registry.cellPerEm.find(face);
  if (found == registry.cellPerEm.end()) {
    fl_font(face, kProbe);
    found = registry.cellPerEm.emplace(face, std::max(fl_height(), 1) / double{kProbe}).first;
  }
  return static_cast<Fl_Fontsize>(std::max(1L, std::lround(cell / found->second)));
}

// Whether the font fontconfig picks for the Symbol face has the Greek letters at their Unicode
// places. A font in the Symbol encoding (such as Standard Symbols PS, fontconfig's "Symbol") has
// its glyphs at the ASCII places instead and shows the text as it is. Xft is asked at run time,
// through the library FLTK itself draws with.
bool SymbolFontIsUnicode() {
  using TOpen = void* (*)(Display*, int, const char*);
  using TExists = int (*)(Display*, void*, unsigned);
  using TClose = void (*)(Display*, void*);
  static const bool unicode = [] {
    const auto open = reinterpret_cast<TOpen>(dlsym(RTLD_DEFAULT, "XftFontOpenName"));
    const auto exists = reinterpret_cast<TExists>(dlsym(RTLD_DEFAULT, "XftCharExists"));
    const auto close = reinterpret_cast<TClose>(dlsym(RTLD_DEFAULT, "XftFontClose"));
    if (!open || !exists || !close) return true;
    void* font = open(fl_display, fl_screen, "Symbol:pixelsize=12");
    if (!font) return true;
    const bool greek = exists(fl_display, font, 0x0394) != 0;
    close(fl_display, font);
    return greek;
  }();
  return unicode;
}

void AppendUtf8(std::string& out, unsigned code) {
  char buffer[8];
  const int n = fl_utf8encode(code, buffer);
  out.append(buffer, static_cast<std::size_t>(n));
}

// The Symbol face's glyphs for 0x20..0x7E as Unicode; 0 keeps the ASCII character.
constexpr unsigned kSymbolGlyphs[95] = {
    0,      0,      0x2200, 0,      0x2203, 0,      0,      0x220B,  // ' ' .. '\''
    0,      0,      0x2217, 0,      0,      0x2212, 0,      0,       // '(' .. '/'
    0,      0,      0,      0,      0,      0,      0,      0,       // '0' .. '7'
    0,      0,      0,      0,      0,      0,      0,      0,       // '8' .. '?'
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,  // '@' .. 'G'
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,  // 'H' .. 'O'
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,  // 'P' .. 'W'
    0x039E, 0x03A8, 0x0396, 0,      0x2234, 0,      0x22A5, 0,       // 'X' .. '_'
    0,      0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,  // '`' .. 'g'
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,  // 'h' .. 'o'
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,  // 'p' .. 'w'
    0x03BE, 0x03C8, 0x03B6, 0,      0,      0,      0x223C,          // 'x' .. '~'
};

}  // namespace

TFace ResolveFont(const TControlFont& font, const TScale& scale) {
  TFace face;
  const bool bold = (font.Style & FontBold) != 0 || font.Weight >= 600;
  const bool italic = (font.Style & FontItalic) != 0;
  face.Face = RegisterFace(font.Name.view(), bold, italic);
  face.Underline = (font.Style & FontUnderline) != 0;
  face.StrikeOut = (font.Style & FontStrikeOut) != 0;
  // The em size of scale 1, scaled: the text grows by the factor exactly.
  face.Size = scale.Px(font.Height < 0 ? -font.Height
                                       : EmForCell(face.Face, font.Height == 0 ? 13 : font.Height));
  face.Symbol = EqualsNoCase(font.Name.view(), "Symbol") && SymbolFontIsUnicode();
  return face;
}

void UseFace(const TFace& face) {
  fl_font(face.Face, face.Size);
}

std::string SymbolText(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const unsigned glyph = byte >= 0x20 && byte < 0x7F ? kSymbolGlyphs[byte - 0x20] : 0;
    if (glyph != 0) {
      AppendUtf8(out, glyph);
    } else {
      out += c;
    }
  }
  return out;
}

std::string FaceText(const TFace& face, std::string_view text) {
  return face.Symbol ? SymbolText(text) : std::string(text);
}

}  // namespace juv::fltk
