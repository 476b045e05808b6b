// The controls of the platform layer: push button, static label, edit, bevelled panel, radio box
// and list box, with the tooltip and window timer beside them; the application window and the
// form are controls too, in Form.h.
//
// Each class holds the state of its control (the model every backend shares: text, bounds,
// styles, font, colours, tab order, items, checked state) and the toolkit's own behaviour (the
// sunken edge or thin border, the radio group, auto-size, change notifications, tab navigation,
// the close query).
// A backend subclasses the concrete kinds and implements three hooks: Apply, called after every
// setting so the native window can follow; CreateWindowHandle; and MeasureText. The user's
// actions reach a control through its User... entry points, which the backend (or a test script
// on the headless backend) calls; they run the element's handlers synchronously.
//
// Lifetime: the platform owns every control, tooltip and timer it creates and destroys them with
// itself. Elements hold bare pointers and must not delete them. Nothing here is thread-safe; the
// toolkit runs on the program's one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/Helpers.h"
#include "core/SharedString.h"
#include "toolkit/Constants.h"
#include "toolkit/Delegate.h"
#include "toolkit/Keys.h"
#include "toolkit/Settings.h"

namespace juv {

class TPlatform;
class TFormWindow;
class TAppletWindow;
class TTooltip;

enum class TControlKind : std::uint8_t {
  Applet,
  Form,
  Button,
  Label,
  Edit,
  Panel,
  RadioBox,
  ListBox
};

// What a control is to a screen reader, which tells its users by it how to work the control.
enum class TAccessibleRole : std::uint8_t {
  Hidden,  // the hidden application window: not shown to assistive technologies
  Frame,
  PushButton,
  Label,
  Entry,
  RadioButton,
  List
};

// What each kind of control is, in one row per kind, in TControlKind's order.
struct TKindTraits {
  TControlKind Kind;
  const char* Name;  // as the settings log and tests write it
  TAccessibleRole Role;
  bool Focusable;  // takes the focus when clicked or tabbed to
  bool Pressable;  // a click, Space released on it, and the keys typed on it press it
  bool Checkable;
  bool Editable;
};

inline constexpr TKindTraits kKindTraits[] = {
    {TControlKind::Applet, "Applet", TAccessibleRole::Hidden, false, false, false, false},
    {TControlKind::Form, "Form", TAccessibleRole::Frame, false, false, false, false},
    {TControlKind::Button, "Button", TAccessibleRole::PushButton, true, true, false, false},
    {TControlKind::Label, "Label", TAccessibleRole::Label, false, false, false, false},
    {TControlKind::Edit, "Edit", TAccessibleRole::Entry, true, false, false, true},
    {TControlKind::Panel, "Panel", TAccessibleRole::Label, false, false, false, false},
    {TControlKind::RadioBox, "RadioBox", TAccessibleRole::RadioButton, true, true, true, false},
    {TControlKind::ListBox, "ListBox", TAccessibleRole::List, true, false, false, false},
};

constexpr bool KindTraitsInOrder() {
  for (std::size_t i = 0; i < std::size(kKindTraits); ++i) {
    if (static_cast<std::size_t>(kKindTraits[i].Kind) != i) return false;
  }
  return std::size(kKindTraits) == static_cast<std::size_t>(TControlKind::ListBox) + 1;
}
static_assert(KindTraitsInOrder(), "kKindTraits has one row per TControlKind, in its order");

constexpr const TKindTraits& Traits(TControlKind kind) {
  return kKindTraits[static_cast<std::size_t>(kind)];
}
constexpr const char* KindName(TControlKind kind) {
  return Traits(kind).Name;
}
// The role as assistive technologies name it: "frame", "push button", "label", "entry",
// "radio button", "list"; "" for Hidden.
const char* AccessibleRoleName(TAccessibleRole role);

// The states a screen reader is told of a control, as bits of TControl::AccessibleStates.
enum TAccessibleState : std::uint32_t {
  AccessibleEnabled = 1u << 0,
  AccessibleShowing = 1u << 1,  // visible on a visible form
  AccessibleFocusable = 1u << 2,
  AccessibleFocused = 1u << 3,
  AccessibleCheckable = 1u << 4,
  AccessibleChecked = 1u << 5,
  AccessibleEditable = 1u << 6,
};
// The set states as assistive technologies name them, in the order above, comma-separated:
// "enabled,showing,focusable".
std::string AccessibleStateNames(std::uint32_t states);

using TWindowHandle = std::uintptr_t;  // 0: the window does not exist (yet)
using TIconHandle = std::uintptr_t;    // 0: no icon
using TCursorHandle = std::uintptr_t;  // 0: the class cursor

// A mouse notification: the button that changed (1 left, 2 right, 3 middle; 0 for a move), the
// key-state flags (Mk...) and the position in the control's client area.
struct TMouseInfo {
  std::uint8_t Button = 0;
  std::uint32_t Shift = 0;
  std::int16_t X = 0;
  std::int16_t Y = 0;
};

struct TMessage {
  std::uint32_t Msg = 0;
  std::intptr_t WParam = 0;
  std::intptr_t LParam = 0;
};

// A rectangle in pixels: left and top inside, right and bottom just outside.
struct TPaintRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  friend bool operator==(const TPaintRect&, const TPaintRect&) = default;
};

