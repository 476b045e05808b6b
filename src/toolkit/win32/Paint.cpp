// Drawing: the keys (owner-drawn buttons), the bevelled panels through the panel paint plan, and
// the colours the system's controls ask their parent for.

#include "toolkit/PanelPaint.h"
#include "toolkit/win32/Internal.h"

namespace juv {

using namespace win32;

namespace {

COLORREF Resolve(TColor color) {
  return IsSystemColor(color) ? GetSysColor(static_cast<int>(color & 0xFF)) : (color & 0xFFFFFF);
}

void DrawKey(const DRAWITEMSTRUCT& item, TNative& key) {
  TControl& model = key.Model();
  RECT r = item.rcItem;
  UINT state = DFCS_BUTTONPUSH;
  if (item.itemState & ODS_SELECTED) state |= DFCS_PUSHED;
  if (item.itemState & ODS_DISABLED) state |= DFCS_INACTIVE;
  DrawFrameControl(item.hDC, &r, DFC_BUTTON, state);
  RECT text = r;
  if (item.itemState & ODS_SELECTED) OffsetRect(&text, 1, 1);
  HGDIOBJ old = SelectObject(item.hDC, key.Font());
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT)
                                                         : Resolve(model.Font().Color));
  const std::wstring caption = Wide(model.Text().view());
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(item.hDC, old);
  if (item.itemState & ODS_FOCUS) {
    InflateRect(&r, -3, -3);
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
      SetTextColor(dc, Resolve(model.Font().Color));
      TColor background = model.Color();
      if (model.Transparent()) {
        // Drawn over its parent: the parent's colour shows through.
        SetBkMode(dc, TRANSPARENT);
        background = Model().Color();
      } else {
        SetBkColor(dc, Resolve(background));
      }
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
  HDC dc = BeginPaint(hwnd, &ps);
  const auto& panel = static_cast<const TPanelControl&>(native.Model());
  TWin32Platform& platform = native.Platform();
  const auto line = [&](int left, int top, int right, int bottom, TColor color) {
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, reinterpret_cast<HBRUSH>(platform.Brush(color)));
  };
  for (const TPaintStep& step : PaintPanel(panel)) {
    const TPaintRect& r = step.Rect;
    switch (step.Kind) {
      case TPaintStep::TKind::Frame:
        if (r.Right <= r.Left || r.Bottom <= r.Top) break;
        // Top and left edges, then right and bottom, as a three-dimensional frame draws them.
        line(r.Left, r.Top, r.Right - 1, r.Top + 1, step.TopLeft);
        line(r.Left, r.Top, r.Left + 1, r.Bottom, step.TopLeft);
        line(r.Right - 1, r.Top, r.Right, r.Bottom, step.BottomRight);
        line(r.Left + 1, r.Bottom - 1, r.Right, r.Bottom, step.BottomRight);
        break;
      case TPaintStep::TKind::Fill:
        line(r.Left, r.Top, r.Right, r.Bottom, step.Color);
        break;
      case TPaintStep::TKind::Text: {
        RECT box{r.Left, r.Top, r.Right, r.Bottom};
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
