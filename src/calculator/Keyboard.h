// The calculator's keyboard. The entry field has the focus when the window first shows, so that
// a formula can be typed and evaluated with Enter at once. The keys that typing cannot reach
// have shortcuts that work wherever the focus is in the window, those Windows Calculator users
// know; each stands in its key's row in Face.h, and KeyRegistry.h holds them with every other key
// the calculator answers.
//
// A shortcut clicks its key through the call every backend's mouse click ends in, so the network
// cannot tell the two apart; unlike a click, it leaves the focus where it is. Ctrl+C copies the
// display's number to the clipboard (see DisplayNumber), except when the entry field has the
// focus and a selection, which the field then copies itself. Escape never closes the window.
//
// While a key (a button or radio button) has the focus, what would be formula entry in the entry
// field presses keys instead, the focus staying put: a character typed, on the main keys or the
// keypad, presses the key whose row in Face.h lists it (digits, + - * x / , . =), Enter presses
// "=" and Backspace "<=". The character is the one the user's keyboard layout makes, which the
// backend hands over once the key has gone through (TFormWindow::OnTyped): a German "+" key
// types "+", where a US one types "=". The arrow keys move the focus to the neighbouring key on the
// window, all panels' keys in one plane of the form's client area: of the keys whose centre lies
// beyond the focused key's centre in that direction and whose extent across the direction overlaps
// the focused key's, the one with the nearest centre along the direction, then across it, then the
// leftmost and topmost. None such (the window's edge), and the focus stays. Space is left to the
// focused key, which the FLTK and Windows backends press on its release, as Windows does.
//
// Every other key goes on to the focused control: in the entry field digits, operators, Enter,
// Backspace and the arrows are the field's own.
//
// F1 opens the user's guide, guide.html, with the desktop's browser. It is looked for where each
// way of having the program puts it: beside the program (the Windows download and install), in
// share/doc/juvcalc beside the program's bin folder (an install on Linux), and where a build
// makes it (the build's docs folder). Where none is there, or the browser cannot be started, a
// message box says where the guide is, or belongs. F1 changes nothing in the calculator.
//
// The object works on the form's controls, which the platform owns; it must not outlive the
// platform, and it takes its handler off the form when it goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculator/MainNetwork.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace juv {

// The display's text as a number other programs (and the entry field) read back: without the
// grouping marks, with a decimal point for the display's comma, and without a point at the end
// ("1'234,5" gives "1234.5", "36." gives "36"). Empty when the display shows no number, as for
// "Error. ".
std::string DisplayNumber(std::string_view display);

class TKeyboard {
 public:
  // Gives the form its first focus and its shortcuts.
  TKeyboard(TFormWindow& form, TMainNetwork& network);
  ~TKeyboard();
  TKeyboard(const TKeyboard&) = delete;
  TKeyboard& operator=(const TKeyboard&) = delete;

  // A key pressed in the form; true when it was a shortcut.
  bool Press(const TKeyPress& press);
  // A character typed on a control of the form that takes no text.
  void Typed(char ch);

 private:
  void OpenGuide();
  void GuideNotOpened();
  // The focused control when it is a key of this form; null otherwise.
  TControl* FocusedKey() const;
  // The key the arrow key `arrow` moves the focus to from `from`; null at the window's edge.
  TControl* Neighbour(TControl* from, std::int32_t arrow);

  TFormWindow& form_;
  TControl* display_;
  TEditControl* entry_;
  // Each shortcut and the control it clicks.
  struct TShortcut {
    TKeyPress Press;
    TControl* Key;
  };
  std::vector<TShortcut> shortcuts_;
  // Each key and the characters that press it while a key has the focus.
  struct TTyped {
    std::string_view Chars;
    TControl* Key;
  };
  std::vector<TTyped> typed_;
  // The guide last handed to the browser, for the message if the browser fails.
  std::string guide_;
};

}  // namespace juv
