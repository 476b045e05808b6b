// The look of the calculator's controls, kept as data: one TLook row a control, all of them in
// Face.h, and ApplyLook gives an element the settings of its row and initialises it. A row names
// only what differs from a plain key of the calculator: 25 x 25, Arial 8 black, no colour of its
// own, a thin border, visible, no tooltip of its own and no tab position of its own.
//
// A row says how a control looks, what a screen reader calls it, which key clicks it, which
// characters typed on a focused key press it and how the tape writes what it computes, never how
// it is wired: a key's Data, the entry field's change routine and the items of a list are set by
// the wiring, before ApplyLook when Init needs them.
//
// What a screen reader is told of a control: its name from the row, which says what the control
// does ("Change sign"), and for a key a description that adds the key pressing it ("Change sign
// [F9]", the key's tooltip too; see SetAccessibleLook). The name and the shortcut stand in the
// row beside the caption, so that they are written, and changed, together.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/ElementList.h"
#include "core/Helpers.h"
#include "elements/visual/ozButton.h"
#include "elements/visual/ozEdit.h"
#include "elements/visual/ozLabel.h"
#include "elements/visual/ozListBox.h"
#include "elements/visual/ozPanel.h"
#include "elements/visual/ozRadioButton.h"
#include "toolkit/Constants.h"
#include "toolkit/Keys.h"

namespace juv {

// Colours as 0x00BBGGRR.
inline constexpr TColor kBlack = 0x000000;
inline constexpr TColor kWhite = 0xFFFFFF;
inline constexpr TColor kRed = 0x0000FF;
inline constexpr TColor kLime = 0x00FF00;
inline constexpr TColor kBlue = 0xFF0000;
inline constexpr TColor kYellow = 0x00FFFF;
inline constexpr TColor kAqua = 0xFFFF00;
inline constexpr TColor kNavy = 0x800000;
inline constexpr TColor kPurple = 0x800080;
// The Windows system colours the calculator uses, which follow the desktop's colour scheme.
inline constexpr TColor kSystemWindow = SystemColor(5);
inline constexpr TColor kSystemButtonFace = SystemColor(15);
inline constexpr TColor kSystemInfoText = SystemColor(23);
inline constexpr TColor kSystemHotLight = SystemColor(26);
inline constexpr TColor kSystemGradientInactiveCaption = SystemColor(28);
inline constexpr TColor kSystemMenuBar = SystemColor(30);

// How a label or panel aligns its text.
inline constexpr std::uint8_t kAlignLeft = 0;
inline constexpr std::uint8_t kAlignRight = 1;
inline constexpr std::uint8_t kAlignCentre = 2;

// A panel's inner bevel.
inline constexpr std::uint8_t kNoBevel = 0;
inline constexpr std::uint8_t kLowered = 1;
inline constexpr std::uint8_t kRaised = 2;

// Relative to the parent's client area: the form, or the panel a key sits on.
struct TBounds {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Width = 25;
  std::int32_t Height = 25;
};

struct TFontLook {
  const char* Face = "Arial";
  std::uint8_t Size = 8;
  std::uint8_t Style = 0;
  TColor Color = kBlack;
};

struct TLook {
  const char* Role;       // the element's role name, by which scripts and tests find its control
  const char* Name = "";  // the accessible name, unique on its form
  TBounds Bounds;
  // A key's, label's or radio button's caption; the text a panel or the entry field starts with.
  const char* Caption = "";
  TFontLook Font = {};
  TColor Color = 0;
  std::int32_t TabOrder = 0;  // greater than 0: the control's place in the Tab order
  const char* Hint = "";      // a tooltip of its own; empty: a key shows its KeyTip, others none
  std::uint8_t Transparent = 0;
  bool SunkenEdge = false;  // a sunken 3-D edge in place of the thin border
  std::uint8_t Visible = 1;
  std::uint8_t TextAlign = kAlignLeft;  // labels and panels
  std::uint8_t AutoSize = 0;            // labels: 1 fits the label to its text
  TColor HoverColor = 0;                // labels: the font colour under the pointer; 0 keeps it
  bool Checked = false;                 // radio buttons: checked at start
  // Panels: the bevel inside the frame (kNoBevel, kLowered, kRaised), its width and the frame's.
  std::uint8_t BevelInner = kNoBevel;
  std::uint32_t BevelWidth = 1;
  std::uint32_t BorderWidth = 0;
  // The key that clicks the control wherever the focus is in the window; none when Key is 0.
  TKeyPress Shortcut = {};
  // The characters that press the key when typed while a key has the focus (not the entry field,
  // which takes them as a formula), as the keyboard layout types them: "\r" is Enter, "\b"
  // Backspace.
  const char* Typed = "";
  // How the history tape writes the calculation of a key that computes on its own, in the formula
  // language with %1 for X: "sqrt(%1)". Empty for the other controls.
  const char* Tape = "";
};

// The settings every windowed element takes from its row.
void SetWindowLook(TOZWin& element, const TLook& look);

// What a key (a button or radio button) says of itself, as GNOME Calculator's keys do: its name
// and, in brackets, the key that presses it: the row's shortcut (as KeyPressName writes it), or
// else the first character typed for it ("Divide [/]", "Clear [Escape]", "Memory store
// [Ctrl+M]"); the name alone when nothing does ("Square root").
std::string KeyTip(const TLook& look);

// Gives the element's control the name of its row; a key also gets its KeyTip as its
// description and, unless the row has a tooltip of its own ("C"), as its tooltip. Other controls
// get no description: a label's, panel's or entry field's caption is its text, which a screen
// reader reads as the content.
void SetAccessibleLook(TControl& control, const TLook& look);

// Gives the element the settings of its row, then initialises it. A caption that lives in the
// control (keys, labels, radio buttons) is set before Init, as are a label's sizing and
// alignment and a radio button's state, so the control has them before it takes the rest.
template <class Element>
void ApplyLook(Element* element, const TLook& look) {
  SetWindowLook(*element, look);
  if constexpr (std::is_same_v<Element, TOZPanel>) {
    element->Caption = look.Caption;
    element->BevelInner = look.BevelInner;
    element->BevelWidth = look.BevelWidth;
    element->BorderWidth = look.BorderWidth;
    element->TextAlign = look.TextAlign;
  } else if constexpr (std::is_same_v<Element, TOZEdit>) {
    element->Text = look.Caption;
  } else if constexpr (!std::is_same_v<Element, TOZListBox>) {
    element->SetCaption(look.Caption);
  }
  if constexpr (std::is_same_v<Element, TOZLabel>) {
    element->SetAutoSize(look.AutoSize);
    element->SetTextAlign(look.TextAlign);
    element->HoverColor = look.HoverColor;
  }
  if constexpr (std::is_same_v<Element, TOZRadioButton>) {
    element->SetChecked(look.Checked ? 0 : 1);  // the element's setter checks on 0
  }
  element->Init();
  SetAccessibleLook(*element->Control(), look);
}

// Gives each element that a row names (a control's role name is its element's name) the look of
// its row, in the rows' order: a table of looks is applied by name, never by position. A row
// whose element is missing, or is no control, is a wiring error and throws std::logic_error.
void ApplyLooks(const TElementList& elements, std::span<const TLook> rows);

// A panel container's panel on `parentControl`, set up and with its control made, so that the
// container's keys can be created on it.
inline std::unique_ptr<TOZPanel> MakePanel(TControl* parentControl, const TLook& look) {
  auto panel = std::make_unique<TOZPanel>(parentControl);
  ApplyLook(panel.get(), look);
  return panel;
}

}  // namespace juv
