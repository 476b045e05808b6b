// The keys as the elements see them: the Windows virtual-key codes, under names of our own, and
// the US keyboard layout, which says which key types which character. The Windows backend gets
// these codes from the system as they are; the desktop backend turns FLTK's keys into them; the
// headless backend types text through the layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Constants.h"

namespace juv {

// A letter key's code is its capital ('A'..'Z'), a digit key's its digit ('0'..'9').
enum TVirtualKey : std::int32_t {
  VkBack = 0x08,
  VkTab = 0x09,
  VkReturn = 0x0D,
  VkShift = 0x10,
  VkControl = 0x11,
  VkAlt = 0x12,
  VkPause = 0x13,
  VkCapsLock = 0x14,
  VkEscape = 0x1B,
  VkSpace = 0x20,
  VkPageUp = 0x21,
  VkPageDown = 0x22,
  VkEnd = 0x23,
  VkHome = 0x24,
  VkLeft = 0x25,
  VkUp = 0x26,
  VkRight = 0x27,
  VkDown = 0x28,
  VkPrintScreen = 0x2C,
  VkInsert = 0x2D,
  VkDelete = 0x2E,
  VkLeftWindows = 0x5B,
  VkRightWindows = 0x5C,
  VkContextMenu = 0x5D,
  VkNumpad0 = 0x60,  // the keypad's digits follow in order
  VkNumpadMultiply = 0x6A,
  VkNumpadAdd = 0x6B,
  VkNumpadSubtract = 0x6D,
  VkNumpadDecimal = 0x6E,
  VkNumpadDivide = 0x6F,
  VkF1 = 0x70,  // F2 to F24 follow in order
  VkNumLock = 0x90,
  VkScrollLock = 0x91,
  // The punctuation keys, named by the character they type unshifted on the US layout.
  VkSemicolon = 0xBA,
  VkEquals = 0xBB,
  VkComma = 0xBC,
  VkMinus = 0xBD,
  VkPeriod = 0xBE,
  VkSlash = 0xBF,
  VkBackquote = 0xC0,
  VkOpenBracket = 0xDB,
  VkBackslash = 0xDC,
  VkCloseBracket = 0xDD,
  VkQuote = 0xDE,
  // What a key arrives as when the keyboard layout has no key of its own for it.
  VkProcessKey = 0xE5,
};

// F1 to F24 by number.
constexpr std::int32_t FunctionKey(int number) {
  return VkF1 + number - 1;
}

// The key that types `ch` on the US layout, with or without Shift: a letter's capital, a digit,
// the blank, or the punctuation key that carries the character. 0 when no key types it.
std::int32_t VirtualKeyOfChar(char ch);
// The same, but only for the character a key types without Shift: 0 for a capital letter or a
// shifted character ('+', '!', ...).
std::int32_t VirtualKeyOfUnshiftedChar(char ch);

// The keys of the US layout that type a character besides the letters, with the character each
// types without and with Shift.
struct TCharacterKey {
  char Unshifted;
  char Shifted;
  std::int32_t Key;
};

inline constexpr TCharacterKey kUsLayout[] = {
    {'1', '!', '1'},           {'2', '@', '2'},          {'3', '#', '3'},
    {'4', '$', '4'},           {'5', '%', '5'},          {'6', '^', '6'},
    {'7', '&', '7'},           {'8', '*', '8'},          {'9', '(', '9'},
    {'0', ')', '0'},           {' ', ' ', VkSpace},      {';', ':', VkSemicolon},
    {'=', '+', VkEquals},      {',', '<', VkComma},      {'-', '_', VkMinus},
    {'.', '>', VkPeriod},      {'/', '?', VkSlash},      {'`', '~', VkBackquote},
    {'[', '{', VkOpenBracket}, {'\\', '|', VkBackslash}, {']', '}', VkCloseBracket},
    {'\'', '"', VkQuote},
};

// The character a key types on the US layout, with Shift held or not: for Return, Tab, Backspace
// and Escape the control character Windows makes of them, for the keypad its digit or operator
// (Num Lock on). 0 for a key that types nothing.
constexpr char CharOfKey(std::int32_t key, bool shift) {
  switch (key) {
    case VkReturn:
      return '\r';
    case VkTab:
      return '\t';
    case VkBack:
      return '\b';
    case VkEscape:
      return '\x1B';
    case VkNumpadMultiply:
      return '*';
    case VkNumpadAdd:
      return '+';
    case VkNumpadSubtract:
      return '-';
    case VkNumpadDecimal:
      return '.';
    case VkNumpadDivide:
      return '/';
    default:
      break;
  }
  if (key >= VkNumpad0 && key <= VkNumpad0 + 9) return static_cast<char>('0' + (key - VkNumpad0));
  if (key >= 'A' && key <= 'Z') return static_cast<char>(shift ? key : key - 'A' + 'a');
  for (const TCharacterKey& layout : kUsLayout) {
    if (layout.Key == key) return shift ? layout.Shifted : layout.Unshifted;
  }
  return 0;
}

// The modifier keys that can go with a key, as the key-state flags name them.
inline constexpr std::uint32_t kKeyModifiers = MkShift | MkControl | MkAlt;

// A key pressed with the modifiers held at the time (some of kKeyModifiers).
struct TKeyPress {
  std::int32_t Key = 0;
  std::uint32_t Modifiers = 0;
  friend bool operator==(const TKeyPress&, const TKeyPress&) = default;
};

// Whether the press types a visible character (a letter, digit, blank or punctuation, with or
// without Shift) into a text field: with Ctrl or Alt held a key types nothing, as every backend
// delivers it.
constexpr bool TypesText(const TKeyPress& press) {
  if (press.Modifiers & (MkControl | MkAlt)) return false;
  const char ch = CharOfKey(press.Key, (press.Modifiers & MkShift) != 0);
  return ch >= ' ' && ch != '\x7F';
}

// A key press by name, as scripts and the user's guide write one: the modifiers, each with a "+"
// after it ("Ctrl+", "Shift+", "Alt+", each at most once), then the key: a letter, a digit, the
// character another key of the US layout types without Shift ("/", "=", ","), Escape, Return (or
// Enter), Tab, BackSpace (or Backspace), Delete, Space, Up, Down, Left, Right, Home, End, PageUp,
// PageDown, F1 to F12. Case does not matter. Nothing for any other name.
std::optional<TKeyPress> ParseKeyName(std::string_view name);

// The name ParseKeyName reads, as users read it: "Ctrl+M", "F9", "Escape", "Ctrl+Backspace".
std::string KeyPressName(const TKeyPress& press);

}  // namespace juv
