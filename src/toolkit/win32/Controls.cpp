// Making the windows of the controls and applying the controls' settings to them.

#include <cwchar>
#include <utility>

#include "toolkit/PanelPaint.h"
#include "toolkit/PastedText.h"
#include "toolkit/win32/Internal.h"

namespace juv {

using namespace win32;

namespace {

// The font at the scale; a height of 0, the system's default, is the system's to scale.
HFONT MakeFont(const TControlFont& font, const TScale& scale) {
  const std::wstring face = Wide(font.Name.view());
  // A negative height is a character height and a positive one a cell height, so the sign must
  // survive. Px gets the magnitude in both cases, which makes -13 and 13 scale to the same size
  // with opposite signs.
  const int height = font.Height < 0 ? -scale.Px(-font.Height) : scale.Px(font.Height);
  return CreateFontW(height, 0, 0, 0, font.Weight, (font.Style & FontItalic) != 0,
                     (font.Style & FontUnderline) != 0, (font.Style & FontStrikeOut) != 0,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// While the backend itself changes a window, the notifications that change raises are its own
// echo and must not reach the model a second time.
class TApplying {
 public:
  // The guard counts instead of setting a flag because these scopes can nest: if one Apply leads
  // to another on the same control, the depth goes 0, 1, 2 and back to 1, and the outer change
  // still counts as the backend's own. The counter is held by reference and must outlive the
  // guard.
  explicit TApplying(int& depth) : depth_(depth) { ++depth_; }
  ~TApplying() { --depth_; }
  // A copied guard would lower the counter twice for one raise, leaving it below zero.
  TApplying(const TApplying&) = delete;
  TApplying& operator=(const TApplying&) = delete;

 private:
  int& depth_;
};

// Joins a model class and the native half in one object. The model calls the protected overrides,
// which pass on to TNative, and TNative reaches the model's values through Model(). No virtual
// call made while Base is being constructed can land here, so no window can come from Base's
// constructor by way of CreateWindowHandle.
template <class Base>
class TWin32 final : public Base, public TNative {
 public:
  template <class... Args>
  explicit TWin32(TWin32Platform& platform, Args&&... args)
      : Base(platform, std::forward<Args>(args)...), TNative(platform) {}
  // Destroy has to run in this body: Model() still leads to a whole model here, while in the
  // destructors of the bases this class's override is already gone.
  ~TWin32() override { Destroy(); }

  TControl& Model() override { return *this; }
  TSize MeasureText(std::string_view text) const override { return Measure(text); }

 protected:
  // The qualified name matters: this function overrides the model's Apply, and a plain
  // Apply(setting) would call itself without end.
  void Apply(TSetting setting) override { TNative::Apply(setting); }
  // The model knows the window only as an opaque TWindowHandle; code that needs the HWND back,
  // such as the parent lookup in Create, reverses this cast.
  TWindowHandle CreateWindowHandle() override {
    return reinterpret_cast<TWindowHandle>(TNative::Create());
  }
  void WindowCreated() override {
    Base::WindowCreated();
    // A tooltip made before the window existed is attached now.
    if (TTooltip* tooltip = Base::Tooltip()) tooltip->SetText(tooltip->Text());
  }
};

// Keeps no window handle of its own: the tip's handle lives in the control's TNative, from where
// it is fetched for each use. The destructor clears it after destroying the tip, so that nobody
// destroys the same window again.
class TWin32Tooltip final : public TTooltip {
 public:
  explicit TWin32Tooltip(TControl* control) : TTooltip(control) {}
  ~TWin32Tooltip() override {
    if (TNative* native = Native()) {
      if (native->TipWindow()) DestroyWindow(native->TipWindow());
      native->SetTipWindow(nullptr);
    }
  }

 protected:
  // Sets the text, creating the tooltip window the first time the control's window exists.
  void Apply() override {
    // Without a window there is nothing to attach to, so the text just stays in the model until
    // TWin32::WindowCreated sets it again and this runs a second time.
    TNative* native = Native();
    if (!native) return;
    // The string is not const because lpszText is a pointer to writable text, and it has to live
    // until the message below has been sent.
    std::wstring text = Wide(Text().view());
    TOOLINFOW tool{};
    // The V2 size leaves out the structure's last field. Older common controls refuse a structure
    // larger than the one they know, and the tool would then silently not be added.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // The pair of hwnd and uId identifies the tool, and this flag says that uId is a window
    // handle. Adding and updating must use the same pair, or the update finds no tool. Without
    // TTF_SUBCLASS the tip sees only the mouse messages that are relayed to it.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = GetParent(native->Window());
    tool.uId = reinterpret_cast<UINT_PTR>(native->Window());
    tool.lpszText = text.data();
    if (!native->TipWindow()) {
      // The tip is owned by the top-level window, which keeps it above the form. TTS_NOPREFIX
      // keeps an ampersand in the text from being taken as a shortcut mark, and TTS_ALWAYSTIP
      // shows the tip even while the form is inactive.
      HWND tip = CreateWindowExW(
          WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
          GetAncestor(native->Window(), GA_ROOT), nullptr, GetModuleHandleW(nullptr), nullptr);
      native->SetTipWindow(tip);
      SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
      SendMessageW(native->TipWindow(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
  }

 private:
  TNative* Native() const {
    TControl* control = Control();
    if (!control || !control->HandleAllocated()) return nullptr;
    return TNative::Of(reinterpret_cast<HWND>(control->Handle()));
  }
};

// Puts the clipboard's text, as the model's TakePaste makes it, in place of the edit's selection
// (nothing, for a text of several lines); false when the edit takes no paste or the clipboard
// holds no text, which the edit's own paste then ignores as well.
bool PasteNormalised(HWND edit) {
  if ((GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY) != 0) return false;
  // The format is asked for first, so that the clipboard is not opened for nothing. Once it is
  // open, every path below must reach CloseClipboard, or other programs stay locked out of it.
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(edit)) return false;
  std::string pasted;
  // The handle still belongs to the clipboard: it is locked and copied but not freed, and the copy
  // must be finished before the clipboard is closed. If the data or the lock cannot be had, the
  // pasted text stays empty.
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The text ends at its zero, which a foreign program may have left out.
      const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
      // The block's size bounds the search for the zero. A block of 12 bytes has room for 6
      // characters: holding "1+2" and a zero it gives 3, and with no zero at all it gives 6
      // instead of reading past the end.
      pasted = Utf8(wide, static_cast<int>(wcsnlen(wide, room)));
      GlobalUnlock(data);
    }
  }
  // Closed before the model and the edit are called, so that whatever they do in answer does not
  // hold the clipboard.
  CloseClipboard();
  TNative* native = TNative::Of(edit);
  // An edit without an edit model behind it still gets its text normalised, only without the
  // model's say in whether to take it.
  auto* model = native ? dynamic_cast<TEditControl*>(&native->Model()) : nullptr;
  const std::optional<std::string> taken =
      model ? model->TakePaste(pasted) : std::optional<std::string>(NormalisedPaste(pasted));
  // True here means handled: with false, EditProc would pass WM_PASTE on and the edit would insert
  // the raw text after all.
  if (!taken) return true;  // refused: the field keeps its text
  const std::wstring text = Wide(*taken);
  // Replacing the selection with an empty string would delete it, so an empty result sends
  // nothing.
  if (!text.empty()) {
    // TRUE lets the user undo the paste. No TApplying is held here, unlike in TNative::Apply,
    // because this change comes from the user and the model has to hear of it.
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  }
  return true;
}

// The entry field's procedure: a paste, however the user asks for it (Ctrl+V, Shift+Insert, the
// context menu), reaches the edit as WM_PASTE; everything else goes the way of every subclassed
// control. Some edit controls (Wine's) paste on Shift+Insert without a WM_PASTE, so the key is
// made one here.
LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Once g_destroying is set, the paste handling, which looks up the model, is skipped.
  if (!g_destroying) {
    if (msg == WM_PASTE && PasteNormalised(hwnd)) return 0;
    // GetKeyState is negative while a key is down. Ctrl and Alt must be up, so that other
    // combinations with Insert reach the edit unchanged.
    if (msg == WM_KEYDOWN && wParam == VK_INSERT && GetKeyState(VK_SHIFT) < 0 &&
        GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
      // The message is sent to the window instead of calling PasteNormalised, so that the key
      // takes the same path as any paste, the fallback to the edit's own included. Returning 0
      // then keeps the edit from pasting a second time on the key.
      SendMessageW(hwnd, WM_PASTE, 0, 0);
      return 0;
    }
  }
  return SubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creating and changing windows

namespace win32 {

// Gives a control's client area in unscaled model pixels, measured from the client corner of its
// form. Take a panel at Left 20 with frame 2 on a form, and in it a control at Left 10, Width 50,
// frame 1: the panel's client starts at 22, the control's at 22 + 10 + 1 = 33, and its right edge
// is 33 + 50 - 2 = 81.
TPaintRect ClientOnForm(const TControl& control) {
  if (control.Kind() == TControlKind::Form || control.Kind() == TControlKind::Applet) {
    const TNonClient nc = TopLevelFrame(control.Style(), control.ExStyle());
    // The recursion ends here, since a top-level window is its own origin. With a frame of 3 and a
    // caption of 19, a form of 300 by 200 has a client area of 294 by 175.
    return {0, 0, control.Width() - 2 * nc.Frame, control.Height() - 2 * nc.Frame - nc.Caption};
  }
  const std::int32_t frame = FrameWidth(control);
  std::int32_t x = control.Left() + frame;
  std::int32_t y = control.Top() + frame;
  if (const TControl* parent = control.Parent()) {
    const TPaintRect origin = ClientOnForm(*parent);
    x += origin.Left;
    y += origin.Top;
  }
  return {x, y, x + control.Width() - 2 * frame, y + control.Height() - 2 * frame};
}

// Gives the window rectangle in the units CreateWindowExW and SetWindowPos take: screen pixels for
// a form, pixels from the parent's client corner for a control. Create and Apply both use it, so a
// window is placed by the same rule when made and when moved.
RECT TNative::Bounds() {
  const TControl& model = Model();
  const TScale& scale = platform_.Scale();
  switch (model.Kind()) {
    case TControlKind::Applet:
      return {0, 0, 0, 0};
    case TControlKind::Form: {
      RECT r{model.Left(), model.Top(), model.Left() + model.Width(), model.Top() + model.Height()};
      if (scale.IsOne()) return r;
      // The system's caption and frame around the client area the scale gives; the window
      // grows where it stands.
      const TPaintRect client = scale.Px(ClientOnForm(model));
      // AdjustWindowRectEx grows the rectangle outwards, so its left and top become negative and
      // the size is the difference of the edges. A client of 400 by 300 with borders of 8 and a
      // caption of 23 becomes -8, -31, 408, 308, that is 416 by 339.
      RECT outer{0, 0, client.Right, client.Bottom};
      AdjustWindowRectEx(&outer, NativeStyle() & ~static_cast<std::uint32_t>(WS_CHILD), FALSE,
                         model.ExStyle());
      r.right = r.left + outer.right - outer.left;
      r.bottom = r.top + outer.bottom - outer.top;
      return r;
    }
    default: {
      // The client area scaled; the frame the system draws at its own width lies around it.
      const std::int32_t frame = FrameWidth(model);
      const TPaintRect client = scale.Px(ClientOnForm(model));
      TPaintRect origin;
      // Edges are scaled from their place on the form and the parent's scaled origin is subtracted
      // afterwards, so controls that share an edge in the model share it on the screen too. With
      // the client from 33 to 81, a frame of 1, a parent origin of 22 and scale 2, the left is 66
      // - 1 - 44 = 21 and the right 162 + 1 - 44 = 119.
      if (const TControl* parent = model.Parent()) origin = scale.Px(ClientOnForm(*parent));
      return {client.Left - frame - origin.Left, client.Top - frame - origin.Top,
              client.Right + frame - origin.Left, client.Bottom + frame - origin.Top};
    }
  }
}

// Turns a point in window pixels, packed as in a mouse message, into the model's client pixels. It
// goes through the form's coordinates because Bounds scales there: at scale 2 with a client origin
// of 33, pixel 10 is 66 + 10 = 76 on the form, 38 in the model, and 38 - 33 = 5 in the control.
LPARAM TNative::ModelPoint(LPARAM point) {
  const TScale& scale = platform_.Scale();
  if (scale.IsOne()) return point;
  const TPaintRect client = ClientOnForm(Model());
  const auto model = [&](std::int16_t at, std::int32_t origin) {
    return static_cast<WORD>(scale.Model(scale.Px(origin) + at) - origin);
  };
  // The halves are read as signed, since a captured mouse can be left of or above the window. The
  // result is packed the same way and must be unpacked as signed too.
  return MAKELPARAM(model(static_cast<std::int16_t>(LOWORD(point)), client.Left),
                    model(static_cast<std::int16_t>(HIWORD(point)), client.Top));
}

std::uint32_t TNative::NativeStyle() {
  TControl& model = Model();
  std::uint32_t style = model.Style() & ~static_cast<std::uint32_t>(WS_VISIBLE);
  // Visibility is taken from the live window, not from the model, so that ApplyFrame neither shows
  // nor hides anything. Before the window exists the bit is off, and Create adds it where it is
  // wanted.
  if (hwnd_ && (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE)) style |= WS_VISIBLE;
  switch (model.Kind()) {
    // The button type is a number in the low bits, not a set of flags, so the old type has to be
    // cleared before the new one is put in.
    case TControlKind::Button:
      // Drawn by the form or panel, so that the key's font colour shows.
      style = (style & ~static_cast<std::uint32_t>(BS_TYPEMASK)) | BS_OWNERDRAW;
      break;
    case TControlKind::ListBox:
      // The model keeps the order; the window shows the items as the model has them.
      style &= ~static_cast<std::uint32_t>(LBS_SORT);
      break;
    default:
      break;
  }
  return style;
}

HWND TNative::Create() {
  TControl& model = Model();
  // Held until the end of Create, because the window may already notify while its first text,
  // check mark and items are set.
  TApplying applying(applying_);
  const wchar_t* windowClass = nullptr;
  HWND parent = nullptr;
  std::uint32_t style = NativeStyle();
  std::uint32_t exStyle = model.ExStyle();
  switch (model.Kind()) {
    case TControlKind::Applet:
      // A stand-in that is never shown: it holds the caption and icon and ends the loop.
      windowClass = kAppletClass;
      style = WS_POPUP;
      break;
    case TControlKind::Form:
      windowClass = kFormClass;
      style &= ~static_cast<std::uint32_t>(WS_CHILD);
      break;
    case TControlKind::Panel:
      windowClass = kPanelClass;
      break;
    case TControlKind::Button:
    case TControlKind::RadioBox:
      windowClass = WC_BUTTONW;
      break;
    case TControlKind::Label:
      windowClass = WC_STATICW;
      break;
    case TControlKind::Edit:
      windowClass = WC_EDITW;
      break;
    case TControlKind::ListBox:
      windowClass = WC_LISTBOXW;
      break;
  }
  if (model.Kind() != TControlKind::Applet && model.Kind() != TControlKind::Form) {
    parent = model.Parent() ? reinterpret_cast<HWND>(model.Parent()->Handle()) : nullptr;
    // Only child controls are created visible; a form waits for TSetting::Show.
    if (model.Visible()) style |= WS_VISIBLE;
  }
  const std::wstring text = Wide(model.Text().view());
  const RECT r = Bounds();
  hwnd_ =
      CreateWindowExW(exStyle, windowClass, text.c_str(), style, r.left, r.top, r.right - r.left,
                      r.bottom - r.top, parent, nullptr, GetModuleHandleW(nullptr), this);
  // Messages sent during CreateWindowExW arrive before this property exists; for those, the
  // pointer given as the last argument travels in the creation data. Destroy removes the property
  // again.
  SetPropW(hwnd_, kNativeProp, this);
  // Only the system's classes get their procedure replaced. For the three others original_ is not
  // set here, and Destroy checks it before restoring. Comparing pointers is enough, as windowClass
  // was assigned from these same constants.
  if (windowClass != kAppletClass && windowClass != kFormClass && windowClass != kPanelClass) {
    const WNDPROC proc = model.Kind() == TControlKind::Edit ? &EditProc : &SubclassProc;
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  }
  RebuildFont();
  switch (model.Kind()) {
    case TControlKind::RadioBox:
      SendMessageW(hwnd_, BM_SETCHECK,
                   static_cast<const TRadioBoxControl&>(model).Checked() ? BST_CHECKED : 0, 0);
      break;
    case TControlKind::Edit:
      // An edit takes 32,767 characters unless told otherwise; the calculator takes a formula of
      // any length, and a cut one would quietly give another result.
      SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0);
      break;
    case TControlKind::ListBox:
      FillItems();
      SendMessageW(hwnd_, LB_SETHORIZONTALEXTENT,
                   static_cast<const TListBoxControl&>(model).HorizontalExtent(), 0);
      break;
    case TControlKind::Applet:
    case TControlKind::Form: {
      const TIconHandle icon = model.Kind() == TControlKind::Form
                                   ? static_cast<const TFormWindow&>(model).Icon()
                                   : static_cast<const TAppletWindow&>(model).Icon();
      if (icon) {
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, static_cast<LPARAM>(icon));
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, static_cast<LPARAM>(icon));
      }
      break;
    }
    default:
      break;
  }
  AnnotateAll();
  return hwnd_;
}

// The window uses the font handle without owning it, so the new font is set before the old one is
// deleted; the other way round, the control would for a moment hold a dead handle.
void TNative::RebuildFont() {
  if (!hwnd_ || Model().Kind() == TControlKind::Applet) return;
  HFONT old = font_;
  font_ = MakeFont(Model().Font(), platform_.Scale());
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  if (old) DeleteObject(old);
}

void TNative::ApplyFrame() {
  SetWindowLongW(hwnd_, GWL_STYLE, static_cast<LONG>(NativeStyle()));
  SetWindowLongW(hwnd_, GWL_EXSTYLE, static_cast<LONG>(Model().ExStyle()));
  // Windows keeps the old frame measurements after a style change until SWP_FRAMECHANGED makes it
  // work them out again. The other flags leave place, size, order and activation alone.
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

// Refills the whole list from the model. The reset also drops the selection, which is why it is
// set again at the end; an index of -1 clears it. Both callers hold a TApplying meanwhile.
void TNative::FillItems() {
  const auto& list = static_cast<const TListBoxControl&>(Model());
  SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
  for (const SharedString& item : list.Items()) {
    const std::wstring wide = Wide(item.view());
    SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }
  SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(list.ItemIndex()), 0);
}

void TNative::Apply(TSetting setting) {
  // A setting made before the window exists can be dropped here, as Create takes text, font,
  // bounds and styles from the model.
  if (!hwnd_) return;
  TControl& model = Model();
  TApplying applying(applying_);
  const TControlKind kind = model.Kind();
  switch (setting) {
    case TSetting::Text:
    case TSetting::WindowText: {
      const std::wstring text = Wide(model.Text().view());
      SetWindowTextW(hwnd_, text.c_str());
      // A panel's own class does not repaint when its text is set, unlike the system's controls.
      if (kind == TControlKind::Panel) InvalidateRect(hwnd_, nullptr, TRUE);
      Annotate(setting);
      break;
    }
    case TSetting::Left:
    case TSetting::Top:
    case TSetting::Width:
    case TSetting::Height:
      if (kind != TControlKind::Applet) {
        // A change to one side sends the whole rectangle, because scaling rounds the edges: moving
        // a control can alter its width in pixels by one.
        const RECT r = Bounds();
        SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
    case TSetting::ThinBorder:
    case TSetting::Style:
    case TSetting::ExStyle:
    case TSetting::TabStop:
      if (kind != TControlKind::Applet) ApplyFrame();
      break;
    case TSetting::TextAlign:
      // A label's alignment is part of its window style and needs the new style set; elsewhere a
      // repaint is enough.
      if (kind == TControlKind::Label) {
        ApplyFrame();
      } else {
        InvalidateRect(hwnd_, nullptr, TRUE);
      }
      break;
    case TSetting::Color:
    case TSetting::Transparent:
    case TSetting::FontColor:
    case TSetting::VerticalAlign:
    case TSetting::Invalidate:
      InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case TSetting::FontStyle:
    case TSetting::FontName:
    case TSetting::FontHeight:
      RebuildFont();
      InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case TSetting::Enabled:
      EnableWindow(hwnd_, model.Enabled() ? TRUE : FALSE);
      break;
    case TSetting::Visible:
      // A form appears through Show, once the message loop runs; the application window never.
      if (kind == TControlKind::Form) {
        if (!model.Visible()) ShowWindow(hwnd_, SW_HIDE);
      } else if (kind != TControlKind::Applet) {
        // SW_SHOWNA shows the control without activating it.
        ShowWindow(hwnd_, model.Visible() ? SW_SHOWNA : SW_HIDE);
      }
      break;
    case TSetting::Parent:
      if (model.Parent() && model.Parent()->HandleAllocated() && kind != TControlKind::Form) {
        SetParent(hwnd_, reinterpret_cast<HWND>(model.Parent()->Handle()));
      }
      break;
    case TSetting::Icon: {
      const TIconHandle icon = kind == TControlKind::Form
                                   ? static_cast<const TFormWindow&>(model).Icon()
                                   : static_cast<const TAppletWindow&>(model).Icon();
      // Unlike in Create, an icon of zero is sent as well, which takes the present icon away.
      SendMessageW(hwnd_, WM_SETICON, ICON_BIG, static_cast<LPARAM>(icon));
      SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, static_cast<LPARAM>(icon));
      break;
    }
    case TSetting::WindowState: {
      const std::uint8_t state = static_cast<const TFormWindow&>(model).WindowState();
      ShowWindow(hwnd_, state == 1 ? SW_MINIMIZE : state == 2 ? SW_MAXIMIZE : SW_RESTORE);
      break;
    }
    case TSetting::LayeredAlpha: {
      // Looked up at run time: older systems have no layered windows, and then it does nothing.
      using TSetLayered = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
      // A program with windows has user32 loaded already, so no library is loaded here and none
      // has to be released.
      HMODULE user32 = GetModuleHandleW(L"user32.dll");
      const auto set = user32 ? reinterpret_cast<TSetLayered>(reinterpret_cast<void*>(
                                    GetProcAddress(user32, "SetLayeredWindowAttributes")))
                              : nullptr;
      // The call works only on a window with the layered style. The colour argument of 0 has no
      // effect, since LWA_ALPHA alone is given.
      if (set && (model.ExStyle() & ExStyleLayered)) {
        set(hwnd_, 0, static_cast<const TFormWindow&>(model).LayeredAlpha(), LWA_ALPHA);
      }
      break;
    }
    case TSetting::Checked:
      SendMessageW(hwnd_, BM_SETCHECK,
                   static_cast<const TRadioBoxControl&>(model).Checked() ? BST_CHECKED : 0, 0);
      break;
    case TSetting::Items:
      FillItems();
      Annotate(setting);
      break;
    case TSetting::ItemIndex:
      SendMessageW(hwnd_, LB_SETCURSEL,
                   static_cast<WPARAM>(static_cast<const TListBoxControl&>(model).ItemIndex()), 0);
      Annotate(setting);
      break;
    case TSetting::TopIndex:
      SendMessageW(hwnd_, LB_SETTOPINDEX,
                   static_cast<WPARAM>(static_cast<const TListBoxControl&>(model).TopIndex()), 0);
      break;
    case TSetting::HorizontalExtent:
      SendMessageW(
          hwnd_, LB_SETHORIZONTALEXTENT,
          static_cast<WPARAM>(static_cast<const TListBoxControl&>(model).HorizontalExtent()), 0);
      break;
    case TSetting::Selection: {
      const auto& edit = static_cast<const TEditControl&>(model);
      // The message takes start and end, not start and length: a start of 3 and a length of 4
      // select from 3 to 7, and a length of 0 only places the caret.
      SendMessageW(hwnd_, EM_SETSEL, static_cast<WPARAM>(edit.SelStart()),
                   static_cast<LPARAM>(edit.SelStart() + edit.SelLength()));
      break;
    }
    case TSetting::Focus:
      if (GetFocus() != hwnd_) SetFocus(hwnd_);
      break;
    case TSetting::DragMove:
      SendMessageW(hwnd_, WM_SYSCOMMAND, SysCommandDragMove, 0);
      break;
    case TSetting::Show:
      ShowWindow(hwnd_, SW_SHOW);
      // Paints at once instead of waiting until the message queue is empty.
      UpdateWindow(hwnd_);
      break;
    case TSetting::Hide:
    case TSetting::Close:
      // Closing only hides the form; its window lives until Destroy.
      if (kind == TControlKind::Form) ShowWindow(hwnd_, SW_HIDE);
      break;
    case TSetting::AccessibleName:
    case TSetting::AccessibleDescription:
    case TSetting::Announcement:
      Annotate(setting);
      break;
    case TSetting::Align:
    case TSetting::TabOrder:
    case TSetting::Margin:
    case TSetting::Cursor:
    case TSetting::RoleName:
    case TSetting::AutoSize:
    case TSetting::TabNavigation:
      // The model keeps these; the windows need nothing (tab order and the cursor are read when
      // Tab is pressed and when the pointer moves).
      break;
  }
}

// The order matters: annotations and property go while the window is still there, and the font
// goes last, when no window uses it. Handles are cleared on the way, so a second call finds
// nothing to do.
void TNative::Destroy() {
  if (tooltip_) {
    DestroyWindow(tooltip_);
    tooltip_ = nullptr;
  }
  if (hwnd_) {
    ClearAnnotations();
    RemovePropW(hwnd_, kNativeProp);
    // With the system's procedure back in place, the messages DestroyWindow raises no longer pass
    // through the replaced one.
    if (original_) SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    // Destroying a parent window takes its child windows along, so this one may be gone already.
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
  }
  if (font_) {
    DeleteObject(font_);
    font_ = nullptr;
  }
}

TSize TNative::Measure(std::string_view text) const {
  // Before the window exists hwnd_ is null and GetDC gives the screen's context, so text can be
  // measured early.
  HDC dc = GetDC(hwnd_);
  // The model measures in its own pixels: with the font of scale 1.
  HFONT font = font_ && platform_.Scale().IsOne()
                   ? font_
                   : MakeFont(const_cast<TNative*>(this)->Model().Font(), TScale());
  HGDIOBJ old = SelectObject(dc, font);
  const std::wstring wide = Wide(text);
  SIZE size{0, 0};
  // An empty text has no extent, yet a line of it still has a height, so that is taken from the
  // font, with a width of 0.
  if (wide.empty()) {
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
  } else {
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  }
  // The old font has to be selected back first, as a font still selected into a context must not
  // be deleted.
  SelectObject(dc, old);
  // Only the font made for this measurement is deleted; at scale 1 it is font_ itself, which the
  // window still uses.
  if (font != font_) DeleteObject(font);
  ReleaseDC(hwnd_, dc);
  return TSize{size.cx, size.cy};
}

}  // namespace win32

// ---------------------------------------------------------------------------------------------
// The factory

std::unique_ptr<TAppletWindow> TWin32Platform::NewApplet(const SharedString& caption) {
  // As in the other factory functions, the caller owns the object, and building it makes no
  // window: that happens when the model calls CreateWindowHandle. The control goes on asking the
  // platform for its scale, so the platform must outlive it.
  return std::make_unique<TWin32<TAppletWindow>>(*this, caption);
}

std::unique_ptr<TFormWindow> TWin32Platform::NewForm(TControl* parent,
                                                     const SharedString& caption) {
  return std::make_unique<TWin32<TFormWindow>>(*this, parent, caption);
}

std::unique_ptr<TButtonControl> TWin32Platform::NewButton(TControl* parent,
                                                          const SharedString& text,
                                                          std::uint32_t style) {
  return std::make_unique<TWin32<TButtonControl>>(*this, parent, text, style);
}

std::unique_ptr<TLabelControl> TWin32Platform::NewLabel(TControl* parent, const SharedString& text,
                                                        std::uint32_t style) {
  return std::make_unique<TWin32<TLabelControl>>(*this, parent, text, style);
}

std::unique_ptr<TEditControl> TWin32Platform::NewEdit(TControl* parent, std::uint32_t style) {
  return std::make_unique<TWin32<TEditControl>>(*this, parent, style);
}

std::unique_ptr<TPanelControl> TWin32Platform::NewPanel(TControl* parent, const TBevel& bevel) {
  return std::make_unique<TWin32<TPanelControl>>(*this, parent, bevel);
}

std::unique_ptr<TRadioBoxControl> TWin32Platform::NewRadioBox(TControl* parent,
                                                              const SharedString& text,
                                                              std::uint32_t style) {
  return std::make_unique<TWin32<TRadioBoxControl>>(*this, parent, text, style);
}

// LBS_SORT may be in the style but does not reach the window, as NativeStyle takes it out; the
// model's indexes therefore fit the window's.
std::unique_ptr<TListBoxControl> TWin32Platform::NewListBox(TControl* parent, std::uint32_t style) {
  return std::make_unique<TWin32<TListBoxControl>>(*this, parent, style);
}

// The control may still be without a window here; the tip itself is made on the first Apply that
// finds one.
std::unique_ptr<TTooltip> TWin32Platform::NewTooltip(TControl* control) {
  return std::make_unique<TWin32Tooltip>(control);
}

}  // namespace juv
