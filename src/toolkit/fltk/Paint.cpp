// Drawing the controls: which look each kind of control takes from its state, and the frames of
// the entry field; the switch to high contrast. The looks themselves are in FltkLook.h.

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_draw.H>

#include "toolkit/Palette.h"
#include "toolkit/fltk/Internal.h"

namespace juv::fltk {

// ---------------------------------------------------------------------------------------------
// The controls drawn by this backend

void TControlWidget::draw() {
  const TPaintRect client = ClientOnWindow(*control_);
  const TPaintRect clip = Scale().Px(client);
  if (damage() & ~FL_DAMAGE_CHILD) {
    fl_push_clip(x(), y(), w(), h());
    DrawWindowFrame(*control_, OnWindow(*control_));
    fl_push_clip(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top);
    DrawFace(client);
    fl_pop_clip();
    fl_pop_clip();
  }
  fl_push_clip(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top);
  draw_children();
  fl_pop_clip();
}

void TControlWidget::DrawFace(const TPaintRect& client) {
  const TControl& c = *control_;
  const bool focused = c.Focused() && Fl::focus() == this;
  switch (c.Kind()) {
    case TControlKind::Button:
      DrawPushButton(client, c.Text().view(), c.Font(), pointer_.Held() || spaceDown_, focused,
                     c.Enabled());
      break;
    case TControlKind::Label:
      DrawLabel(client);
      break;
    case TControlKind::Panel:
      DrawPanelSteps(static_cast<const TPanelControl&>(c), client);
      break;
    case TControlKind::RadioBox:
      DrawRadioBox(client, c.Text().view(), c.Font(), ResolveColor(BackgroundColor(c)),
                   ResolveColor(TextColor(c)), c.Transparent(),
                   static_cast<const TRadioBoxControl&>(c).Checked(), focused, c.Enabled());
      break;
    case TControlKind::ListBox:
      DrawList(client, focused);
      break;
    default:
      break;
  }
}

void TControlWidget::DrawLabel(const TPaintRect& client) {
  const TControl& c = *control_;
  if (!c.Transparent()) FillRect(client, ResolveColor(BackgroundColor(c)));
  std::uint32_t format = DrawExpandTabs;
  switch (c.Style() & LabelTypeMask) {
    case LabelCenter:
      format |= DrawCenter | DrawWordBreak;
      break;
    case LabelRight:
      format |= DrawRight | DrawWordBreak;
      break;
    case LabelLeftNoWordWrap:
      format |= DrawLeft;
      break;
    default:
      format |= DrawLeft | DrawWordBreak;
      break;
  }
  if (c.Style() & LabelNoPrefix) format |= DrawNoPrefix;
  const Fl_Color color = ResolveColor(c.Enabled() ? TextColor(c) : SystemColor(ColorGrayText));
  DrawText(c.Text().view(), client, format, c.Font(), color);
}

void TControlWidget::DrawList(const TPaintRect& client, bool focused) {
  const auto& list = static_cast<const TListBoxControl&>(*control_);
  FillRect(client, ResolveColor(BackgroundColor(list)));
  const TPaintRect model = list.RowsArea();
  const TPaintRect rows{client.Left + model.Left, client.Top + model.Top, client.Left + model.Right,
                        client.Top + model.Bottom};
  const int lineHeight = MeasureText(list.Font(), "X").Height;
  const std::int32_t end = std::min(list.TopIndex() + list.VisibleRows(), list.ItemCount());
  int top = rows.Top;
  // Whole rows only: the scroll bar reaches every item, so none is shown cut off.
  for (std::int32_t i = list.TopIndex(); i < end; ++i) {
    const TPaintRect line{rows.Left, top, rows.Right, top + lineHeight};
    Fl_Color text = ResolveColor(TextColor(list));
    if (i == list.ItemIndex()) {
      FillRect(line, ResolveColor(SystemColor(ColorHighlight)));
      text = ResolveColor(SystemColor(ColorHighlightText));
      // Black dots on the selection in the classic look; in high contrast the selection is
      // white, and the dots take its text's black.
      if (focused) {
        DrawFocusRect(line, HighContrast() ? text : ResolveColor(SystemColor(ColorWindowText)));
      }
    }
    DrawText(list.Item(i).view(), {line.Left + 2, line.Top, line.Right, line.Bottom},
             DrawLeft | DrawSingleLine | DrawNoPrefix | DrawExpandTabs, list.Font(), text);
    top += lineHeight;
  }
  if (list.ScrollBarShown()) DrawScrollBar(client);
}

// The classic vertical scroll bar: raised arrow buttons at the ends, the track in the scroll
// bar colour, the thumb a raised button on it.
void TControlWidget::DrawScrollBar(const TPaintRect& client) {
  const auto& list = static_cast<const TListBoxControl&>(*control_);
  const TListBoxControl::TScrollBar bar = list.ScrollBarParts();
  const auto onWindow = [&client](const TPaintRect& r) {
    return TPaintRect{client.Left + r.Left, client.Top + r.Top, client.Left + r.Right,
                      client.Top + r.Bottom};
  };
  const bool enabled = list.Enabled();
  // Windows dithers the track from the scroll bar colour and white: the mean of the two.
  FillRect(onWindow(bar.Track),
           fl_color_average(ResolveColor(SystemColor(ColorScrollBar)),
                            ResolveColor(SystemColor(ColorButtonHighlight)), 0.5f));
  const TControlFont none;
  DrawPushButton(onWindow(bar.Thumb), "", none, false, false, enabled);
  const Fl_Color arrow = ResolveColor(SystemColor(enabled ? ColorButtonText : ColorGrayText));
  for (const bool up : {true, false}) {
    const TPaintRect button = onWindow(up ? bar.Up : bar.Down);
    DrawPushButton(button, "", none, false, false, enabled);
    // A solid triangle pointing out of the bar, a third of the button high.
    const TPaintRect px = Scale().Px(button);
    const int cx = (px.Left + px.Right) / 2;
    const int cy = (px.Top + px.Bottom) / 2;
    const int half = std::max((px.Right - px.Left) / 4, 2);
    const int rise = std::max(half / 2, 1);
    fl_color(arrow);
    if (up) {
      fl_polygon(cx - half, cy + rise, cx + half, cy + rise, cx, cy - rise);
    } else {
      fl_polygon(cx - half, cy - rise, cx + half, cy - rise, cx, cy + rise);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The entry field

namespace {

// Frame box types for the entry field, one per frame its styles can give it.
constexpr Fl_Boxtype kFrameBoxes = FL_FREE_BOXTYPE;

// FLTK hands the box its widget's rectangle on the screen; the model's is drawn.
template <int Border, int Edge>
void DrawFrameBox(int x, int y, int w, int h, Fl_Color color) {
  TPaintRect r = Scale().Model(TPaintRect{x, y, x + w, y + h});
  if (Border) {
    const Fl_Color frame = ResolveColor(SystemColor(ColorWindowFrame));
    FrameRect(r, frame, frame);
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
  if (Edge) {
    FrameRect(r, ResolveColor(SystemColor(ColorButtonShadow)),
              ResolveColor(SystemColor(ColorButtonHighlight)));
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    FrameRect(r, ResolveColor(SystemColor(21)), ResolveColor(SystemColor(22)));
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
  FillRect(r, color);
}

}  // namespace

void RegisterFrameBoxes() {
  // The text area lies inside the frame, which is as wide as the scale makes it.
  const auto box = [](int index, Fl_Box_Draw_F* draw, int frame) {
    const int d = Scale().Px(frame);
    Fl::set_boxtype(static_cast<Fl_Boxtype>(kFrameBoxes + index), draw, d, d, 2 * d, 2 * d);
  };
  box(0, DrawFrameBox<0, 0>, 0);
  box(1, DrawFrameBox<1, 0>, 1);
  box(2, DrawFrameBox<0, 1>, 2);
  box(3, DrawFrameBox<1, 1>, 3);
}

Fl_Boxtype FrameBox(const TControl& control) {
  const int index =
      ((control.Style() & StyleBorder) ? 1 : 0) + ((control.ExStyle() & ExStyleClientEdge) ? 2 : 0);
  return static_cast<Fl_Boxtype>(kFrameBoxes + index);
}

void TEditWidget::draw() {
  TakeFont();
  Fl_Input::draw();
}

void TEditWidget::TakeFont() {
  if (!fontStale_) return;
  fontStale_ = false;
  const TFace face = ResolveFont(control_->Font());
  textfont(face.Face);
  textsize(face.Size);
}

}  // namespace juv::fltk

namespace juv {

void TFltkPlatform::SetHighContrast(bool on) {
  TPlatform::SetHighContrast(on);
  fltk::SetHighContrast(on);
  // What took its colours when it was made: the tooltips, the entry fields and the forms.
  Fl_Tooltip::color(fltk::ResolveColor(SystemColor(24)));
  Fl_Tooltip::textcolor(fltk::ResolveColor(SystemColor(23)));
  for (TControl* control : Controls()) ApplySetting(control, TSetting::Color);
}

}  // namespace juv
