#include "toolkit/Keys.h"

namespace juv {

namespace {

// The keys of the US layout that type a character besides the letters, with the character each
// types without and with Shift.
struct TCharacterKey {
  char Unshifted;
  char Shifted;
  std::int32_t Key;
};

constexpr TCharacterKey kUsLayout[] = {
    {'1', '!', '1'},           {'2', '@', '2'},          {'3', '#', '3'},
    {'4', '$', '4'},           {'5', '%', '5'},          {'6', '^', '6'},
    {'7', '&', '7'},           {'8', '*', '8'},          {'9', '(', '9'},
    {'0', ')', '0'},           {' ', ' ', VkSpace},      {';', ':', VkSemicolon},
    {'=', '+', VkEquals},      {',', '<', VkComma},      {'-', '_', VkMinus},
    {'.', '>', VkPeriod},      {'/', '?', VkSlash},      {'`', '~', VkBackquote},
    {'[', '{', VkOpenBracket}, {'\\', '|', VkBackslash}, {']', '}', VkCloseBracket},
    {'\'', '"', VkQuote},
};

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

}  // namespace juv
