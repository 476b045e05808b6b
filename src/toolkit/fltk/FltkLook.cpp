#include "toolkit/fltk/FltkLook.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "toolkit/Palette.h"
#include "toolkit/fltk/TextLayout.h"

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

// The black-and-white scheme of high contrast: every surface black, every text and line white,
// and a selection the other way round, so that whatever is drawn on what, it reads. Of the
// classic two-pixel edges only the outer lines are white: a key's caption, which comes close to
// its edge, keeps a black pixel between it and the white.
constexpr TColor kHighContrastColors[] = {
    0x000000,  //  0 scroll bar
    0x000000,  //  1 desktop
    0xFFFFFF,  //  2 active caption
    0x000000,  //  3 inactive caption
    0x000000,  //  4 menu
    0x000000,  //  5 window
    0xFFFFFF,  //  6 window frame
    0xFFFFFF,  //  7 menu text
    0xFFFFFF,  //  8 window text
    0x000000,  //  9 caption text
    0xFFFFFF,  // 10 active border
    0xFFFFFF,  // 11 inactive border
    0x000000,  // 12 application workspace
    0xFFFFFF,  // 13 highlight
    0x000000,  // 14 highlight text
    0x000000,  // 15 button face
    0x000000,  // 16 button shadow
    0xFFFFFF,  // 17 grey text
    0xFFFFFF,  // 18 button text
    0xFFFFFF,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
    0xFFFFFF,  // 21 3-D dark shadow
    0x000000,  // 22 3-D light
    0xFFFFFF,  // 23 info text
    0x000000,  // 24 info background
    0x000000,  // 25 alternate button face
    0xFFFFFF,  // 26 hot-tracked item
    0xFFFFFF,  // 27 gradient active caption
    0x000000,  // 28 gradient inactive caption
    0xFFFFFF,  // 29 menu highlight
    0x000000,  // 30 menu bar
};
static_assert(std::size(kHighContrastColors) == std::size(kSystemColors));

constexpr std::uint8_t kWindowFrame = ColorWindowFrame;
constexpr std::uint8_t kWindowColor = ColorWindow;
constexpr std::uint8_t kWindowText = ColorWindowText;
constexpr std::uint8_t kGrayText = ColorGrayText;
constexpr std::uint8_t kDarkShadow = 21;
constexpr std::uint8_t kLight = 22;

TScale g_scale;
bool g_highContrast = false;

Fl_Color Sys(std::uint8_t number) {
  return ResolveColor(SystemColor(number));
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

void SetHighContrast(bool on) {
  g_highContrast = on;
}

bool HighContrast() {
  return g_highContrast;
}

TColor SystemColorValue(std::uint8_t number) {
  if (number >= std::size(kSystemColors)) return 0;
  return g_highContrast ? kHighContrastColors[number] : kSystemColors[number];
}

Fl_Color ResolveColor(TColor color) {
  if (IsSystemColor(color)) color = SystemColorValue(static_cast<std::uint8_t>(color & 0xFF));
  return fl_rgb_color(static_cast<uchar>(color & 0xFF), static_cast<uchar>((color >> 8) & 0xFF),
                      static_cast<uchar>((color >> 16) & 0xFF));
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

void DrawFocusRect(const TPaintRect& r, Fl_Color color) {
  if (r.Right - r.Left < 2 || r.Bottom - r.Top < 2) return;
  fl_color(color);
  // Every other model pixel of the edges, each a scaled square; in high contrast every one, a
  // line that cannot be missed.
  const int step = g_highContrast ? 1 : 2;
  const auto dot = [](int x, int y) {
    const TPaintRect s = g_scale.Px({x, y, x + 1, y + 1});
    fl_rectf(s.Left, s.Top, s.Right - s.Left, s.Bottom - s.Top);
  };
  for (int x = r.Left; x < r.Right; x += step) {
    dot(x, r.Top);
    dot(x, r.Bottom - 1);
  }
  for (int y = r.Top; y < r.Bottom; y += step) {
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
    DrawText(caption, text, format, font,
             ResolveColor(PaletteColor(font.Color, TColorUse::FaceText, g_highContrast)));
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
    DrawFocusRect(focus, Sys(kWindowText));
  }
}

void DrawRadioBox(const TPaintRect& client, std::string_view caption, const TControlFont& font,
                  Fl_Color background, Fl_Color color, bool transparent, bool checked, bool focused,
                  bool enabled) {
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
           enabled ? color : Sys(kGrayText));
  if (focused && !caption.empty()) {
    const TSize size = MeasureText(font, StripPrefix(caption));
    const int top = text.Top + (text.Bottom - text.Top - size.Height) / 2;
    DrawFocusRect({text.Left - 1, top - 1, std::min(text.Left + size.Width + 1, text.Right),
                   std::min(top + size.Height + 1, text.Bottom)},
                  Sys(kWindowText));
  }
}

}  // namespace juv::fltk
