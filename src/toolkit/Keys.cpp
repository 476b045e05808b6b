#include "toolkit/Keys.h"

#include <cctype>
#include <utility>

namespace juv {

namespace {

// The keys named by a word rather than by the character they type.
struct TNamedKey {
  std::string_view Name;
  std::int32_t Key;
};

constexpr TNamedKey kNamedKeys[] = {
    {"escape", VkEscape},  {"return", VkReturn}, {"enter", VkReturn},      {"tab", VkTab},
    {"backspace", VkBack}, {"delete", VkDelete}, {"space", VkSpace},       {"up", VkUp},
    {"down", VkDown},      {"left", VkLeft},     {"right", VkRight},       {"home", VkHome},
    {"end", VkEnd},        {"pageup", VkPageUp}, {"pagedown", VkPageDown},
};

// A modifier as a key name starts with it, and its key-state flag.
struct TModifierName {
  std::string_view Prefix;
  std::uint32_t Flag;
};

constexpr TModifierName kModifierNames[] = {
    {"ctrl+", MkControl},
    {"shift+", MkShift},
    {"alt+", MkAlt},
};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return !text.empty();
}

// The key alone, without modifiers; 0 for no key of that name.
std::int32_t KeyOfName(std::string_view name) {
  if (name.size() == 1) {
    // A letter, a digit or the character a key types without Shift ("/", "=", ","); a space
    // is named by its word.
    const char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return ch == ' ' ? 0 : VirtualKeyOfUnshiftedChar(ch);
  }
  for (const TNamedKey& key : kNamedKeys) {
    if (SameLetters(name, key.Name)) return key.Key;
  }
  // F1 to F12.
  if (name.size() < 2 || name.size() > 3 || (name[0] != 'F' && name[0] != 'f')) return 0;
  const std::string_view digits = name.substr(1);
  if (!AllDigits(digits) || digits[0] == '0') return 0;
  int number = 0;
  for (char c : digits) number = 10 * number + (c - '0');
  return number <= 12 ? FunctionKey(number) : 0;
}

// The modifier whose name `name` starts with, followed by more; null when none.
const TModifierName* ModifierAtStart(std::string_view name) {
  for (const TModifierName& modifier : kModifierNames) {
    if (name.size() > modifier.Prefix.size() &&
        SameLetters(name.substr(0, modifier.Prefix.size()), modifier.Prefix))
      return &modifier;
  }
  return nullptr;
}

}  // namespace

std::int32_t VirtualKeyOfUnshiftedChar(char ch) {
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
  for (const TCharacterKey& key : kUsLayout) {
    if (key.Unshifted == ch) return key.Key;
  }
  return 0;
}

std::int32_t VirtualKeyOfChar(char ch) {
  if (ch >= 'A' && ch <= 'Z') return ch;
  for (const TCharacterKey& key : kUsLayout) {
    if (key.Shifted == ch) return key.Key;
  }
  return VirtualKeyOfUnshiftedChar(ch);
}

std::optional<TKeyPress> ParseKeyName(std::string_view name) {
  TKeyPress press;
  while (const TModifierName* modifier = ModifierAtStart(name)) {
    if (press.Modifiers & modifier->Flag) return std::nullopt;
    press.Modifiers |= modifier->Flag;
    name.remove_prefix(modifier->Prefix.size());
  }
  press.Key = KeyOfName(name);
  if (press.Key == 0) return std::nullopt;
  return press;
}

std::string KeyPressName(const TKeyPress& press) {
  // The keys' names as the guide writes them; ParseKeyName takes any case.
  static constexpr std::pair<std::int32_t, const char*> kNames[] = {
      {VkEscape, "Escape"}, {VkReturn, "Enter"},      {VkTab, "Tab"},   {VkBack, "Backspace"},
      {VkDelete, "Delete"}, {VkSpace, "Space"},       {VkUp, "Up"},     {VkDown, "Down"},
      {VkLeft, "Left"},     {VkRight, "Right"},       {VkHome, "Home"}, {VkEnd, "End"},
      {VkPageUp, "PageUp"}, {VkPageDown, "PageDown"},
  };
  std::string name;
  if (press.Modifiers & MkControl) name += "Ctrl+";
  if (press.Modifiers & MkShift) name += "Shift+";
  if (press.Modifiers & MkAlt) name += "Alt+";
  for (const auto& [key, keyName] : kNames) {
    if (key == press.Key) return name + keyName;
  }
  if (press.Key >= FunctionKey(1) && press.Key <= FunctionKey(24)) {
    return name + "F" + std::to_string(press.Key - FunctionKey(1) + 1);
  }
  // A letter's code is its capital; any other key is named by what it types without Shift.
  if (press.Key >= 'A' && press.Key <= 'Z') return name + static_cast<char>(press.Key);
  const char typed = CharOfKey(press.Key, false);
  return typed != 0 ? name + typed : std::string();
}

}  // namespace juv
