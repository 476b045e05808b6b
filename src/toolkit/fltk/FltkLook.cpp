#include "toolkit/fltk/FltkLook.h"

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
#include <vector>

namespace juv::fltk {

namespace {

// The classic Windows scheme (Windows 2000 "Windows Standard"), 0x00BBGGRR, by system colour
// number.
constexpr TColor kSystemColors[] = {
    0xC8D0D4,  //  0 scroll bar
    0xA56E3A,  //  1 desktop
    0x6A240A,  //  2 active caption
    0x808080,  //  3 inactive caption
    0xC8D0D4,  //  4 menu
    0xFFFFFF,  //  5 window
    0x000000,  //  6 window frame
    0x000000,  //  7 menu text
    0x000000,  //  8 window text
    0xFFFFFF,  //  9 caption text
    0xC8D0D4,  // 10 active border
    0xC8D0D4,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x6A240A,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xC8D0D4,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 grey text
    0x000000,  // 18 button text
    0xC8D0D4,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
    0x404040,  // 21 3-D dark shadow
    0xC8D0D4,  // 22 3-D light
    0x000000,  // 23 info text
    0xE1FFFF,  // 24 info background
    0xB5B5B5,  // 25 alternate button face
    0x800000,  // 26 hot-tracked item
    0xF0CAA6,  // 27 gradient active caption
    0xC0C0C0,  // 28 gradient inactive caption
    0x6A240A,  // 29 menu highlight
    0xC8D0D4,  // 30 menu bar
};

constexpr std::uint8_t kWindowFrame = 6;
constexpr std::uint8_t kWindowColor = 5;
constexpr std::uint8_t kWindowText = 8;
constexpr std::uint8_t kGrayText = 17;
constexpr std::uint8_t kDarkShadow = 21;
constexpr std::uint8_t kLight = 22;

TScale g_scale;

Fl_Color Sys(std::uint8_t number) {
  return ResolveColor(SystemColor(number));
}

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

// The text without its mnemonic markers.
std::string StripPrefix(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

int TextWidth(std::string_view text) {
  if (text.empty()) return 0;
  return static_cast<int>(std::lround(fl_width(text.data(), static_cast<int>(text.size()))));
}

// Width of a line with its tabs expanded to stops every eight average character widths; draws
// it at (x, baseline) when `draw` is set.
int Line(std::string_view line, bool expandTabs, int x, int baseline, bool draw) {
  const int stop = std::max(8 * TextWidth("x"), 1);
  int width = 0;
  while (true) {
    const std::size_t tab = expandTabs ? line.find('\t') : std::string_view::npos;
    const std::string_view part = line.substr(0, tab);
    if (draw && !part.empty()) {
      fl_draw(part.data(), static_cast<int>(part.size()), x + width, baseline);
    }
    width += TextWidth(part);
    if (tab == std::string_view::npos) return width;
    width = (width / stop + 1) * stop;
    line.remove_prefix(tab + 1);
  }
}

std::vector<std::string> SplitLines(const std::string& text, std::uint32_t format, int maxWidth) {
  std::vector<std::string> paragraphs;
  if (format & DrawSingleLine) {
    std::string line;
    for (char c : text) {
      if (c != '\r' && c != '\n') line += c;
    }
    paragraphs.push_back(std::move(line));
    return paragraphs;
  }
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      paragraphs.push_back(std::move(current));
      current.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += text[i];
    }
  }
  paragraphs.push_back(std::move(current));
  if (!(format & DrawWordBreak)) return paragraphs;

