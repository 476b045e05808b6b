/*
 * Holds the state of the toolkit's controls, tooltips and timers and passes changes on to a
 * backend through virtual hooks. A setter stores its value first and then calls Apply, so a
 * backend that reads the control back finds the new state. The user's actions enter through the
 * User... methods, which run the installed handlers and reach the virtuals Clicked, Typed and
 * KeyDefault that the kinds override. Windows are created late, by Handle or Realize; auto-size,
 * size and move messages and the edit's change notice wait for a window handle. Timers share a
 * count of pending steps with the platform.
 */
#include "toolkit/Control.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "toolkit/Form.h"
#include "toolkit/PanelPaint.h"
#include "toolkit/PastedText.h"
#include "toolkit/Platform.h"

namespace juv {

namespace {

constexpr TSize kButtonSize{64, 22};
constexpr TSize kLabelSize{64, 22};
constexpr TSize kEditSize{100, 22};
constexpr TSize kPanelSize{100, 64};
constexpr TSize kRadioSize{100, 22};
constexpr TSize kListSize{100, 64};

constexpr std::uint32_t kChildStyle = StyleChild | StyleVisible;
// Every child control starts with a sunken edge and no thin border.
constexpr std::uint32_t kChildExStyle = ExStyleClientEdge;

// What a screen reader says of a text that is shown padded (the display's): the text without
// the padding.
std::string Spoken(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text of spaces alone must return here, because substr with npos as its start would throw.
  // Otherwise "   42 " has its first character at 3 and its last at 4, so two characters are kept.
  if (first == std::string_view::npos) return std::string();
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Packs two coordinates into one message parameter, low in bits 0 to 15 and high in bits 16 to 31.
// For example, (100, 22) becomes 0x00160064. Negative values keep their low 16 bits, so -1 is
// stored as 0xFFFF.
std::intptr_t PackPoint(std::int32_t low, std::int32_t high) {
  return static_cast<std::intptr_t>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                                    static_cast<std::uint32_t>(low & 0xFFFF));
}

// List boxes sort without regard to case.
bool SortsBefore(std::string_view a, std::string_view b) {
  // Compares byte by byte. The casts to unsigned char are required, since tolower is undefined for
  // a negative char other than EOF.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) <
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

const char* AccessibleRoleName(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::Hidden:
      return "";
    case TAccessibleRole::Frame:
      return "frame";
    case TAccessibleRole::PushButton:
      return "push button";
    case TAccessibleRole::Label:
      return "label";
    case TAccessibleRole::Entry:
      return "entry";
    case TAccessibleRole::RadioButton:
      return "radio button";
    case TAccessibleRole::List:
      return "list";
  }
  return "";
}

std::string AccessibleStateNames(std::uint32_t states) {
  // The order of this table fixes the order of the names in the result, so Enabled and Focusable
  // together (value 5) give "enabled,focusable". Bits without a row are ignored.
  static constexpr std::pair<TAccessibleState, const char*> kNames[] = {
      {AccessibleEnabled, "enabled"},     {AccessibleShowing, "showing"},
      {AccessibleFocusable, "focusable"}, {AccessibleFocused, "focused"},
      {AccessibleCheckable, "checkable"}, {AccessibleChecked, "checked"},
      {AccessibleEditable, "editable"},
  };
  std::string names;
  for (const auto& [state, name] : kNames) {
    if ((states & state) == 0) continue;
    if (!names.empty()) names += ',';
    names += name;
  }
  return names;
}

// ---------------------------------------------------------------------------------------------
// TControl

TControl::TControl(TPlatform& platform, TControlKind kind, TControl* parent, std::uint32_t style,
                   std::uint32_t exStyle, const SharedString& text, TSize defaultSize)
    : platform_(platform),
      kind_(kind),
      parent_(parent),
      serial_(platform.NextSerial()),
      text_(text),
      width_(defaultSize.Width),
      height_(defaultSize.Height),
      color_(SystemColor(ColorButtonFace)),
      style_(style),
      exStyle_(exStyle) {
  // The tab position is read before the control joins the list, so the first child gets 0. No
  // window is created here, because CreateWindowHandle is pure virtual and the derived object does
  // not exist yet during this constructor.
  if (parent_) {
    tabOrder_ = static_cast<std::int32_t>(parent_->children_.size());
    parent_->children_.push_back(this);
  }
}

TControl::~TControl() {
  if (parent_) std::erase(parent_->children_, this);
  // Parent and children can be destroyed in either order: a child that goes first leaves the list,
  // and one that outlives its parent gets a null parent, so its own destructor does not touch
  // freed memory.
  for (TControl* child : children_) child->parent_ = nullptr;
  platform_.Forget(this);
}

TFormWindow* TControl::Form() {
  for (TControl* c = this; c; c = c->parent_) {
    if (c->kind_ == TControlKind::Form) return static_cast<TFormWindow*>(c);
  }
  return nullptr;
}

bool TControl::VisibleTree() const {
  // The walk ends at the applet without testing it, so a hidden application window does not hide
  // its forms. For a control without a parent only its own flag counts.
  for (const TControl* c = this; c && c->kind_ != TControlKind::Applet; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

TWindowHandle TControl::Handle() {
  if (!handle_) {
    // Creating the parent's window also realizes its children, normally including this one. The
    // handle is therefore tested again on the next line before creating anything.
    if (parent_ && !parent_->handle_) parent_->Handle();
    if (!handle_) Realize();
  }
  return handle_;
}

void TControl::Realize() {
  if (handle_) return;
  // The handle is stored before WindowCreated and the two messages run, so code they call sees an
  // allocated window and does not start a second creation. A label that auto-sizes in
  // WindowCreated has its final size by the time MsgSize is sent below.
  handle_ = CreateWindowHandle();
  WindowCreated();
  Dispatch(MsgSize, 0, PackPoint(width_, height_));
  Dispatch(MsgMove, 0, PackPoint(left_, top_));
  // Iterates over a copy, because handlers that run while a child's window is created may add or
  // move children, which would invalidate iterators into children_.
  const std::vector<TControl*> children = children_;
  for (TControl* child : children) child->Realize();
}

std::intptr_t TControl::Perform(std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) {
  return Dispatch(msg, wParam, lParam);
}

std::intptr_t TControl::Dispatch(std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) {
  TMessage message{msg, wParam, lParam};
  // A result of 0 means unhandled, so a handler that answers 0 still lets the default processing
  // run. The message is passed by reference, and DefaultMessage sees any changes the handler made
  // to it.
  std::intptr_t result = onMessage_ ? onMessage_(message) : 0;
  if (result == 0) result = DefaultMessage(message);
  return result;
}

std::intptr_t TControl::DefaultMessage(TMessage& message) {
  (void)message;
  return 0;
}

void TControl::KeyDefault(std::int32_t key) {
  (void)key;
}

void TControl::SetText(const SharedString& text) {
  text_ = text;
  Apply(TSetting::Text);
  // Announces what AccessibleText returns for the kind, not the argument itself, so an edit with
  // EditPassword announces its mask characters and not its text.
  if (announces_) Announce(Spoken(AccessibleText()));
}

void TControl::SetWindowText(const SharedString& text) {
  // The window is created while text_ still holds the old text, so an auto-sized label created
  // here is fitted to the old text. The new text then arrives through Apply.
  Handle();
  text_ = text;
  Apply(TSetting::WindowText);
  if (announces_) Announce(Spoken(AccessibleText()));
}

void TControl::SetLeft(std::int32_t value) {
  // Compared before the store. Apply runs even for an unchanged value, but MsgMove is sent only
  // for a real move of an existing window; Realize sends the position to a window created later.
  // The other three bounds setters follow the same pattern.
  const bool moved = value != left_;
  left_ = value;
  Apply(TSetting::Left);
  if (moved && handle_) Dispatch(MsgMove, 0, PackPoint(left_, top_));
}

void TControl::SetTop(std::int32_t value) {
  const bool moved = value != top_;
  top_ = value;
  Apply(TSetting::Top);
  if (moved && handle_) Dispatch(MsgMove, 0, PackPoint(left_, top_));
}

void TControl::SetWidth(std::int32_t value) {
  const bool resized = value != width_;
  width_ = value;
  Apply(TSetting::Width);
  if (resized && handle_) Dispatch(MsgSize, 0, PackPoint(width_, height_));
}

void TControl::SetHeight(std::int32_t value) {
  const bool resized = value != height_;
  height_ = value;
  Apply(TSetting::Height);
  if (resized && handle_) Dispatch(MsgSize, 0, PackPoint(width_, height_));
}

void TControl::ResizeTo(std::int32_t width, std::int32_t height) {
  // Width and height are set separately, so a handler can see an intermediate size: going from
  // 64x22 to 80x30 sends MsgSize with 80x22 and then with 80x30.
  SetWidth(width);
  SetHeight(height);
}

void TControl::SetAlign(std::uint8_t value) {
  align_ = value;
  Apply(TSetting::Align);
}

void TControl::SetColor(TColor value) {
  color_ = value;
  Apply(TSetting::Color);
}

void TControl::SetThinBorder(bool value) {
  // The style bits change only on a real switch. A panel created without a client edge therefore
  // does not gain one from SetThinBorder(false), since thinBorder_ starts out false.
  if (value != thinBorder_) {
    thinBorder_ = value;
    if (value) {
      style_ |= StyleBorder;
      exStyle_ &= ~static_cast<std::uint32_t>(ExStyleClientEdge);
    } else {
      exStyle_ |= ExStyleClientEdge;
      style_ &= ~static_cast<std::uint32_t>(StyleBorder);
    }
  }
  Apply(TSetting::ThinBorder);
}

void TControl::SetTransparent(bool value) {
  transparent_ = value;
  Apply(TSetting::Transparent);
}

void TControl::SetEnabled(bool value) {
  enabled_ = value;
  Apply(TSetting::Enabled);
}

void TControl::SetVisible(bool value) {
  visible_ = value;
  // visible_ and the StyleVisible bit describe the same fact and must change together; SetStyle
  // keeps them in step from the other side.
  if (value) {
    style_ |= StyleVisible;
  } else {
    style_ &= ~static_cast<std::uint32_t>(StyleVisible);
  }
  Apply(TSetting::Visible);
}

void TControl::SetFontColor(TColor color) {
  font_.Color = color;
  Apply(TSetting::FontColor);
  FontChanged();
}

void TControl::SetFontStyle(std::uint8_t style) {
  // Must run before font_.Style is overwritten, since the old bold bit decides whether the weight
  // returns to the default. A change between two styles without bold leaves the weight alone.
  if (style & FontBold) {
    font_.Weight = FontWeightBold;
  } else if (font_.Style & FontBold) {
    font_.Weight = FontWeightDefault;
  }
  font_.Style = style;
  Apply(TSetting::FontStyle);
  // Called after Apply, so the backend has been told of the new style before an auto-sized label
  // measures its text again.
  FontChanged();
}

void TControl::SetFontName(const SharedString& name) {
  font_.Name = name;
  Apply(TSetting::FontName);
  FontChanged();
}

void TControl::SetFontHeight(std::int32_t height) {
  font_.Height = height;
  Apply(TSetting::FontHeight);
  FontChanged();
}

void TControl::SetStyle(std::uint32_t style) {
  style_ = style;
  visible_ = (style & StyleVisible) != 0;
  Apply(TSetting::Style);
}

void TControl::SetExStyle(std::uint32_t exStyle) {
  exStyle_ = exStyle;
  Apply(TSetting::ExStyle);
}

void TControl::SetTabStop(bool value) {
  if (value) {
    style_ |= StyleTabStop;
    // Only switching on touches tabKeyLeaves_; clearing the tab stop leaves it as it was.
    tabKeyLeaves_ = true;
  } else {
    style_ &= ~static_cast<std::uint32_t>(StyleTabStop);
  }
  Apply(TSetting::TabStop);
}

void TControl::SetTabOrder(std::int32_t position) {
  if (parent_) {
    // Makes room at the position. With A, B, C at 0, 1, 2, moving C to 0 gives C 0, A 1, B 2.
    // Numbers are not closed up again: moving A to 2 instead gives B 1, A 2, C 3.
    for (TControl* sibling : parent_->children_) {
      if (sibling != this && sibling->tabOrder_ >= position) ++sibling->tabOrder_;
    }
  }
  tabOrder_ = position;
  Apply(TSetting::TabOrder);
}

void TControl::SetMargin(std::int32_t value) {
  margin_ = value;
  Apply(TSetting::Margin);
}

void TControl::SetCursor(TCursorHandle cursor) {
  cursor_ = cursor;
  Apply(TSetting::Cursor);
}

void TControl::SetRoleName(const SharedString& name) {
  roleName_ = name;
  Apply(TSetting::RoleName);
}

void TControl::SetAccessibleName(const SharedString& name) {
  accessibleName_ = name;
  Apply(TSetting::AccessibleName);
}

void TControl::SetAccessibleDescription(const SharedString& description) {
  accessibleDescription_ = description;
  Apply(TSetting::AccessibleDescription);
}

void TControl::Announce(const SharedString& text) {
  // The empty test comes first, so an empty text is not put to Announced and does not replace the
  // last announcement. The text is stored before Apply so that the backend can read it from
  // Announcement().
  if (text.empty() || !platform_.Announced(text.view())) return;
  announcement_ = text;
  Apply(TSetting::Announcement);
}

TAccessibleRole TControl::AccessibleRole() const {
  return Traits(kind_).Role;
}

std::uint32_t TControl::AccessibleStates() const {
  std::uint32_t states = 0;
  if (enabled_) states |= AccessibleEnabled;
  if (VisibleTree()) states |= AccessibleShowing;
  const TKindTraits& traits = Traits(kind_);
  if (traits.Focusable) states |= AccessibleFocusable;
  if (Focused()) states |= AccessibleFocused;
  if (traits.Checkable) states |= AccessibleCheckable;
  // The kind must be tested before the cast, since kind_ is what tells that this object is a radio
  // box.
  if (kind_ == TControlKind::RadioBox && static_cast<const TRadioBoxControl*>(this)->Checked())
    states |= AccessibleChecked;
  if (traits.Editable) states |= AccessibleEditable;
  return states;
}

std::string TControl::AccessibleText() const {
  switch (kind_) {
    case TControlKind::Label:
    case TControlKind::Panel:
      return text_.str();
    case TControlKind::Edit:
      return static_cast<const TEditControl*>(this)->ShownText();
    case TControlKind::ListBox: {
      const auto* list = static_cast<const TListBoxControl*>(this);
      // Without a selection the index is -1, which must not reach Item, because its bounds-checked
      // access throws.
      return list->ItemIndex() < 0 ? std::string()
                                   : list->AccessibleItemName(list->ItemIndex()).str();
    }
    default:
      return std::string();
  }
}

void TControl::Invalidate() {
  Apply(TSetting::Invalidate);
}

void TControl::SetParent(TControl* parent) {
  // Staying with the same parent keeps the place among the siblings and the tab position. A real
  // move puts the control last in both.
  if (parent == parent_) {
    Apply(TSetting::Parent);
    return;
  }
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) {
    tabOrder_ = static_cast<std::int32_t>(parent_->children_.size());
    parent_->children_.push_back(this);
  }
  Apply(TSetting::Parent);
  // A window is created at once only when the new parent has one and this control does not. With a
  // parent still without a window, creation waits for Handle or for the parent's Realize.
  if (parent_ && parent_->handle_ && !handle_) Realize();
}

bool TControl::Focused() const {
  return platform_.Focused() == this;
}

void TControl::SetFocus() {
  Handle();
  platform_.MoveFocus(this);
}

void TControl::UserMouseDown(const TMouseInfo& info) {
  if (!enabled_) return;
  platform_.InputBegins();
  // The handler runs before the control takes the focus, so on a focusable control the focus set
  // below wins over one the handler set. UserDblClick uses the opposite order.
  if (onMouseDown_) onMouseDown_(info);
  // The window's own processing of the button: controls that take the focus take it now.
  if (Traits(kind_).Focusable) SetFocus();
}

void TControl::UserMouseUp(const TMouseInfo& info) {
  if (enabled_ && onMouseUp_) onMouseUp_(info);
}

void TControl::UserMouseMove(const TMouseInfo& info) {
  if (enabled_ && onMouseMove_) onMouseMove_(info);
}

void TControl::UserDblClick(const TMouseInfo& info) {
  if (!enabled_) return;
  platform_.InputBegins();
  // The second press is a press too, and its focus comes first: a handler that moves the focus
  // elsewhere (the history window's recall into the entry field) keeps it there.
  if (Traits(kind_).Focusable) SetFocus();
  if (onDblClick_) onDblClick_(info);
}

void TControl::UserMouseEnter() {
  if (enabled_) Invoke(onMouseEnter_);
}

void TControl::UserMouseLeave() {
  if (enabled_) Invoke(onMouseLeave_);
}

void TControl::UserClick() {
  if (!enabled_) return;
  platform_.InputContinues();
  Clicked();
}

bool TControl::UserKeyDown(std::int32_t key) {
  if (!enabled_) return false;
  platform_.InputContinues();
  if (onKeyDown_) onKeyDown_(key);
  // The handler gets the key by reference and swallows it by setting it to 0. A disabled control
  // also returns false, so false says only that the control did not process the key.
  if (key == 0) return false;
  KeyDefault(key);
  return true;
}

void TControl::UserKeyUp(std::int32_t key) {
  if (enabled_ && onKeyUp_) onKeyUp_(key);
}

void TControl::UserChar(char ch) {
  if (!enabled_) return;
  platform_.InputContinues();
  Typed(ch);
}

void TControl::Typed(char ch) {
  TFormWindow* form = Form();
  // A character typed where there is no form, or on a disabled form, is dropped.
  if (form && form->Enabled() && form->OnTyped()) form->OnTyped()(ch);
}

// ---------------------------------------------------------------------------------------------
// TButtonControl

TButtonControl::TButtonControl(TPlatform& platform, TControl* parent, const SharedString& text,
                               std::uint32_t style)
    : TControl(platform, TControlKind::Button, parent, kChildStyle | style, kChildExStyle, text,
               kButtonSize) {}

void TButtonControl::Clicked() {
  Invoke(OnClick());
}

// ---------------------------------------------------------------------------------------------
// TLabelControl

TLabelControl::TLabelControl(TPlatform& platform, TControl* parent, const SharedString& text,
                             std::uint32_t style)
    : TControl(platform, TControlKind::Label, parent, kChildStyle | style, kChildExStyle, text,
               kLabelSize) {}

void TLabelControl::SetText(const SharedString& text) {
  TControl::SetText(text);
  // Without a window nothing is measured here; WindowCreated does the fitting once one exists.
  if (autoSize_ && HandleAllocated()) FitToText();
}

void TLabelControl::SetTextAlign(std::uint8_t align) {
  // Values other than 1 and 2 count as left. StoreStyle then replaces only the bits under
  // LabelTypeMask and tells the backend nothing itself, so the change arrives as one TextAlign
  // setting.
  const std::uint32_t type = align == 1 ? LabelRight : align == 2 ? LabelCenter : LabelLeft;
  StoreStyle((Style() & ~static_cast<std::uint32_t>(LabelTypeMask)) | type);
  Apply(TSetting::TextAlign);
}

void TLabelControl::SetAutoSize(bool value) {
  autoSize_ = value;
  Apply(TSetting::AutoSize);
  if (autoSize_ && HandleAllocated()) FitToText();
}

void TLabelControl::FontChanged() {
  if (autoSize_ && HandleAllocated()) FitToText();
}

void TLabelControl::WindowCreated() {
  if (autoSize_) FitToText();
}

void TLabelControl::FitToText() {
  std::string text = Text().str();
  // The extra space widens the measured text for an italic font. The size then grows by one pixel
  // each way: a measured 40x13 gives a label of 41x14.
  if (Font().Style & FontItalic) text += ' ';
  const TSize size = MeasureText(text);
  ResizeTo(size.Width + 1, size.Height + 1);
}

void TLabelControl::Clicked() {
  if (Style() & LabelNotify) Invoke(OnClick());
}

// ---------------------------------------------------------------------------------------------
// TEditControl

TEditControl::TEditControl(TPlatform& platform, TControl* parent, std::uint32_t style)
    : TControl(platform, TControlKind::Edit, parent, kChildStyle | style, kChildExStyle,
               SharedString(), kEditSize) {}

void TEditControl::SetText(const SharedString& text) {
  TControl::SetText(text);
  // The selection is reset before the change notice, so the handler finds offsets that fit the new
  // text and a selection it sets is kept.
  selStart_ = 0;
  selLength_ = 0;
  if (HandleAllocated()) Invoke(onChange_);
}

std::string TEditControl::ShownText() const {
  if (Style() & EditPassword) return std::string(Text().size(), '*');
  return Text().str();
}

void TEditControl::SelectAll() {
  SetSelection(0, Text().size());
}

void TEditControl::SetSelection(std::size_t start, std::size_t length) {
  // Both values are clamped to the text, the length against what remains after the start. In a
  // text of 5 bytes, (3, 10) becomes start 3 and length 2, and (9, 1) becomes start 5 and length
  // 0.
  selStart_ = std::min(start, Text().size());
  selLength_ = std::min(length, Text().size() - selStart_);
  Apply(TSetting::Selection);
}

void TEditControl::ReplaceSelection(std::string_view with) {
  // The start is clamped again because SetWindowText can shorten the text without touching the
  // selection. Replacing 2 bytes at 1 in "12345" with "9" gives "1945", with the caret at 2 behind
  // the new text.
  const std::size_t start = std::min(selStart_, Text().size());
  EditText(start, selLength_, with);
  selStart_ = start + with.size();
  selLength_ = 0;
  Apply(TSetting::Text);
  if (HandleAllocated()) Invoke(onChange_);
}

void TEditControl::Typed(char ch) {
  // Control characters (Enter, Tab, Backspace) do not enter a single-line edit's text.
  if (static_cast<unsigned char>(ch) < 0x20) return;
  ReplaceSelection(std::string_view(&ch, 1));
}

void TEditControl::UserTextChanged(const SharedString& text) {
  Platform().InputContinues();
  StoreText(text);
  // The stored caret goes to the end wherever the user edited. No Selection setting is applied, so
  // this does not ask the native field to move its own caret.
  selStart_ = text.size();
  selLength_ = 0;
  if (HandleAllocated()) Invoke(onChange_);
}

std::optional<std::string> TEditControl::TakePaste(std::string_view pasted) {
  Platform().InputContinues();
  if (SeveralLines(pasted)) {
    Invoke(onPasteRefused_);
    return std::nullopt;
  }
  return NormalisedPaste(pasted);
}

void TEditControl::UserPaste(std::string_view pasted) {
  const std::optional<std::string> text = TakePaste(pasted);
  // An empty result must not reach ReplaceSelection, which would delete the selected text and
  // raise a change notice.
  if (text && !text->empty()) ReplaceSelection(*text);
}

void TEditControl::KeyDefault(std::int32_t key) {
  const std::size_t size = Text().size();
  if (key == VkBack) {
    // With nothing selected, Backspace first selects the byte before the caret and then deletes it
    // like any selection: in "123" with the caret at 2 this leaves "13" and the caret at 1. At the
    // start of the text it returns without a change notice, as Delete does at the end.
    if (selLength_ == 0) {
      if (selStart_ == 0) return;
      --selStart_;
      selLength_ = 1;
    }
    ReplaceSelection({});
  } else if (key == VkDelete) {
    if (selLength_ == 0) {
      if (selStart_ >= size) return;
      selLength_ = 1;
    }
    ReplaceSelection({});
  }
}

// ---------------------------------------------------------------------------------------------
// TPanelControl

namespace {
// The bevelled panel replaces whatever frame the window had by the one it was asked for.
std::uint32_t PanelStyle(const TBevel& bevel) {
  std::uint32_t style = kChildStyle;
  if (bevel.BorderStyle == 1) style |= StyleBorder;
  return style;
}
std::uint32_t PanelExStyle(const TBevel& bevel) {
  // kChildExStyle already contains the client edge, so it is cleared here and put back only for
  // BorderStyle 1.
  std::uint32_t exStyle =
      kChildExStyle &
      ~static_cast<std::uint32_t>(ExStyleTransparent | ExStyleStaticEdge | ExStyleClientEdge);
  if (bevel.BorderStyle == 1) exStyle |= ExStyleClientEdge;
  return exStyle;
}
}  // namespace

TPanelControl::TPanelControl(TPlatform& platform, TControl* parent, const TBevel& bevel)
    : TControl(platform, TControlKind::Panel, parent, PanelStyle(bevel), PanelExStyle(bevel),
               SharedString(), kPanelSize),
      bevel_(bevel) {
  // The margin adds up the bevels that are present and the plain frame between them: width 1, both
  // bevels and a border width of 3 give 1 + 3 + 1 = 5. StoreMargin is used because Apply is pure
  // virtual and cannot be called from a constructor.
  StoreMargin(bevel.Width * (bevel.Outer != 0 ? 1 : 0) + bevel.BorderWidth +
              bevel.Width * (bevel.Inner != 0 ? 1 : 0));
}

void TPanelControl::SetTextAlign(std::uint8_t align) {
  textAlign_ = align;
  Apply(TSetting::TextAlign);
}

void TPanelControl::SetVerticalAlign(std::uint8_t align) {
  verticalAlign_ = align;
  Apply(TSetting::VerticalAlign);
}

void TPanelControl::Clicked() {
  Invoke(OnClick());
}

// ---------------------------------------------------------------------------------------------
// TRadioBoxControl

TRadioBoxControl::TRadioBoxControl(TPlatform& platform, TControl* parent, const SharedString& text,
                                   std::uint32_t style)
    : TControl(platform, TControlKind::RadioBox, parent, kChildStyle | style, kChildExStyle, text,
               kRadioSize) {
  checked_ = true;
  if (parent) {
    // The base constructor has already added this box to the parent's list, so it must skip
    // itself. A single other radio box is enough to start unchecked, whether or not that one is
    // checked.
    for (TControl* sibling : parent->Children()) {
      if (sibling != this && sibling->Kind() == TControlKind::RadioBox) checked_ = false;
    }
  }
}

void TRadioBoxControl::SetChecked(bool value) {
  checked_ = value;
  Apply(TSetting::Checked);
}

void TRadioBoxControl::Clicked() {
  // The others are unchecked first, so two boxes are not checked at once during a click. Clicking
  // a box that is already checked applies no setting to it but still raises OnClick, which comes
  // last and finds the group settled.
  if (TControl* parent = Parent()) {
    for (TControl* sibling : parent->Children()) {
      if (sibling != this && sibling->Kind() == TControlKind::RadioBox) {
        auto* other = static_cast<TRadioBoxControl*>(sibling);
        if (other->checked_) other->SetChecked(false);
      }
    }
  }
  if (!checked_) SetChecked(true);
  Invoke(OnClick());
}

// ---------------------------------------------------------------------------------------------
// TListBoxControl

TListBoxControl::TListBoxControl(TPlatform& platform, TControl* parent, std::uint32_t style)
    : TControl(platform, TControlKind::ListBox, parent, kChildStyle | style, kChildExStyle,
               SharedString(), kListSize) {}

void TListBoxControl::Clear() {
  items_.clear();
  itemNames_.clear();
  // The selection is dropped without a notice: onSelChange_ is raised only by UserSelect and
  // Navigate, not by changes the program makes.
  itemIndex_ = -1;
  topIndex_ = 0;
  Apply(TSetting::Items);
}

std::int32_t TListBoxControl::AddItem(const SharedString& text) {
  auto at = items_.end();
  if (Style() & ListSort) {
    // Finds the first item that sorts after the new one, so equal texts stay in order of arrival:
    // "b" added to "a", "B", "c" goes to position 2. The position is computed before the insert,
    // which invalidates the iterator.
    at = std::find_if(items_.begin(), items_.end(),
                      [&text](const SharedString& item) { return SortsBefore(text, item); });
  }
  const auto position = static_cast<std::int32_t>(at - items_.begin());
  items_.insert(at, text);
  Apply(TSetting::Items);
  return position;
}

void TListBoxControl::SetItems(std::vector<SharedString> items) {
  items_ = std::move(items);
  itemNames_.clear();
  itemIndex_ = -1;
  topIndex_ = 0;
  Apply(TSetting::Items);
}

void TListBoxControl::SetItem(std::int32_t index, const SharedString& text) {
  if (index < 0 || index >= ItemCount()) return;
  items_[static_cast<std::size_t>(index)] = text;
  Apply(TSetting::Items);
}

SharedString TListBoxControl::AccessibleItemName(std::int32_t index) const {
  const auto at = static_cast<std::size_t>(index);
  // There may be fewer names than items, and an empty name counts as none; both fall back to the
  // item's text. An index outside the items makes Item throw.
  if (index >= 0 && at < itemNames_.size() && !itemNames_[at].empty()) return itemNames_[at];
  return Item(index);
}

void TListBoxControl::SetAccessibleItemNames(std::vector<SharedString> names) {
  itemNames_ = std::move(names);
  Apply(TSetting::Items);
}

void TListBoxControl::SetItemIndex(std::int32_t index) {
  // An index out of range clears the selection rather than being clamped, so 5 in a list of 3
  // gives -1.
  itemIndex_ = index >= 0 && index < ItemCount() ? index : -1;
  Apply(TSetting::ItemIndex);
}

void TListBoxControl::UserSelect(std::int32_t index) {
  if (!Enabled() || index < 0 || index >= ItemCount()) return;
  Platform().InputContinues();
  SetFocus();
  // The focus moves before the selection. Selecting the item that is already selected still raises
  // the notice, unlike Navigate.
  SetItemIndex(index);
  Invoke(onSelChange_);
}

void TListBoxControl::SetTopIndex(std::int32_t index) {
  // Allows the last item in the first row, further than the user can scroll: with 10 items and 4
  // visible rows 9 is accepted here, while UserScroll stops at 6. An empty list gives 0.
  topIndex_ = std::clamp(index, 0, std::max(ItemCount() - 1, 0));
  Apply(TSetting::TopIndex);
}

bool TListBoxControl::ScrollBarShown() const {
  return (Style() & StyleVScroll) != 0 && ItemCount() > VisibleRows();
}

TListBoxControl::TScrollBar TListBoxControl::ScrollBarParts() const {
  const TPaintRect client = ClientRect(*this);
  const std::int32_t left = client.Right - kScrollBarWidth;
  // Arrows as high as the bar is wide, shorter when the list is too low for both.
  const std::int32_t arrow = std::min(kScrollBarWidth, (client.Bottom - client.Top) / 2);
  TScrollBar bar;
  bar.Up = {left, client.Top, client.Right, client.Top + arrow};
  bar.Down = {left, client.Bottom - arrow, client.Right, client.Bottom};
  bar.Track = {left, bar.Up.Bottom, client.Right, bar.Down.Top};
  const std::int32_t track = bar.Track.Bottom - bar.Track.Top;
  const std::int32_t count = std::max(ItemCount(), 1);
  const std::int32_t rows = std::min(VisibleRows(), count);
  // The thumb is as long as the share of rows in view, at least 8 pixels but no longer than the
  // track. A track of 68 with 5 of 20 items in view gives 68 * 5 / 20 = 17.
  const std::int32_t length = std::min(std::max(track * rows / count, 8), track);
  const std::int32_t range = count - rows;
  // The first row is capped at range because SetTopIndex can go beyond it, which would push the
  // thumb off the track. In the same example 51 pixels are free and range is 15, so first row 6
  // puts the thumb 51 * 6 / 15 = 20 pixels down.
  const std::int32_t top = range > 0 ? (track - length) * std::min(topIndex_, range) / range : 0;
  bar.Thumb = {left, bar.Track.Top + top, client.Right, bar.Track.Top + top + length};
  return bar;
}

TPaintRect TListBoxControl::RowsArea() const {
  TPaintRect area = ClientRect(*this);
  // The right edge never passes the left one, so a list narrower than the bar gets an empty area
  // and not an inverted one.
  if (ScrollBarShown()) area.Right = std::max(area.Right - kScrollBarWidth, area.Left);
  return area;
}

void TListBoxControl::UserScroll(std::int32_t rows) {
  if (!Enabled()) return;
  const std::int32_t last = std::max(ItemCount() - VisibleRows(), 0);
  // Clamping the sum also pulls back a first row that SetTopIndex put beyond the end: with last at
  // 6, scrolling down from 9 gives 6.
  const std::int32_t top = std::clamp(topIndex_ + rows, 0, last);
  if (top != topIndex_) SetTopIndex(top);
}

bool TListBoxControl::UserScrollBarPress(std::int32_t y) {
  if (!ScrollBarShown()) return false;
  const TScrollBar bar = ScrollBarParts();
  const std::int32_t page = VisibleRows();
  // Only the height is tested, so the caller must check that the press is over the bar
  // horizontally. The tests run from top to bottom and rely on that order. An arrow or track press
  // returns true even when the list is already at its end.
  if (y < bar.Up.Top || y >= bar.Down.Bottom) return false;
  if (y < bar.Up.Bottom) {
    UserScroll(-1);
  } else if (y >= bar.Down.Top) {
    UserScroll(1);
  } else if (y < bar.Thumb.Top) {
    UserScroll(-page);
  } else if (y >= bar.Thumb.Bottom) {
    UserScroll(page);
  } else {
    return false;
  }
  return true;
}

void TListBoxControl::UserDragThumb(std::int32_t thumbTop) {
  if (!ScrollBarShown()) return;
  const TScrollBar bar = ScrollBarParts();
  const std::int32_t free = (bar.Track.Bottom - bar.Track.Top) - (bar.Thumb.Bottom - bar.Thumb.Top);
  const std::int32_t range = ItemCount() - VisibleRows();
  // Guards the division below, and leaves nothing to do when the thumb fills the track or every
  // item fits.
  if (free <= 0 || range <= 0) return;
  const std::int32_t at = std::clamp(thumbTop - bar.Track.Top, 0, free);
  // The nearest row for the thumb's place.
  UserScroll((at * range + free / 2) / free - topIndex_);
}

std::int32_t TListBoxControl::VisibleRows() const {
  const TPaintRect client = ClientRect(*this);
  // At least 1, so a font measured with no height cannot cause a division by zero.
  const std::int32_t row = std::max(MeasureText("X").Height, 1);
  return std::max((client.Bottom - client.Top) / row, 1);
}

void TListBoxControl::ShowItem(std::int32_t index) {
  if (index < 0 || index >= ItemCount()) return;
  const std::int32_t rows = VisibleRows();
  if (index < topIndex_) {
    SetTopIndex(index);
  } else if (index >= topIndex_ + rows) {
    // Puts the item in the last visible row: with 4 rows, showing item 6 from the top of the list
    // sets the first row to 3, so that 3 to 6 are in view.
    SetTopIndex(index - rows + 1);
  }
}

bool TListBoxControl::Navigate(std::int32_t key) {
  const std::int32_t last = ItemCount() - 1;
  // One row less than is visible, so a row of the old page stays in view, but at least 1 so that
  // the page keys still move in a one-row list.
  const std::int32_t page = std::max(VisibleRows() - 1, 1);
  const std::int32_t at = itemIndex_;
  std::int32_t to;
  switch (key) {
    case VkUp:
      to = at - 1;
      break;
    case VkDown:
      to = at + 1;
      break;
    case VkPageUp:
      to = at - page;
      break;
    case VkPageDown:
      to = at + page;
      break;
    case VkHome:
      to = 0;
      break;
    case VkEnd:
      to = last;
      break;
    default:
      return false;
  }
  // The key still counts as the list's own when the list is disabled or empty. This must come
  // before the clamp, which is undefined when last is below 0.
  if (!Enabled() || last < 0) return true;
  // With nothing selected the first key selects an end of the list.
  if (at < 0) to = key == VkUp || key == VkPageUp || key == VkEnd ? last : 0;
  to = std::clamp(to, 0, last);
  if (to != at) SetItemIndex(to);
  // Runs even when the selection stays where it is, so a key at the end of the list brings a
  // selected item that was scrolled away back into view. The notice follows, once the list has
  // scrolled.
  ShowItem(to);
  if (to != at) Invoke(onSelChange_);
  return true;
}

std::intptr_t TListBoxControl::DefaultMessage(TMessage& message) {
  // Reached only when the message handler returned 0, so a handler can keep the extent from
  // changing. It needs no window, and the value is kept for one created later.
  if (message.Msg == MsgListSetHorizontalExtent) {
    horizontalExtent_ = static_cast<std::int32_t>(message.WParam);
    Apply(TSetting::HorizontalExtent);
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// TTooltip, TWindowTimer

void TTooltip::SetText(const SharedString& text) {
  text_ = text;
  Apply();
}

void TWindowTimer::SetInterval(std::uint32_t interval) {
  if (interval == interval_) return;
  interval_ = interval;
  if (enabled_) {
    // The timer stays enabled throughout the restart, so the platform's count of pending steps
    // must not change here.
    Stop();
    Started();
  }
}

void TWindowTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  // pendingSteps_ counts the timers that are both enabled and steps. SetStep adjusts it for the
  // other half of that condition, and the early returns in both methods keep a repeated call from
  // counting a timer twice.
  if (step_ && platform_) platform_->pendingSteps_ += value ? 1 : -1;
  if (value) {
    Started();
  } else {
    Stop();
  }
}

void TWindowTimer::SetStep(bool value) {
  if (value == step_) return;
  step_ = value;
  if (enabled_ && platform_) platform_->pendingSteps_ += value ? 1 : -1;
}

void TWindowTimer::Started() {
  // The platform is told before Start, so the start is on record before the backend can deliver a
  // tick.
  if (platform_) platform_->StepStarted(*this);
  Start();
}

void TWindowTimer::Tick() {
  // A tick is a message of its own: whatever input came before it has ended.
  if (platform_) platform_->TickBegins(*this);
  Invoke(onTimer_);
}

}  // namespace juv
