// The US keyboard layout the backends share (which key types which character) and the names of
// key presses.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "toolkit/Keys.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

// Checks the keyboard tables in both directions: from a character to its key, from a key and Shift
// back to the character, and between key names and key presses. The lookups must agree with each
// other, so several tests feed the result of one function into another and expect the starting
// value again. Tables of cases cover the exceptions, and loops cover the whole printable range.
TEST(KeysTest, EachCharacterComesFromItsKeyOnTheUsLayout) {
  struct Case {
    char ch;
    // Zero means no key. A character that needs Shift has a key only in the first: '!' gives '1'
    // and then 0.
    std::int32_t any, unshifted;  // VirtualKeyOfChar, VirtualKeyOfUnshiftedChar
  };
  for (const Case& c : {
           Case{'a', 'A', 'A'},
           Case{'z', 'Z', 'Z'},
           Case{'A', 'A', 0},
           Case{'Q', 'Q', 0},
           Case{'0', '0', '0'},
           Case{'9', '9', '9'},
           Case{'!', '1', 0},
           Case{')', '0', 0},
           Case{'&', '7', 0},
           Case{' ', VkSpace, VkSpace},
           Case{'=', VkEquals, VkEquals},
           Case{'+', VkEquals, 0},
           Case{'-', VkMinus, VkMinus},
           Case{'_', VkMinus, 0},
           Case{';', VkSemicolon, VkSemicolon},
           Case{':', VkSemicolon, 0},
           Case{'\'', VkQuote, VkQuote},
           Case{'"', VkQuote, 0},
           Case{'`', VkBackquote, VkBackquote},
           Case{'~', VkBackquote, 0},
           Case{'\\', VkBackslash, VkBackslash},
           Case{'|', VkBackslash, 0},
           Case{'[', VkOpenBracket, VkOpenBracket},
           Case{'}', VkCloseBracket, 0},
           Case{'.', VkPeriod, VkPeriod},
           Case{'<', VkComma, 0},
           Case{'?', VkSlash, 0},
           // No key of the layout types these.
           Case{'\t', 0, 0},
           Case{'\0', 0, 0},
           Case{'\x7F', 0, 0},
           Case{'\xE9', 0, 0},
       }) {
    // The cast keeps bytes above 127 positive where char is signed, so '\xE9' is reported as 233.
    SCOPED_TRACE(::testing::Message() << "character " << int(static_cast<unsigned char>(c.ch)));
    EXPECT_EQ(VirtualKeyOfChar(c.ch), c.any);
    EXPECT_EQ(VirtualKeyOfUnshiftedChar(c.ch), c.unshifted);
  }
}

TEST(KeysTest, EveryPrintableCharacterHasAKeyAndEachKeyOneUnshiftedCharacter) {
  // The set drops duplicates while the counter does not, so equal totals prove that no two
  // characters share an unshifted key.
  std::set<std::int32_t> unshiftedKeys;
  int unshifted = 0;
  // The range ends at '~', which is 126, so the increment stays within a signed char.
  for (char ch = ' '; ch <= '~'; ++ch) {
    SCOPED_TRACE(::testing::Message() << "'" << ch << "'");
    const std::int32_t key = VirtualKeyOfChar(ch);
    EXPECT_NE(key, 0);
    const std::int32_t plain = VirtualKeyOfUnshiftedChar(ch);
    if (plain != 0) {
      EXPECT_EQ(plain, key);  // without Shift it is the same key
      unshiftedKeys.insert(plain);
      ++unshifted;
    }
  }
  // 26 letters, 10 digits, the space bar and 11 punctuation keys, no two alike.
  EXPECT_EQ(unshifted, 48);
  EXPECT_EQ(unshiftedKeys.size(), 48u);
}

// KeyOfChar answers VkProcessKey where VirtualKeyOfChar answers 0, as for '\xE9'. The result
// carries no Shift state: '*' gives plain '8'.
TEST(KeysTest, TheHeadlessKeyboardAddsTheControlCharactersAndMarksUnknownOnesProcessed) {
  EXPECT_EQ(THeadlessPlatform::KeyOfChar('\r'), VkReturn);
  EXPECT_EQ(THeadlessPlatform::KeyOfChar('\n'), VkReturn);
  EXPECT_EQ(THeadlessPlatform::KeyOfChar('\t'), VkTab);
  EXPECT_EQ(THeadlessPlatform::KeyOfChar('\b'), VkBack);
  EXPECT_EQ(THeadlessPlatform::KeyOfChar('q'), 'Q');
  EXPECT_EQ(THeadlessPlatform::KeyOfChar('*'), '8');
  EXPECT_EQ(THeadlessPlatform::KeyOfChar('\x01'), VkProcessKey);
  EXPECT_EQ(THeadlessPlatform::KeyOfChar('\xE9'), VkProcessKey);
}

