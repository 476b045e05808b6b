// Drawing: the keys (owner-drawn buttons), the bevelled panels through the panel paint plan, and
// the colours the system's controls ask their parent for.

#include "toolkit/Palette.h"
#include "toolkit/PanelPaint.h"
#include "toolkit/win32/Internal.h"

namespace juv {

using namespace win32;

namespace {

// Answers the drawing requests that reach a parent window. ChildDrawing sets a child's text colour
// and background and returns the brush to paint with, or hands an owner-drawn button to DrawKey.
// PaintPanelWindow carries out the steps of PaintPanel in their order, so later steps lie over
// earlier ones. The colours of the model pass through Resolve or the platform's Brush, which both
// read a system colour's index from the low byte and take the low 24 bits of other colours.
COLORREF Resolve(TColor color) {
  return IsSystemColor(color) ? GetSysColor(static_cast<int>(color & 0xFF)) : (color & 0xFFFFFF);
}

void DrawKey(const DRAWITEMSTRUCT& item, TNative& key) {
  TControl& model = key.Model();
  const TScale& scale = key.Platform().Scale();
  RECT r = item.rcItem;
  UINT state = DFCS_BUTTONPUSH;
  if (item.itemState & ODS_SELECTED) state |= DFCS_PUSHED;
  if (item.itemState & ODS_DISABLED) state |= DFCS_INACTIVE;
  DrawFrameControl(item.hDC, &r, DFC_BUTTON, state);
  RECT text = r;
  // The caption of a pressed key moves one model pixel right and down with the face; the frame and
  // the focus rectangle keep their place.
  if (item.itemState & ODS_SELECTED) OffsetRect(&text, scale.Px(1), scale.Px(1));
  HGDIOBJ old = SelectObject(item.hDC, key.Font());
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT)
                                                         : Resolve(TextColor(model)));
  const std::wstring caption = Wide(model.Text().view());
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // The device context is the system's, and our font must not stay selected in it.
  SelectObject(item.hDC, old);
  if (item.itemState & ODS_FOCUS) {
    InflateRect(&r, -scale.Px(3), -scale.Px(3));
    DrawFocusRect(item.hDC, &r);
  }
}

}  // namespace

namespace win32 {

bool TNative::ChildDrawing(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (msg) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: {
      TNative* child = Of(reinterpret_cast<HWND>(lParam));
      if (!child) return false;
      const TControl& model = child->Model();
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, Resolve(TextColor(model)));
      TColor background = BackgroundColor(model);
      if (model.Transparent()) {
        // Drawn over its parent: the parent's colour shows through.
        SetBkMode(dc, TRANSPARENT);
        // Model() is the parent here, since the request arrives at the parent's window; the
        // child's own model is `model`.
        background = BackgroundColor(Model());
      } else {
        SetBkColor(dc, Resolve(background));
      }
      // The system fills the control's background with this brush. It stays in the platform's
      // cache, so nobody deletes it after the message.
      result = static_cast<LRESULT>(Platform().Brush(background));
      return true;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      TNative* child = Of(item->hwndItem);
      if (!child || item->CtlType != ODT_BUTTON) return false;
      DrawKey(*item, *child);
      result = TRUE;
      return true;
    }
    default:
      return false;
  }
}

void PaintPanelWindow(HWND hwnd, TNative& native) {
  PAINTSTRUCT ps;
  // BeginPaint also marks the window as painted; without it, WM_PAINT would keep coming.
  HDC dc = BeginPaint(hwnd, &ps);
  const auto& panel = static_cast<const TPanelControl&>(native.Model());
  TWin32Platform& platform = native.Platform();
  const auto line = [&](int left, int top, int right, int bottom, TColor color) {
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, reinterpret_cast<HBRUSH>(platform.Brush(color)));
  };
  // A rectangle of the plan on the screen: its edges scaled where they lie on the form, so that
  // they meet the keys inside the panel.
  const TScale& scale = platform.Scale();
  // Example at a scale of 1.5: with the client area at 10, a step from 4 to 24 lies at 14 to 34 on
  // the form, which is 21 to 51 scaled; less the scaled origin of 15, that is 6 to 36 in the
  // window.
  const TPaintRect client = ClientOnForm(panel);
  const auto px = [&](const TPaintRect& r) {
    const TPaintRect s = scale.Px(
        {client.Left + r.Left, client.Top + r.Top, client.Left + r.Right, client.Top + r.Bottom});
    const std::int32_t x = scale.Px(client.Left), y = scale.Px(client.Top);
    return TPaintRect{s.Left - x, s.Top - y, s.Right - x, s.Bottom - y};
  };
  for (const TPaintStep& step : PaintPanel(panel)) {
    const TPaintRect& r = step.Rect;
    switch (step.Kind) {
      case TPaintStep::TKind::Frame: {
        if (r.Right <= r.Left || r.Bottom <= r.Top) break;
        // Top and left edges, then right and bottom, as a three-dimensional frame draws them:
        // the bands between the rectangle and the one a model pixel inside it.
        const TPaintRect o = px(r);
        const TPaintRect i = px({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
        // FillRect leaves out the right and bottom edges, so the bands meet exactly. At a scale of
        // 2, a 10 by 10 frame at the origin gives o as 0 to 20 and i as 2 to 18. The top right
        // corner takes the BottomRight colour and the bottom left corner the TopLeft colour.
        line(o.Left, o.Top, i.Right, i.Top, step.TopLeft);
        line(o.Left, o.Top, i.Left, o.Bottom, step.TopLeft);
        line(i.Right, o.Top, o.Right, o.Bottom, step.BottomRight);
        line(i.Left, i.Bottom, o.Right, o.Bottom, step.BottomRight);
        break;
      }
      case TPaintStep::TKind::Fill: {
        const TPaintRect s = px(r);
        line(s.Left, s.Top, s.Right, s.Bottom, step.Color);
        break;
      }
      case TPaintStep::TKind::Text: {
        const TPaintRect s = px(r);
        RECT box{s.Left, s.Top, s.Right, s.Bottom};
        HGDIOBJ old = SelectObject(dc, native.Font());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, Resolve(step.Color));
        const std::wstring text = Wide(step.Text.view());
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, step.Format);
        SelectObject(dc, old);
        break;
      }
    }
  }
  EndPaint(hwnd, &ps);
}

}  // namespace win32
}  // namespace juv
