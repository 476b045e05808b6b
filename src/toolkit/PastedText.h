// What a paste puts into the entry field: the text other programs (and this one's display) put on
// the clipboard, rewritten into what the formula language reads. Both backends call it for the
// clipboard and, on X, the primary selection; typing never goes through it.
#pragma once

#include <string>
#include <string_view>

namespace juv {

// The pasted UTF-8 text as the entry field takes it:
//  - the no-break, thin and narrow no-break spaces become ordinary spaces; the multiplication
//    signs "×", "·" and "⋅" become "*", "÷" becomes "/", the minus sign and the other dashes
//    (U+2010 to U+2015, U+FE63, U+FF0D) become "-";
//  - whitespace and line breaks at either end go, and so does one "=" at the end with the
//    whitespace around it ("12+3 =" is "12+3");
//  - grouping marks, "'" and the spaces above, go where they stand between two digits
//    ("1'414,21" is "1414,21", "1 234 567" is "1234567"); elsewhere a space stays, as "7 div 2"
//    needs it;
//  - commas in a single number (see the .cpp) become what the formula language reads.
// Anything else stays as pasted, and Enter then gives "Error." as for typed text. The work is
// linear in the length of the text, which may be a formula of a million characters.
std::string NormalisedPaste(std::string_view pasted);

// Whether the pasted text holds two lines or more with something other than whitespace on them
// ("12" and "34" copied from two cells): a one-line field takes no such text, which as it stands
// would join the lines into one formula or show the line break in it. A line with a line break
// after it ("12\n", a spreadsheet's single cell) or around blank lines is one line.
bool SeveralLines(std::string_view pasted);

}  // namespace juv
