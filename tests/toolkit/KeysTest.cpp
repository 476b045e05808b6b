// The US keyboard layout the backends share: which key types which character.
#include <gtest/gtest.h>

#include <set>

#include "toolkit/Keys.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

TEST(KeysTest, EachCharacterComesFromItsKeyOnTheUsLayout) {
  struct Case {
    char ch;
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
    SCOPED_TRACE(::testing::Message() << "character " << int(static_cast<unsigned char>(c.ch)));
    EXPECT_EQ(VirtualKeyOfChar(c.ch), c.any);
    EXPECT_EQ(VirtualKeyOfUnshiftedChar(c.ch), c.unshifted);
  }
}

TEST(KeysTest, EveryPrintableCharacterHasAKeyAndEachKeyOneUnshiftedCharacter) {
  std::set<std::int32_t> unshiftedKeys;
  int unshifted = 0;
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

}  // namespace
}  // namespace juv::testing