struct TSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

using TMouseHandler = TDelegate<void(const TMouseInfo&)>;
// Returns non-zero when it handled the message, which skips the window's default processing.
using TMessageHandler = TDelegate<std::intptr_t(TMessage&)>;
// The handler may set the key to 0, which keeps it from the control.
using TKeyHandler = TDelegate<void(std::int32_t& key)>;

// The font of a control as the window uses it: Height in pixels (negative: character height
// without the internal leading), Style bits as TFontStyle, Weight 0 or 700.
struct TControlFont {
  SharedString Name;
  std::int32_t Height = 0;
  std::uint8_t Style = 0;
  std::int32_t Weight = FontWeightDefault;
  TColor Color = 0;
};

class TControl {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl();

  TControlKind Kind() const { return kind_; }
  const TKindTraits& KindTraits() const { return Traits(kind_); }
  // A button or radio button: what a click, Space released on it, and the keys typed on it press.
  bool Pressable() const { return Traits(kind_).Pressable; }
  TPlatform& Platform() const { return platform_; }
  TControl* Parent() const { return parent_; }
  // In creation (or re-parenting) order.
  const std::vector<TControl*>& Children() const { return children_; }
  // The form this control lies on (the control itself for a form); null for the applet.
  TFormWindow* Form();
  // Visible, and so is every parent up to the form (the application window aside): what the
  // user could reach once the form is on screen.
  bool VisibleTree() const;

  // The window behind the control is created on first need: when its handle is asked for (the
  // focus and SetWindowText ask for it), when its parent's window is created, or at once when the
  // control is created on a parent whose window exists. Creating a window creates its children's
  // windows and sends each new window its size and position (MsgSize, then MsgMove).
  bool HandleAllocated() const { return handle_ != 0; }
  TWindowHandle Handle();
  // Sends a message through the message handler, then, unless handled, the window's default
  // processing. It does not create the window: a setting made by message before the window
  // exists is kept and applies once it does.
  std::intptr_t Perform(std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam);

  const SharedString& Text() const { return text_; }
  virtual void SetText(const SharedString& text);
  // Writes the text straight into the window (creating it if need be), bypassing the control's
  // own caption handling: no change notification, no auto-size.
  void SetWindowText(const SharedString& text);

