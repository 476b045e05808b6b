#include "toolkit/fltk/Fonts.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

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

// Whether the font chosen for a face of `family` that FLTK has opened has a glyph for `code`;
// nothing where no such face has been matched below.
std::optional<bool> MatchedFontHas(std::string_view family, unsigned code);

// Whether the font fontconfig picks for the Symbol face has the Greek letters at their Unicode
// places. A font in the Symbol encoding (such as Standard Symbols PS, fontconfig's "Symbol") has
// its glyphs at the ASCII places instead and shows the text as it is. The font asked is the one
// FLTK opens for `face`, else the one Xft opens for the name, through the library FLTK itself
// draws with.
bool SymbolFontIsUnicode(const TFace& face) {
  using TOpen = void* (*)(Display*, int, const char*);
  using TExists = int (*)(Display*, void*, unsigned);
  using TClose = void (*)(Display*, void*);
  constexpr unsigned kDelta = 0x0394;
  static const bool unicode = [&face] {
    UseFace(face);
    if (const std::optional<bool> has = MatchedFontHas("Symbol", kDelta)) return *has;
    const auto open = reinterpret_cast<TOpen>(dlsym(RTLD_DEFAULT, "XftFontOpenName"));
    const auto exists = reinterpret_cast<TExists>(dlsym(RTLD_DEFAULT, "XftCharExists"));
    const auto close = reinterpret_cast<TClose>(dlsym(RTLD_DEFAULT, "XftFontClose"));
    if (!open || !exists || !close) return true;
    void* font = open(fl_display, fl_screen, "Symbol:pixelsize=12");
    if (!font) return true;
    const bool greek = exists(fl_display, font, kDelta) != 0;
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
  face.Symbol = EqualsNoCase(font.Name.view(), "Symbol") && SymbolFontIsUnicode(face);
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

// ---------------------------------------------------------------------------------------------
// Each face matched once
//
// FLTK opens each face at each size with XftFontMatch, which runs the whole of fontconfig's
// configuration over the request (FcConfigSubstitute) and scores every installed font against it
// (FcFontMatch); at start-up that was most of the program's work. The definition below stands in
// for Xft's: the program's own definition is the one FLTK's calls reach. It does what Xft's does
// (the request substituted by the configuration and by Xft's defaults from the display's
// resources, then matched), and keeps, for each face (the request without its size), the
// substituted request and the font chosen. Another size of the face is then that request at the
// new size, prepared for rendering with the chosen font by the configuration's font rules
// (FcFontRenderPrepare, the last step of FcFontMatch): the hinting, antialiasing and the other
// rules on the font chosen, including those that test the size, follow the user's configuration
// at each size. What is not run again is the choice of the font, which does not depend on the
// size for a scalable font, and the rules on the request that come before it: one of those that
// tests the size would choose the face's font as at its first size (Debian's only such rule
// picks a Persian face for bold serif text from 24 points). A face whose font is not scalable, or
// has sizes of its own, is matched afresh at each size.
//
// fontconfig and Xft are reached at run time (as above), so that the program links the same way
// whether FLTK is linked in or shared.

// Xft's matching, as its header declares it (the header itself needs FreeType's headers).
extern "C" FcPattern* XftFontMatch(Display* display, int screen, const FcPattern* pattern,
                                   FcResult* result);

namespace juv::fltk {

namespace {

// Xft's defaults from the display's resources (XftDefaultSubstitute).
using TXftDefaultSubstitute = void (*)(Display*, int, FcPattern*);

struct TFontLibrary {
  decltype(&::FcPatternDuplicate) Duplicate;
  decltype(&::FcPatternDestroy) Destroy;
  decltype(&::FcPatternReference) Reference;
  decltype(&::FcPatternDel) Delete;
  decltype(&::FcPatternGet) Get;
  decltype(&::FcPatternAdd) Add;
  decltype(&::FcPatternEqual) Equal;
  decltype(&::FcConfigSubstitute) Substitute;
  decltype(&::FcDefaultSubstitute) DefaultSubstitute;
  TXftDefaultSubstitute XftSubstitute;
  decltype(&::FcFontMatch) Match;
  decltype(&::FcFontRenderPrepare) Prepare;
  decltype(&::FcConfigGetFonts) Fonts;
  decltype(&::FcCharSetHasChar) HasChar;
  decltype(&::XftFontMatch) XftMatch;  // Xft's own, where any of the rest is missing

  bool Complete() const {
    return Duplicate && Destroy && Reference && Delete && Get && Add && Equal && Substitute &&
           DefaultSubstitute && XftSubstitute && Match && Prepare && Fonts && HasChar;
  }
};

template <class TFunction>
void Find(TFunction& function, void* handle, const char* name) {
  function = reinterpret_cast<TFunction>(dlsym(handle, name));
}

const TFontLibrary& FontLibrary() {
  static const TFontLibrary library = [] {
    TFontLibrary l{};
    Find(l.Duplicate, RTLD_DEFAULT, "FcPatternDuplicate");
    Find(l.Destroy, RTLD_DEFAULT, "FcPatternDestroy");
    Find(l.Reference, RTLD_DEFAULT, "FcPatternReference");
    Find(l.Delete, RTLD_DEFAULT, "FcPatternDel");
    Find(l.Get, RTLD_DEFAULT, "FcPatternGet");
    Find(l.Add, RTLD_DEFAULT, "FcPatternAdd");
    Find(l.Equal, RTLD_DEFAULT, "FcPatternEqual");
    Find(l.Substitute, RTLD_DEFAULT, "FcConfigSubstitute");
    Find(l.DefaultSubstitute, RTLD_DEFAULT, "FcDefaultSubstitute");
    Find(l.XftSubstitute, RTLD_DEFAULT, "XftDefaultSubstitute");
    Find(l.Match, RTLD_DEFAULT, "FcFontMatch");
    Find(l.Prepare, RTLD_DEFAULT, "FcFontRenderPrepare");
    Find(l.Fonts, RTLD_DEFAULT, "FcConfigGetFonts");
    Find(l.HasChar, RTLD_DEFAULT, "FcCharSetHasChar");
    Find(l.XftMatch, RTLD_NEXT, "XftFontMatch");
    return l;
  }();
  return library;
}

// A face as matched once: the request without its size, the request as substituted (at the size
// first asked) and the font chosen for it, as the configuration's set of fonts holds it.
struct TMatchedFace {
  Display* Connection = nullptr;
  int Screen = 0;
  FcPattern* Request = nullptr;
  FcPattern* Substituted = nullptr;
  FcPattern* Font = nullptr;
};

std::vector<TMatchedFace>& MatchedFaces() {
  static std::vector<TMatchedFace> faces;
  return faces;
}

const char* const kSizes[] = {FC_PIXEL_SIZE, FC_SIZE};

bool Has(const FcPattern* pattern, const char* object) {
  FcValue value;
  return FontLibrary().Get(pattern, object, 0, &value) == FcResultMatch;
}

// The font of the configuration's sets that `match` was prepared from, if its size is free.
FcPattern* ScalableFontOf(const FcPattern* match) {
  const TFontLibrary& fc = FontLibrary();
  FcValue file, index;
  if (fc.Get(match, FC_FILE, 0, &file) != FcResultMatch || file.type != FcTypeString ||
      fc.Get(match, FC_INDEX, 0, &index) != FcResultMatch || index.type != FcTypeInteger) {
    return nullptr;
  }
  const std::string_view path = reinterpret_cast<const char*>(file.u.s);
  for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
    const FcFontSet* fonts = fc.Fonts(nullptr, set);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
      FcPattern* font = fonts->fonts[i];
      FcValue fontFile, fontIndex, scalable;
      if (fc.Get(font, FC_FILE, 0, &fontFile) != FcResultMatch || fontFile.type != FcTypeString ||
          reinterpret_cast<const char*>(fontFile.u.s) != path ||
          fc.Get(font, FC_INDEX, 0, &fontIndex) != FcResultMatch ||
          fontIndex.type != FcTypeInteger || fontIndex.u.i != index.u.i) {
        continue;
      }
      const bool free = fc.Get(font, FC_SCALABLE, 0, &scalable) == FcResultMatch &&
                        scalable.type == FcTypeBool && scalable.u.b && !Has(font, FC_PIXEL_SIZE) &&
                        !Has(font, FC_SIZE);
      return free ? font : nullptr;
    }
  }
  return nullptr;
}

std::optional<bool> MatchedFontHas(std::string_view family, unsigned code) {
  const TFontLibrary& fc = FontLibrary();
  if (!fc.Complete()) return std::nullopt;
  for (const TMatchedFace& face : MatchedFaces()) {
    FcValue name, charset;
    if (fc.Get(face.Request, FC_FAMILY, 0, &name) == FcResultMatch && name.type == FcTypeString &&
        EqualsNoCase(reinterpret_cast<const char*>(name.u.s), family) &&
        fc.Get(face.Font, FC_CHARSET, 0, &charset) == FcResultMatch &&
        charset.type == FcTypeCharSet) {
      return fc.HasChar(charset.u.c, code) != 0;
    }
  }
  return std::nullopt;
}

}  // namespace

}  // namespace juv::fltk