// Each character a key types comes back from that key, with Shift exactly when the unshifted key
// types another character.
TEST(KeysTest, AKeyTypesTheCharacterItCameFrom) {
  for (char ch = ' '; ch <= '~'; ++ch) {
    SCOPED_TRACE(::testing::Message() << "'" << ch << "'");
    // For '*' the unshifted lookup gives 0, so Shift is held and key '8' must type '*'. For 'a' it
    // gives 'A', so the key is tried without Shift.
    const bool shift = VirtualKeyOfUnshiftedChar(ch) == 0;
    EXPECT_EQ(CharOfKey(VirtualKeyOfChar(ch), shift), ch);
  }
  EXPECT_EQ(CharOfKey(VkReturn, false), '\r');
  EXPECT_EQ(CharOfKey(VkTab, true), '\t');
  EXPECT_EQ(CharOfKey(VkBack, false), '\b');
  EXPECT_EQ(CharOfKey(VkEscape, false), '\x1B');
  // Zero stands for a key that types no character, with or without Shift.
  EXPECT_EQ(CharOfKey(FunctionKey(1), false), 0);
  EXPECT_EQ(CharOfKey(VkDelete, true), 0);
  // The keypad types the same whatever the layout (Num Lock on).
  EXPECT_EQ(CharOfKey(VkNumpad0 + 7, false), '7');
  EXPECT_EQ(CharOfKey(VkNumpadMultiply, false), '*');
  EXPECT_EQ(CharOfKey(VkNumpadDecimal, false), '.');
}

// Names are read without regard to case, modifiers may come in any order, and some keys have two
// names. A punctuation key goes by its unshifted character, so '+' is written "Shift+=".
TEST(KeysTest, KeyNamesGiveTheKeyAndItsModifiers) {
  struct Case {
    const char* name;
    std::int32_t key;
    std::uint32_t modifiers;
  };
  for (const Case& c : {
           Case{"Escape", VkEscape, 0},
           Case{"escape", VkEscape, 0},
           Case{"Return", VkReturn, 0},
           Case{"Enter", VkReturn, 0},
           Case{"Tab", VkTab, 0},
           Case{"Shift+Tab", VkTab, MkShift},
           Case{"BackSpace", VkBack, 0},
           Case{"Backspace", VkBack, 0},
           Case{"Ctrl+BackSpace", VkBack, MkControl},
           Case{"Delete", VkDelete, 0},
           Case{"Space", VkSpace, 0},
           Case{"F1", FunctionKey(1), 0},
           Case{"F9", FunctionKey(9), 0},
           Case{"f12", FunctionKey(12), 0},
           Case{"a", 'A', 0},
           Case{"M", 'M', 0},
           Case{"7", '7', 0},
           Case{"Ctrl+M", 'M', MkControl},
           Case{"ctrl+m", 'M', MkControl},
           Case{"Shift+8", '8', MkShift},
           Case{"/", VkSlash, 0},
           Case{"=", VkEquals, 0},
           Case{"Shift+=", VkEquals, MkShift},
           Case{",", VkComma, 0},
           Case{"-", VkMinus, 0},
           Case{"Alt+Shift+Ctrl+Q", 'Q', MkAlt | MkShift | MkControl},
       }) {
    SCOPED_TRACE(c.name);
    const std::optional<TKeyPress> press = ParseKeyName(c.name);
    // Stops the test here, since reading an empty optional below would be undefined.
    ASSERT_TRUE(press.has_value());
    EXPECT_EQ(*press, (TKeyPress{c.key, c.modifiers}));
    // Compares presses, not spellings, because "Enter" and "Return" give the same press and
    // KeyPressName can return only one name for it.
    EXPECT_EQ(ParseKeyName(KeyPressName(*press)), press) << KeyPressName(*press);
  }
}

// Refused are a missing key, a repeated or unknown modifier, surrounding spaces, and function keys
// outside F1 to F12 or written with a leading zero. "*" is refused too, although Shift+8 types it:
// a name means a key, not a character.
TEST(KeysTest, OtherNamesAreNoKeys) {
  for (const char* name :
       {"", "Esc", "Ctrl+", "Ctrl", "+", "Ctrl++", "Ctrl+Ctrl+M", "Shift-A", "F0", "F13", "F01",
        "F1x", "Fx", "é", "*", "Ctrl+MM", " A", "A ", "Super+A"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ParseKeyName(name).has_value());
  }
}

}  // namespace
}  // namespace juv::testing