  std::int32_t Left() const { return left_; }
  std::int32_t Top() const { return top_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  void SetLeft(std::int32_t value);
  void SetTop(std::int32_t value);
  void SetWidth(std::int32_t value);
  void SetHeight(std::int32_t value);

  std::uint8_t Align() const { return align_; }
  void SetAlign(std::uint8_t value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  // Controls are created with a sunken client edge and no border. A thin border replaces the
  // sunken edge with a one-pixel border, and switching it off brings the edge back; asking for
  // the current look changes nothing.
  bool ThinBorder() const { return thinBorder_; }
  void SetThinBorder(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool value);

  const TControlFont& Font() const { return font_; }
  void SetFontColor(TColor color);
  // Bold sets the weight to 700; clearing bold on a bold font returns it to the default weight.
  void SetFontStyle(std::uint8_t style);
  void SetFontName(const SharedString& name);
  void SetFontHeight(std::int32_t height);

  std::uint32_t Style() const { return style_; }
  void SetStyle(std::uint32_t style);
  std::uint32_t ExStyle() const { return exStyle_; }
  void SetExStyle(std::uint32_t exStyle);

  // A tab stop takes the focus by Tab; TabKeyLeaves lets Tab move the focus out of the control.
  bool TabStop() const { return (style_ & StyleTabStop) != 0; }
  bool TabKeyLeaves() const { return tabKeyLeaves_; }
  void SetTabStop(bool value);
  // Position among the siblings: a new control comes after those created before it. Taking
  // position n moves every sibling at n or later one place on.
  std::int32_t TabOrder() const { return tabOrder_; }
  void SetTabOrder(std::int32_t position);

  // Space kept free between the control's edge and its docked children.
  std::int32_t Margin() const { return margin_; }
  void SetMargin(std::int32_t value);
  TCursorHandle Cursor() const { return cursor_; }
  void SetCursor(TCursorHandle cursor);
  // The name the calculator's wiring gives the element behind the control; scripts and tests
  // find controls by it. Not shown anywhere.
  const SharedString& RoleName() const { return roleName_; }
  void SetRoleName(const SharedString& name);
  // The tooltip attached with TPlatform::CreateTooltip, if any.
  TTooltip* Tooltip() const { return tooltip_; }

  // What a screen reader says of the control. The name says what the control does ("Change
  // sign"), the description adds what is printed on it and its shortcut; the calculator gives
  // both. Each backend hands them, the role, the states and the text to its assistive
  // technologies its own way.
  const SharedString& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const SharedString& name);
  const SharedString& AccessibleDescription() const { return accessibleDescription_; }
  void SetAccessibleDescription(const SharedString& description);
  TAccessibleRole AccessibleRole() const;
  std::uint32_t AccessibleStates() const;
  // The content a screen reader reads: a label's, panel's or entry field's text as it shows, a
  // list's selected item (by its accessible item name); empty for the other kinds, whose text is
  // their caption and so part of the description.
  std::string AccessibleText() const;
  // A control whose every new text is news to the user (the display's result): each text the
  // control is given is announced (Announce), even when it is the text it had.
  bool Announces() const { return announces_; }
  void SetAnnounces(bool value) { announces_ = value; }
  // Tells the screen reader news that this control shows (a result, M's new value, the angle
  // mode), in a short sentence it speaks wherever the focus is. One input of the user, with the
  // steps it starts, announces a text once (TPlatform::Announced): the same text again within
  // it says nothing new. Each backend hands it on its own way (the TSetting::Announcement).
  void Announce(const SharedString& text);
  // What the control last announced.
  const SharedString& Announcement() const { return announcement_; }

  // Marks the whole control for repainting.
  void Invalidate();
  // Moves the control to another parent control; its window follows when both exist.
  void SetParent(TControl* parent);

  bool Focused() const;
  void SetFocus();

  // Notifications, each replacing the previous handler.
  TMessageHandler OnMessage() const { return onMessage_; }
  void SetOnMessage(TMessageHandler handler) { onMessage_ = handler; }
  TMouseHandler OnMouseDown() const { return onMouseDown_; }
  void SetOnMouseDown(TMouseHandler handler) { onMouseDown_ = handler; }
  TMouseHandler OnMouseUp() const { return onMouseUp_; }
  void SetOnMouseUp(TMouseHandler handler) { onMouseUp_ = handler; }
  TMouseHandler OnMouseMove() const { return onMouseMove_; }
  void SetOnMouseMove(TMouseHandler handler) { onMouseMove_ = handler; }
  TMouseHandler OnDblClick() const { return onDblClick_; }
  void SetOnDblClick(TMouseHandler handler) { onDblClick_ = handler; }
  TMethod OnMouseEnter() const { return onMouseEnter_; }
  void SetOnMouseEnter(TMethod handler) { onMouseEnter_ = handler; }
  TMethod OnMouseLeave() const { return onMouseLeave_; }
  void SetOnMouseLeave(TMethod handler) { onMouseLeave_ = handler; }
  TMethod OnClick() const { return onClick_; }
  void SetOnClick(TMethod handler) { onClick_ = handler; }
  TKeyHandler OnKeyDown() const { return onKeyDown_; }
  void SetOnKeyDown(TKeyHandler handler) { onKeyDown_ = handler; }
  TKeyHandler OnKeyUp() const { return onKeyUp_; }
  void SetOnKeyUp(TKeyHandler handler) { onKeyUp_ = handler; }

  // The user's actions, as the backend reports them. A disabled control takes none of them.
  void UserMouseDown(const TMouseInfo& info);
  void UserMouseUp(const TMouseInfo& info);
  void UserMouseMove(const TMouseInfo& info);
  void UserDblClick(const TMouseInfo& info);
  void UserMouseEnter();
  void UserMouseLeave();
  // The control's click notification: a button's or radio box's click, a notifying label's or a
  // panel's click. Other kinds ignore it.
  void UserClick();
  // A key pressed while the control has the focus: the key-down handler first, then, unless it
  // swallowed the key, the control's own key processing. Returns false when swallowed.
  bool UserKeyDown(std::int32_t key);
  void UserKeyUp(std::int32_t key);
  // A typed character (after its key went through): an edit takes it as text, any other control
  // hands it to its form (TFormWindow::OnTyped).
  void UserChar(char ch);

  // How big `text` is in the control's font; what auto-size measures.
  virtual TSize MeasureText(std::string_view text) const = 0;
  // Creation number, unique within the platform.
  std::uint32_t Serial() const { return serial_; }

 protected:
  TControl(TPlatform& platform, TControlKind kind, TControl* parent, std::uint32_t style,
           std::uint32_t exStyle, const SharedString& text, TSize defaultSize);

  // The backend's hooks.
  virtual void Apply(TSetting setting) = 0;
  virtual TWindowHandle CreateWindowHandle() = 0;

  // The window's own answer to a message nobody handled.
  virtual std::intptr_t DefaultMessage(TMessage& message);
  // The control's own reaction to a key that reached it.
  virtual void KeyDefault(std::int32_t key);
  // The control's own reaction to a click, and to a character typed on it.
  virtual void Clicked() {}
  virtual void Typed(char ch);
  virtual void FontChanged() {}
  virtual void WindowCreated() {}

  std::intptr_t Dispatch(std::uint32_t msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
  // Creates this control's window and its children's.
  void Realize();
  // Change the state without telling the backend (the caller applies a setting of its own).
  void StoreText(const SharedString& text) { text_ = text; }
  // Changes the text in place where nothing else holds it (typing, one key at a time).
  void EditText(std::size_t start, std::size_t length, std::string_view with) {
    text_.Replace(start, length, with);
  }
  void StoreStyle(std::uint32_t style) { style_ = style; }
  void StoreMargin(std::int32_t margin) { margin_ = margin; }
  void ResizeTo(std::int32_t width, std::int32_t height);

 private:
  friend class TPlatform;

  TPlatform& platform_;
  TControlKind kind_;
  TControl* parent_;
  std::vector<TControl*> children_;
  std::uint32_t serial_;
  TWindowHandle handle_ = 0;

  SharedString text_;
  std::int32_t left_ = 0, top_ = 0, width_, height_;
  std::uint8_t align_ = 0;
  TColor color_;
  bool thinBorder_ = false;
  bool transparent_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  TControlFont font_;
  std::uint32_t style_, exStyle_;
  bool tabKeyLeaves_ = true;
  std::int32_t tabOrder_ = 0;
  std::int32_t margin_ = 0;
  TCursorHandle cursor_ = 0;
  SharedString roleName_;
  TTooltip* tooltip_ = nullptr;
  SharedString accessibleName_;
  SharedString accessibleDescription_;
  bool announces_ = false;
  SharedString announcement_;

  TMessageHandler onMessage_;
  TMouseHandler onMouseDown_, onMouseUp_, onMouseMove_, onDblClick_;
  TMethod onMouseEnter_, onMouseLeave_, onClick_;
  TKeyHandler onKeyDown_, onKeyUp_;
};

class TButtonControl : public TControl {
 protected:
  TButtonControl(TPlatform& platform, TControl* parent, const SharedString& text,
                 std::uint32_t style);
  void Clicked() override;
};

// A static text. It reports clicks only with LabelNotify in its style.
class TLabelControl : public TControl {
 public:
  void SetText(const SharedString& text) override;
  // 0 left, 1 right, 2 centred: replaces the type bits of the style, so the text wraps at word
  // boundaries from then on.
  void SetTextAlign(std::uint8_t align);
  // Auto-size fits the label to its text (plus one pixel each way, plus a space when italic),
  // now and whenever text or font change while the window exists.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);

 protected:
  TLabelControl(TPlatform& platform, TControl* parent, const SharedString& text,
                std::uint32_t style);
  void Clicked() override;
  void FontChanged() override;
  void WindowCreated() override;

 private:
  void FitToText();
  bool autoSize_ = false;
};

// A single-line edit. Every change of its text raises the change notification once the window
// exists, whether the program set the text or the user typed.
class TEditControl : public TControl {
 public:
  void SetText(const SharedString& text) override;
  // What the field shows: the text, or one mask character per byte in a password field.
  std::string ShownText() const;
  TMethod OnChange() const { return onChange_; }
  void SetOnChange(TMethod handler) { onChange_ = handler; }
  std::size_t SelStart() const { return selStart_; }
  std::size_t SelLength() const { return selLength_; }
  // Selects the whole text; the native field follows.
  void SelectAll();
  // Selects `length` bytes from `start` (0 puts the caret there), within the text; the native
  // field follows.
  void SetSelection(std::size_t start, std::size_t length);
  // For a backend whose native field edits its own text: the user changed it to `text`. Stores
  // it (the window already shows it) and raises the change notification.
  void UserTextChanged(const SharedString& text);
  // A paste the user asked for, with the text as the clipboard (or X's primary selection) holds
  // it. Returns what goes in place of the selection (NormalisedPaste), or nothing when the field
  // takes none of it: a text of two lines or more, which a one-line field cannot hold as it
  // stands; that raises the paste-refused notification, so the program can say why. A backend
  // whose native field edits its own text calls this and puts the answer in itself.
  std::optional<std::string> TakePaste(std::string_view pasted);
  // The same for a backend that keeps no text of its own: the answer replaces the selection.
  void UserPaste(std::string_view pasted);
  TMethod OnPasteRefused() const { return onPasteRefused_; }
  void SetOnPasteRefused(TMethod handler) { onPasteRefused_ = handler; }

 protected:
  TEditControl(TPlatform& platform, TControl* parent, std::uint32_t style);
  void KeyDefault(std::int32_t key) override;
  void Typed(char ch) override;

 private:
  void ReplaceSelection(std::string_view with);
  TMethod onChange_;
  TMethod onPasteRefused_;
  std::size_t selStart_ = 0, selLength_ = 0;
};

// How a bevelled panel is framed: outer and inner bevel (0 none, 1 lowered, other raised), the
// width of each bevel, the window frame (0 none, 1 border with a client edge) and the width of
// the plain frame drawn in the panel colour between the bevels.
struct TBevel {
  std::uint8_t Outer = 0;
  std::uint8_t Inner = 0;
  std::uint16_t Width = 0;
  std::uint8_t BorderStyle = 0;
  std::uint16_t BorderWidth = 0;
};

class TPanelControl : public TControl {
 public:
  const TBevel& Bevel() const { return bevel_; }
  // 0 left, 1 right, 2 centred.
  std::uint8_t TextAlign() const { return textAlign_; }
  void SetTextAlign(std::uint8_t align);
  // 0 top, 1 centred, 2 bottom.
  std::uint8_t VerticalAlign() const { return verticalAlign_; }
  void SetVerticalAlign(std::uint8_t align);

 protected:
  TPanelControl(TPlatform& platform, TControl* parent, const TBevel& bevel);
  void Clicked() override;

 private:
  TBevel bevel_;
  std::uint8_t textAlign_ = 0;
  std::uint8_t verticalAlign_ = 0;
};

// The radio boxes of one parent control are one group: the first created starts checked, and a
// click checks the clicked box and unchecks the others.
class TRadioBoxControl : public TControl {
 public:
  bool Checked() const { return checked_; }
  // Changes this box only.
  void SetChecked(bool value);

 protected:
  TRadioBoxControl(TPlatform& platform, TControl* parent, const SharedString& text,
                   std::uint32_t style);
  void Clicked() override;

 private:
  bool checked_ = false;
};

class TListBoxControl : public TControl {
 public:
  std::int32_t ItemCount() const { return static_cast<std::int32_t>(items_.size()); }
  const SharedString& Item(std::int32_t index) const { return items_.at(index); }
  const std::vector<SharedString>& Items() const { return items_; }
  void Clear();
  // Appends, or with ListSort in the style inserts in order; returns the new item's position.
  std::int32_t AddItem(const SharedString& text);
  void SetItem(std::int32_t index, const SharedString& text);
  // Replaces every item at once, as one change for the backend (a native list refills itself
  // on each), nothing selected and the first item on top; ListSort does not apply.
  void SetItems(std::vector<SharedString> items);
  // The selected position, -1 for none.
  // What a screen reader says of an item: the name given for it, or else its text. The names
  // are kept by position; SetItems drops them, so they are given after the items.
  SharedString AccessibleItemName(std::int32_t index) const;
  void SetAccessibleItemNames(std::vector<SharedString> names);
  std::int32_t ItemIndex() const { return itemIndex_; }
  void SetItemIndex(std::int32_t index);
  std::int32_t HorizontalExtent() const { return horizontalExtent_; }
  // The item shown in the first row; the list shows VisibleRows() items from there.
  std::int32_t TopIndex() const { return topIndex_; }
  void SetTopIndex(std::int32_t index);
  // How many whole rows of the font fit in the client area; at least 1.
  std::int32_t VisibleRows() const;
  // Scrolls as little as needed for the item to be in view.
  void ShowItem(std::int32_t index);

  // The vertical scroll bar, with StyleVScroll, stands at the right of the client area while the
  // items do not all fit in it; the rows take the width left of it. Model pixels, as Windows'
  // classic bar is wide.
  static constexpr std::int32_t kScrollBarWidth = 16;
  bool ScrollBarShown() const;
  // The parts of the shown bar in client coordinates: the arrow buttons at its ends, the track
  // between them and the thumb on the track, as long as the share of the items in view and as
  // far down as the first row is.
  struct TScrollBar {
    TPaintRect Up, Down, Track, Thumb;
  };
  TScrollBar ScrollBarParts() const;
  // Where the rows are drawn in client coordinates: the client area less the bar.
  TPaintRect RowsArea() const;
  // The user scrolls (the wheel, the bar's arrows and track) by `rows` rows, without moving the
  // selection; the rows in view stop at the ends of the list, the last item at the bottom.
  void UserScroll(std::int32_t rows);
  // The bar's parts at client height `y` (model pixels): an arrow scrolls a row, the track
  // beside the thumb a page; false where nothing scrolls (the thumb, outside the bar).
  bool UserScrollBarPress(std::int32_t y);
  // The user drags the thumb so that its top stands at client height `thumbTop`.
  void UserDragThumb(std::int32_t thumbTop);
  TMethod OnSelChange() const { return onSelChange_; }
  void SetOnSelChange(TMethod handler) { onSelChange_ = handler; }
  // The user selects an item: the selection moves, then the selection-change notification.
  void UserSelect(std::int32_t index);
  // Up, Down, PageUp, PageDown, Home and End move the selection as a list box's keys do, and
  // scroll it into view; false for any other key. A list takes none of them by itself (a list
  // of the network's has always ignored them): its form's shortcut handler passes them on.
  bool Navigate(std::int32_t key);

 protected:
  TListBoxControl(TPlatform& platform, TControl* parent, std::uint32_t style);
  std::intptr_t DefaultMessage(TMessage& message) override;

 private:
  std::vector<SharedString> items_;
  std::vector<SharedString> itemNames_;
  std::int32_t itemIndex_ = -1;
  std::int32_t horizontalExtent_ = 0;
  std::int32_t topIndex_ = 0;
  TMethod onSelChange_;
};

// A tooltip window attached to one control.
class TTooltip {
 public:
  TTooltip(const TTooltip&) = delete;
  TTooltip& operator=(const TTooltip&) = delete;
  virtual ~TTooltip() = default;
  TControl* Control() const { return control_; }
  const SharedString& Text() const { return text_; }
  void SetText(const SharedString& text);

 protected:
  explicit TTooltip(TControl* control) : control_(control) {}
  virtual void Apply() = 0;

 private:
  TControl* control_;
  SharedString text_;
};

// A window timer: its ticks arrive on the program's one thread through the message loop; ticks
// that fall due while a handler runs arrive afterwards as one.
//
// A step timer runs a step of the program a little after the input that started it, rather than
// keeping time: while it runs, it is a pending step, and the next input completes it first
// (TPlatform::InputBegins), so no input overtakes it.
class TWindowTimer {
 public:
  TWindowTimer(const TWindowTimer&) = delete;
  TWindowTimer& operator=(const TWindowTimer&) = delete;
  virtual ~TWindowTimer() = default;

  std::uint32_t Interval() const { return interval_; }
  // A changed interval restarts a running timer, so the new period counts from now.
  void SetInterval(std::uint32_t interval);
  bool Enabled() const { return enabled_; }
  // Setting the state the timer already has changes nothing.
  void SetEnabled(bool value);
  TMethod OnTimer() const { return onTimer_; }
  void SetOnTimer(TMethod handler) { onTimer_ = handler; }
  bool Step() const { return step_; }
  void SetStep(bool value);
  // The backend delivers a tick.
  void Tick();

 protected:
  explicit TWindowTimer(std::uint32_t interval) : interval_(interval) {}
  virtual void Start() = 0;
  virtual void Stop() = 0;

 private:
  friend class TPlatform;
  void Started();

  std::uint32_t interval_;
  bool enabled_ = false;
  bool step_ = false;
  TMethod onTimer_;
  TPlatform* platform_ = nullptr;
  // When it was last started, in the platform's count of starts, and the input that started it
  // (0: none, or a step being completed).
  std::uint64_t startOrder_ = 0;
  std::uint64_t input_ = 0;
  // The input whose effects the step goes on with (TPlatform::Announced).
  std::uint64_t effect_ = 0;
};

}  // namespace juv
