// What a failed typed formula tells a person beside "Error.": the sentence that says what failed
// and where, and the evaluators the sentence is read from. Both the entry field's notes
// (EntryNotes.h) and the tape (History.h) read them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calculator/MainNetwork.h"
#include "elements/formula/Formula.h"
#include "elements/formula/ozMathParse.h"

namespace juv {

// One short sentence: what failed, then where, as the character number counted from 1 (UTF-8
// characters, not bytes) or "at the end":
//   "Syntax error at character 3", "Missing ) at the end",
//   "No value: division by zero at character 2".
std::string FailureSentence(std::string_view formula, const TFormula::TFailure& failure);

// The two evaluators of a typed formula, radians first, inside the network's FormulaEval block;
// their OutError links are what code beside the network taps to learn of a failure.
std::array<TOZMathParse*, 2> TypedFormulaParsers(const TMainNetwork& network);

// Whether `text` is the error text the calculator itself shows ("Error. "), blanks around it
// aside: entered again it is no formula of the user's.
bool IsErrorText(const TMainNetwork& network, std::string_view text);

}  // namespace juv