  const bool tabs = (format & DrawExpandTabs) != 0;
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    std::string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
      // One word with the blanks before it.
      std::size_t end = i;
      while (end < paragraph.size() && paragraph[end] == ' ') ++end;
      while (end < paragraph.size() && paragraph[end] != ' ') ++end;
      const std::string word = paragraph.substr(i, end - i);
      if (!line.empty() && Line(line + word, tabs, 0, 0, false) > maxWidth) {
        lines.push_back(std::move(line));
        line = word.substr(word.find_first_not_of(' ') == std::string::npos
                               ? word.size()
                               : word.find_first_not_of(' '));
      } else {
        line += word;
      }
      i = end;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void Shrink(TPaintRect& r, int by = 1) {
  r.Left += by;
  r.Top += by;
  r.Right -= by;
  r.Bottom -= by;
}

}  // namespace

void SetScale(TScale scale) {
  g_scale = scale;
}

const TScale& Scale() {
  return g_scale;
}

TColor SystemColorValue(std::uint8_t number) {
  return number < std::size(kSystemColors) ? kSystemColors[number] : 0;
}

Fl_Color ResolveColor(TColor color) {
  if (IsSystemColor(color)) color = SystemColorValue(static_cast<std::uint8_t>(color & 0xFF));
  return fl_rgb_color(static_cast<uchar>(color & 0xFF), static_cast<uchar>((color >> 8) & 0xFF),
                      static_cast<uchar>((color >> 16) & 0xFF));
}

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

TSize MeasureText(const TControlFont& font, std::string_view text) {
  const TFace face = ResolveFont(font, TScale());
  UseFace(face);
  return TSize{TextWidth(FaceText(face, text)), fl_height()};
}

void DrawText(std::string_view text, const TPaintRect& modelRect, std::uint32_t format,
              const TControlFont& font, Fl_Color color) {
  const TPaintRect rect = g_scale.Px(modelRect);
  const int width = rect.Right - rect.Left;
  const int height = rect.Bottom - rect.Top;
  if (width <= 0 || height <= 0 || text.empty()) return;
  const TFace face = ResolveFont(font);
  UseFace(face);
  const std::string shown =
      FaceText(face, (format & DrawNoPrefix) ? std::string(text) : StripPrefix(text));
  const std::vector<std::string> lines = SplitLines(shown, format, width);
  const int lineHeight = fl_height();
  const int ascent = lineHeight - fl_descent();
  const bool tabs = (format & DrawExpandTabs) != 0;

  int top = rect.Top;
  if (format & DrawSingleLine) {
    if (format & DrawBottom) {
      top = rect.Bottom - lineHeight;
    } else if (format & DrawVCenter) {
      top = rect.Top + (height - lineHeight) / 2;
    }
  }
  fl_push_clip(rect.Left, rect.Top, width, height);
  fl_color(color);
  for (const std::string& line : lines) {
    const int lineWidth = Line(line, tabs, 0, 0, false);
    int left = rect.Left;
    if (format & DrawRight) {
      left = rect.Right - lineWidth;
    } else if (format & DrawCenter) {
      left = rect.Left + (width - lineWidth) / 2;
    }
    const int baseline = top + ascent;
    Line(line, tabs, left, baseline, true);
    // The lines are one model pixel thick.
    const int thickness = g_scale.Px(1);
    if (face.Underline) fl_rectf(left, baseline + thickness, lineWidth, thickness);
    if (face.StrikeOut) fl_rectf(left, baseline - ascent / 3, lineWidth, thickness);
    top += lineHeight;
  }
  fl_pop_clip();
}

int WindowFrameWidth(std::uint32_t style, std::uint32_t exStyle) {
  return ((style & StyleBorder) ? 1 : 0) + ((exStyle & ExStyleClientEdge) ? 2 : 0);
}

TPaintRect DrawWindowFrame(const TControl& control, const TPaintRect& outer) {
  TPaintRect r = outer;
  if (control.Style() & StyleBorder) {
    const Fl_Color frame = Sys(kWindowFrame);
    FrameRect(r, frame, frame);
    Shrink(r);
  }
  if (control.ExStyle() & ExStyleClientEdge) {
    FrameRect(r, Sys(ColorButtonShadow), Sys(ColorButtonHighlight));
    Shrink(r);
    FrameRect(r, Sys(kDarkShadow), Sys(kLight));
    Shrink(r);
  }
  return r;
}

void FrameRect(const TPaintRect& r, Fl_Color topLeft, Fl_Color bottomRight) {
  if (r.Right - r.Left <= 0 || r.Bottom - r.Top <= 0) return;
  // The ring between the scaled rectangle and the scaled one a model pixel inside it, in four
  // bands; a side too narrow for both edges has only the top-left one.
  const TPaintRect o = g_scale.Px(r);
  TPaintRect i = g_scale.Px({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
  i.Right = std::max(i.Right, i.Left);
  i.Bottom = std::max(i.Bottom, i.Top);
  fl_color(topLeft);
  fl_rectf(o.Left, o.Top, i.Left - o.Left, o.Bottom - o.Top);
  fl_rectf(o.Left, o.Top, i.Right - o.Left, i.Top - o.Top);
  fl_color(bottomRight);
  fl_rectf(i.Right, o.Top, o.Right - i.Right, o.Bottom - o.Top);
  fl_rectf(i.Left, i.Bottom, o.Right - i.Left, o.Bottom - i.Bottom);
}

void FillRect(const TPaintRect& r, Fl_Color color) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  const TPaintRect s = g_scale.Px(r);
  fl_color(color);
  fl_rectf(s.Left, s.Top, s.Right - s.Left, s.Bottom - s.Top);
}

void DrawFocusRect(const TPaintRect& r) {
  if (r.Right - r.Left < 2 || r.Bottom - r.Top < 2) return;
  fl_color(FL_BLACK);
  // Every other model pixel of the edges, each a scaled square.
  const auto dot = [](int x, int y) {
    const TPaintRect s = g_scale.Px({x, y, x + 1, y + 1});
    fl_rectf(s.Left, s.Top, s.Right - s.Left, s.Bottom - s.Top);
  };
  for (int x = r.Left; x < r.Right; x += 2) {
    dot(x, r.Top);
    dot(x, r.Bottom - 1);
  }
  for (int y = r.Top; y < r.Bottom; y += 2) {
    dot(r.Left, y);
    dot(r.Right - 1, y);
  }
}

void DrawPanelSteps(const TPanelControl& panel, const TPaintRect& client) {
  for (const TPaintStep& step : PaintPanel(panel)) {
    const TPaintRect r{step.Rect.Left + client.Left, step.Rect.Top + client.Top,
                       step.Rect.Right + client.Left, step.Rect.Bottom + client.Top};
    switch (step.Kind) {
      case TPaintStep::TKind::Frame:
        FrameRect(r, ResolveColor(step.TopLeft), ResolveColor(step.BottomRight));
        break;
      case TPaintStep::TKind::Fill:
        FillRect(r, ResolveColor(step.Color));
        break;
      case TPaintStep::TKind::Text:
        DrawText(step.Text.view(), r, step.Format | DrawNoPrefix, panel.Font(),
                 ResolveColor(step.Color));
        break;
    }
  }
}

void DrawPushButton(const TPaintRect& client, std::string_view caption, const TControlFont& font,
                    bool pushed, bool focused, bool enabled) {
  TPaintRect r = client;
  FillRect(r, Sys(ColorButtonFace));
  if (pushed) {
    FrameRect(r, Sys(kWindowFrame), Sys(kWindowFrame));
    Shrink(r);
    FrameRect(r, Sys(ColorButtonShadow), Sys(ColorButtonShadow));
  } else {
    FrameRect(r, Sys(ColorButtonHighlight), Sys(kDarkShadow));
    Shrink(r);
    FrameRect(r, Sys(kLight), Sys(ColorButtonShadow));
  }
  TPaintRect text = client;
  if (pushed) {
    ++text.Left;
    ++text.Top;
    ++text.Right;
    ++text.Bottom;
  }
  const std::uint32_t format = DrawCenter | DrawVCenter | DrawSingleLine;
  if (enabled) {
    DrawText(caption, text, format, font, ResolveColor(font.Color));
  } else {
    TPaintRect etched = text;
    Shrink(etched, -1);
    etched.Left += 2;
    etched.Top += 2;
    DrawText(caption, etched, format, font, Sys(ColorButtonHighlight));
    DrawText(caption, text, format, font, Sys(ColorButtonShadow));
  }
  if (focused) {
    TPaintRect focus = client;
    Shrink(focus, 3);
    DrawFocusRect(focus);
  }
}

void DrawRadioBox(const TPaintRect& client, std::string_view caption, const TControlFont& font,
                  Fl_Color background, bool transparent, bool checked, bool focused, bool enabled) {
  constexpr int kMark = 13;
  if (!transparent) FillRect(client, background);
  const int x = client.Left;
  const int y = client.Top + (client.Bottom - client.Top - kMark) / 2;
  // Circles and their halves `inset` model pixels inside the mark's box, `size` across.
  const auto box = [&](int inset, int size) {
    return g_scale.Px({x + inset, y + inset, x + inset + size, y + inset + size});
  };
  const auto arc = [&](int inset, int size, double from, double to) {
    const TPaintRect b = box(inset, size);
    fl_arc(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top, from, to);
  };
  const auto pie = [&](int inset, int size, double from, double to) {
    const TPaintRect b = box(inset, size);
    fl_pie(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top, from, to);
  };
  const Fl_Color well = Sys(enabled ? kWindowColor : std::uint8_t{ColorButtonFace});
  // Two sunken rings around a white well, the dot when checked. Thin arcs at scale 1; scaled,
  // half discs laid over each other, so that the rings grow with the scale.
  if (g_scale.IsOne()) {
    fl_color(well);
    pie(2, kMark - 4, 0, 360);
    fl_color(Sys(ColorButtonShadow));
    arc(0, kMark - 1, 45, 225);
    fl_color(Sys(ColorButtonHighlight));
    arc(0, kMark - 1, 225, 405);
    fl_color(Sys(kDarkShadow));
    arc(1, kMark - 3, 45, 225);
    fl_color(Sys(kLight));
    arc(1, kMark - 3, 225, 405);
  } else {
    fl_color(Sys(ColorButtonShadow));
    pie(0, kMark - 1, 45, 225);
    fl_color(Sys(ColorButtonHighlight));
    pie(0, kMark - 1, 225, 405);
    fl_color(Sys(kDarkShadow));
    pie(1, kMark - 3, 45, 225);
    fl_color(Sys(kLight));
    pie(1, kMark - 3, 225, 405);
    fl_color(well);
    pie(2, kMark - 5, 0, 360);
  }
  if (checked) {
    fl_color(Sys(enabled ? kWindowText : kGrayText));
    pie(4, kMark - 8, 0, 360);
  }

  const TPaintRect text{client.Left + kMark + 4, client.Top, client.Right, client.Bottom};
  DrawText(caption, text, DrawLeft | DrawVCenter | DrawSingleLine, font,
           enabled ? ResolveColor(font.Color) : Sys(kGrayText));
  if (focused && !caption.empty()) {
    const TSize size = MeasureText(font, StripPrefix(caption));
    const int top = text.Top + (text.Bottom - text.Top - size.Height) / 2;
    DrawFocusRect({text.Left - 1, top - 1, std::min(text.Left + size.Width + 1, text.Right),
                   std::min(top + size.Height + 1, text.Bottom)});
  }
}

}  // namespace juv::fltk