FcPattern* XftFontMatch(Display* display, int screen, const FcPattern* pattern, FcResult* result) {
  using namespace juv::fltk;
  const TFontLibrary& fc = FontLibrary();
  if (!fc.Complete()) {
    return fc.XftMatch ? fc.XftMatch(display, screen, pattern, result) : nullptr;
  }
  FcPattern* request = fc.Duplicate(pattern);
  for (const char* size : kSizes) fc.Delete(request, size);
  std::vector<TMatchedFace>& faces = MatchedFaces();
  const auto known = std::find_if(faces.begin(), faces.end(), [&](const TMatchedFace& face) {
    return face.Connection == display && face.Screen == screen && fc.Equal(face.Request, request);
  });
  if (known != faces.end()) {
    fc.Destroy(request);
    // The substituted request at the size asked now; FcDefaultSubstitute derives the size not
    // given from the one given, as it did at the first size.
    for (const char* size : kSizes) {
      fc.Delete(known->Substituted, size);
      FcValue value;
      if (fc.Get(pattern, size, 0, &value) == FcResultMatch) {
        fc.Add(known->Substituted, size, value, FcTrue);
      }
    }
    fc.DefaultSubstitute(known->Substituted);
    FcPattern* match = fc.Prepare(nullptr, known->Substituted, known->Font);
    *result = match ? FcResultMatch : FcResultNoMatch;
    return match;
  }
  FcPattern* substituted = fc.Duplicate(pattern);
  fc.Substitute(nullptr, substituted, FcMatchPattern);
  fc.XftSubstitute(display, screen, substituted);
  FcPattern* match = fc.Match(nullptr, substituted, result);
  FcPattern* font = match ? ScalableFontOf(match) : nullptr;
  if (font) {
    fc.Reference(font);
    faces.push_back({display, screen, request, substituted, font});
  } else {
    fc.Destroy(request);
    fc.Destroy(substituted);
  }
  return match;
}
