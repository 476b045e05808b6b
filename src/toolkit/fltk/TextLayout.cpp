/*
 * Places text in a rectangle and measures it, with FLTK's current font as the shared state.
 * DrawText scales the rectangle, chooses the face, removes the ampersand markers, breaks the text
 * into lines and then draws them one by one. The line helpers measure in whatever font is current,
 * so UseFace has to come before them. MeasureText works at scale 1 instead and leaves its own face
 * current, so a caller that draws afterwards must choose its face again.
 */
#include "toolkit/fltk/TextLayout.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "toolkit/fltk/FltkLook.h"
#include "toolkit/fltk/Fonts.h"

namespace juv::fltk {

namespace {

int TextWidth(std::string_view text) {
  if (text.empty()) return 0;
  return static_cast<int>(std::lround(fl_width(text.data(), static_cast<int>(text.size()))));
}

// Width of a line with its tabs expanded to stops every eight average character widths; draws
// it at (x, baseline) when `draw` is set.
int Line(std::string_view line, bool expandTabs, int x, int baseline, bool draw) {
  // At least 1, since the width is divided by it below.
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
    // A tab moves on even from a stop: with stops every 48, a width of 50 goes to 96, and so does
    // 48.
    width = (width / stop + 1) * stop;
    line.remove_prefix(tab + 1);
  }
}

// Returns at least one line, also for empty text. Widths are in screen pixels, as is maxWidth.
std::vector<std::string> SplitLines(const std::string& text, std::uint32_t format, int maxWidth) {
  std::vector<std::string> paragraphs;
  // Breaks are dropped, not turned into blanks: "a\nb" becomes "ab".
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
      // "\r\n" is one break; a lone '\r' or '\n' is one too.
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
      // With characters 1 wide and room for 5, "aa bb cc" gives "aa bb" and "cc": adding " cc"
      // would make 8. A word too wide for an empty line is not split, and the clip in DrawText
      // cuts it.
      if (!line.empty() && Line(line + word, tabs, 0, 0, false) > maxWidth) {
        lines.push_back(std::move(line));
        // The blanks at a break are dropped; those that begin a paragraph stay.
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

}  // namespace

std::string StripPrefix(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "&File" gives "File" and "&&" gives "&"; an ampersand at the very end has nothing to mark
    // and is kept.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// Measures the text as one run, without breaking lines or expanding tabs; the message box
// therefore splits its text first.
TSize MeasureText(const TControlFont& font, std::string_view text) {
  const TFace face = ResolveFont(font, TScale());
  UseFace(face);
  return TSize{TextWidth(FaceText(face, text)), fl_height()};
}

void DrawText(std::string_view text, const TPaintRect& modelRect, std::uint32_t format,
              const TControlFont& font, Fl_Color color) {
  const TPaintRect rect = Scale().Px(modelRect);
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
    // Measured by the same function that draws, so right-aligned and centred lines with tabs land
    // where they were measured.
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
    const int thickness = Scale().Px(1);
    if (face.Underline) fl_rectf(left, baseline + thickness, lineWidth, thickness);
    if (face.StrikeOut) fl_rectf(left, baseline - ascent / 3, lineWidth, thickness);
    top += lineHeight;
  }
  fl_pop_clip();
}

}  // namespace juv::fltk
