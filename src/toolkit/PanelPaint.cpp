/*
 * Measures the frames that window styles give, and turns a panel's look into an ordered list of
 * drawing steps. PaintPanel starts from the client rectangle and passes it through each ring of
 * bevel and border; every ring takes the current rectangle, then narrows it by a pixel on each
 * side. The fill and text get what is left, so the order of the steps decides the geometry.
 */
#include "toolkit/PanelPaint.h"

#include "toolkit/Palette.h"

namespace juv {

namespace {

void Shrink(TPaintRect& r) {
  ++r.Left;
  ++r.Top;
  --r.Right;
  --r.Bottom;
}

// Leaves `r` just inside the bevel for the next step. Kind 1 is lowered and any other value
// raised, so callers skip 0 themselves. Width 2 on (0, 0, 100, 40) leaves (2, 2, 98, 38).
void Bevel(std::vector<TPaintStep>& steps, TPaintRect& r, std::uint8_t kind, std::int32_t width) {
  const TColor shadow = SystemColor(ColorButtonShadow);
  const TColor highlight = SystemColor(ColorButtonHighlight);
  const bool lowered = kind == 1;
  for (std::int32_t i = 0; i < width; ++i) {
    TPaintStep step;
    step.Kind = TPaintStep::TKind::Frame;
    step.Rect = r;
    step.TopLeft = lowered ? shadow : highlight;
    step.BottomRight = lowered ? highlight : shadow;
    steps.push_back(step);
    Shrink(r);
  }
}

}  // namespace

std::int32_t FrameWidth(const TControl& control) {
  std::int32_t frame = 0;
  if (control.Style() & StyleBorder) frame += 1;
  if (control.ExStyle() & ExStyleClientEdge) frame += 2;
  return frame;
}

TPaintRect ClientRect(const TControl& control) {
  const std::int32_t frame = FrameWidth(control);
  return TPaintRect{0, 0, control.Width() - 2 * frame, control.Height() - 2 * frame};
}

TPaintRect RectOnForm(const TControl& control) {
  std::int32_t left = 0, top = 0;
  // Positions count from the parent's client area, so each parent short of the form adds its frame
  // too: a control at left 10 in a client-edged panel at left 20 stands at 10 + 2 + 20 = 32.
  for (const TControl* c = &control; c && c->Kind() != TControlKind::Form; c = c->Parent()) {
    left += c->Left();
    top += c->Top();
    const TControl* parent = c->Parent();
    if (parent && parent->Kind() != TControlKind::Form) {
      left += FrameWidth(*parent);
      top += FrameWidth(*parent);
    }
  }
  return {left, top, left + control.Width(), top + control.Height()};
}

TNonClient TopLevelFrame(std::uint32_t style, std::uint32_t exStyle) {
  TNonClient nc;
  // The caption style is made of several bits, border among them, so all must be set; a border
  // alone gives no caption.
  const bool caption = (style & StyleCaption) == StyleCaption;
  if (style & StyleThickFrame) {
    nc.Frame = 4;
  } else if (caption || (style & StyleDlgFrame) || (exStyle & ExStyleDlgModalFrame)) {
    nc.Frame = 3;
  } else if (style & StyleBorder) {
    nc.Frame = 1;
  }
  if (exStyle & ExStyleClientEdge) nc.Frame += 2;
  if (caption) nc.Caption = (exStyle & ExStyleToolWindow) ? 16 : 19;
  return nc;
}

std::vector<TPaintStep> PaintPanel(const TPanelControl& panel) {
  std::vector<TPaintStep> steps;
  const TBevel& bevel = panel.Bevel();
  TPaintRect r = ClientRect(panel);
  if (bevel.Outer != 0) Bevel(steps, r, bevel.Outer, bevel.Width);
  // These rings are painted even on a transparent panel, which only goes without the fill.
  for (std::int32_t i = 0; i < bevel.BorderWidth; ++i) {
    TPaintStep step;
    step.Kind = TPaintStep::TKind::Frame;
    step.Rect = r;
    step.TopLeft = step.BottomRight = BackgroundColor(panel);
    steps.push_back(step);
    Shrink(r);
  }
  if (bevel.Inner != 0) Bevel(steps, r, bevel.Inner, bevel.Width);
  if (!panel.Transparent()) {
    TPaintStep fill;
    fill.Kind = TPaintStep::TKind::Fill;
    fill.Rect = r;
    fill.Color = BackgroundColor(panel);
    steps.push_back(fill);
  }
  TPaintStep text;
  text.Kind = TPaintStep::TKind::Text;
  text.Rect = r;
  text.Color = TextColor(panel);
  text.Text = panel.Text();
  text.Format = DrawSingleLine | DrawExpandTabs;
  switch (panel.TextAlign()) {
    case 1:
      text.Format |= DrawRight;
      break;
    case 2:
      text.Format |= DrawCenter;
      break;
    default:
      text.Format |= DrawLeft;
      break;
  }
  // Other values add no flag, which leaves the text at the top.
  if (panel.VerticalAlign() == 1) {
    text.Format |= DrawVCenter;
  } else if (panel.VerticalAlign() == 2) {
    text.Format |= DrawBottom;
  }
  steps.push_back(text);
  return steps;
}

}  // namespace juv
