// What a paste puts into the entry field.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "toolkit/PastedText.h"

namespace juv::testing {
namespace {

TEST(PastedTextTest, PastedTextsBecomeWhatTheFormulaLanguageReads) {
  struct Case {
    const char* pasted;
    const char* entry;
  };
  for (const Case& c : {
           // The display's own text, grouping marks of other programs.
           Case{"1'414,2135623731", "1414.2135623731"},
           Case{"1'234.", "1234."},
           Case{"-1'234,5", "-1234.5"},
           Case{"1 234 567", "1234567"},
           Case{"1\u00A0234\u2009567\u202F890", "1234567890"},
           Case{"0,123 456", "0.123456"},
           // Signs of other programs; the spaces around them stay.
           Case{"12 × 3", "12 * 3"},
           Case{"2·3⋅4", "2*3*4"},
           Case{"10 ÷ 4", "10 / 4"},
           Case{"7 − 2", "7 - 2"},
           Case{"\u20101\u20112\u20123\u20134\u20145\u20156\uFE637\uFF0D8", "-1-2-3-4-5-6-7-8"},
           Case{"−3,5", "-3.5"},
           Case{"12\u00A0×\u00A03", "12 * 3"},
           // Ends.
           Case{"12+3=", "12+3"},
           Case{"  12 + 3 =  \r\n", "12 + 3"},
           Case{"\n\t1,5\n", "1.5"},
           Case{" = ", ""},
           Case{"12+3==", "12+3="},
           // Commas: decimal in a single number without a point, thousands marks by their place.
           Case{"3,5", "3.5"},
           Case{"1,234", "1.234"},
           Case{"+1,5e3", "+1.5e3"},
           Case{"1,234.5", "1234.5"},
           Case{"1,234,567", "1234567"},
           Case{"1,234,567.25E-2", "1234567.25E-2"},
           Case{"1,234.", "1234."},
           // Formulas keep their commas and spaces.
           Case{"max(1,5)", "max(1,5)"},
           Case{"max(1, 5)", "max(1, 5)"},
           Case{"7 div 2", "7 div 2"},
           Case{"1,5+1", "1,5+1"},
           Case{"2 e3", "2 e3"},
           // What cannot be read stays as pasted.
           Case{"1,23.5", "1,23.5"},
           Case{"1,2,3", "1,2,3"},
           Case{"1.234,5", "1.234,5"},
           Case{"1,,5", "1,,5"},
           Case{",5", ",5"},
           Case{"5,", "5,"},
           Case{"--1,5", "--1,5"},
           Case{"1,5e", "1,5e"},
           Case{"'1", "'1"},
           Case{"1'", "1'"},
           Case{"a 1", "a 1"},
           Case{"é×", "é*"},
           Case{"\xE2\x88", "\xE2\x88"},
       }) {
    SCOPED_TRACE(c.pasted);
    EXPECT_EQ(NormalisedPaste(c.pasted), c.entry);
  }
}

// Two lines with something on each are refused whole; line breaks and blank lines around one
// line are not a second line.
TEST(PastedTextTest, TwoFilledLinesAreSeveralLines) {
  struct Case {
    std::string_view pasted;
    bool several;
  };
  for (const Case& c : {
           Case{"12\n34", true},
           Case{"12\r\n34\r\n", true},
           Case{"12\r34", true},
           Case{"\n\n12\n  \t\n34", true},
           Case{"a\nb\nc", true},
           Case{"12", false},
           Case{"12\n", false},
           Case{"12\r\n", false},
           Case{"\n  12  \n\n \t \r\n", false},
           Case{"1 2\t3", false},
           Case{"", false},
           Case{"\n\n", false},
       }) {
    SCOPED_TRACE(c.pasted);
    EXPECT_EQ(SeveralLines(c.pasted), c.several);
  }
}

}  // namespace
}  // namespace juv::testing
