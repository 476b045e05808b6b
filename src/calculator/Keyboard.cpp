#include "calculator/Keyboard.h"

namespace juv {

namespace {

// A key and the role name of the control its shortcut clicks.
struct TShortcut {
  TKeyPress Press;
  std::string_view Role;
};

constexpr TShortcut kShortcuts[] = {
    {{VkEscape}, "KeyClear"},        {{'L', MkControl}, "KeyMC"},
    {{'M', MkControl}, "KeyMS"},     {{'R', MkControl}, "KeyMR"},
    {{'Q', MkControl}, "KeyMMinus"}, {{'P', MkControl}, "KeyMPlus"},
    {{FunctionKey(9)}, "KeySign"},   {{FunctionKey(3)}, "RadioG"},
    {{FunctionKey(4)}, "RadioR"},    {{VkBack, MkControl}, "KeyBackspace"},
};

constexpr TKeyPress kCopy{'C', MkControl};

// The control of that role name on `parent` or further down; null when there is none.
TControl* FindRole(TControl* parent, std::string_view role) {
  for (TControl* child : parent->Children()) {
    if (child->RoleName() == role) return child;
    if (TControl* found = FindRole(child, role)) return found;
  }
  return nullptr;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::string ShortcutName(std::string_view role) {
  for (const TShortcut& shortcut : kShortcuts) {
    if (shortcut.Role != role) continue;
    const auto [key, modifiers] = shortcut.Press;
    std::string name;
    if (modifiers & MkControl) name += "Ctrl+";
    if (modifiers & MkShift) name += "Shift+";
    if (modifiers & MkAlt) name += "Alt+";
    if (key == VkEscape) {
      name += "Escape";
    } else if (key == VkBack) {
      name += "Backspace";
    } else if (key >= FunctionKey(1) && key <= FunctionKey(24)) {
      name += "F" + std::to_string(key - FunctionKey(1) + 1);
    } else {
      name += static_cast<char>(key);  // a letter's or digit's code is its character
    }
    return name;
  }
  return {};
}

std::string DisplayNumber(std::string_view display) {
  std::string number;
  for (char c : display) {
    if (c != '\'') number += c == ',' ? '.' : c;
  }
  if (number.ends_with('.')) number.pop_back();
  // What is left must be digits with an optional sign and fraction.
  std::string_view rest = number;
  if (rest.starts_with('-')) rest.remove_prefix(1);
  const std::size_t point = rest.find('.');
  const bool plain = AllDigits(rest.substr(0, point)) &&
                     (point == std::string_view::npos || AllDigits(rest.substr(point + 1)));
  return plain ? number : std::string();
}

TKeyboard::TKeyboard(TFormWindow& form, TMainNetwork& network)
    : form_(form), display_(network.Display->Control()), entry_(network.EntryEdit->EditControl()) {
  for (const TShortcut& shortcut : kShortcuts) keys_.push_back(FindRole(&form, shortcut.Role));
  form.SetFirstFocus(entry_);
  form.SetOnShortcut(MakeDelegate<&TKeyboard::Press>(this));
}

TKeyboard::~TKeyboard() {
  if (form_.OnShortcut().Object == this) form_.SetOnShortcut({});
}

bool TKeyboard::Press(const TKeyPress& press) {
  for (std::size_t i = 0; i < std::size(kShortcuts); ++i) {
    if (kShortcuts[i].Press == press && keys_[i]) {
      keys_[i]->UserClick();
      return true;
    }
  }
  if (press != kCopy) return false;
  if (entry_->Focused() && entry_->Platform().HasSelection(*entry_)) return false;
  const std::string number = DisplayNumber(display_->Text().view());
  if (!number.empty()) entry_->Platform().CopyToClipboard(number);
  return true;
}

}  // namespace juv
