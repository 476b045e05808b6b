/*
 * Turns a formula failure into a sentence for the user, and finds in the network what its callers
 * need for that: the two parsers that report failures, and the text that marks a formula as the
 * calculator's own error message. A network lacking either is a wiring mistake and throws.
 */
#include "calculator/FormulaFailure.h"

#include <stdexcept>

#include "calculator/blocks/FormulaCalc.h"
#include "calculator/blocks/FormulaEval.h"
#include "elements/logic/ozDoData.h"

namespace juv {

namespace {

// Narrows the view without copying, so the result lives only as long as the caller's text; all
// blanks give an empty view.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// What failed, in the words a calculator's user knows.
const char* FaultWords(TFormula::TFault fault) {
  using F = TFormula::TFault;
  switch (fault) {
    case F::Unexpected:
      return "Syntax error";
    case F::UnknownName:
      return "Unknown name";
    case F::MissingOpen:
      return "Missing (";
    case F::MissingClose:
      return "Missing )";
    case F::TooDeep:
      return "Nested too deeply";
    case F::DivisionByZero:
      return "No value: division by zero";
    case F::Domain:
      return "No value: undefined";
    case F::Overflow:
      return "No value: too large";
    case F::NoArgument:
      return "No value: no argument";
  }
  // Reached only by a value outside the cases above.
  return "Error";
}

}  // namespace

std::string FailureSentence(std::string_view formula, const TFormula::TFailure& failure) {
  std::string sentence = FaultWords(failure.Fault);
  // Also covers an empty formula, where even offset 0 is at the end.
  if (failure.Offset >= formula.size()) return sentence + " at the end";
  // A character is a byte that does not continue a UTF-8 sequence.
  std::size_t character = 1;
  // The offset counts bytes: in "é+*" the "*" is at offset 3, but the second byte of "é" is
  // skipped, giving character 3.
  for (std::size_t i = 0; i < failure.Offset; ++i) {
    if ((static_cast<unsigned char>(formula[i]) & 0xC0) != 0x80) ++character;
  }
  return sentence + " at character " + std::to_string(character);
}

std::array<TOZMathParse*, 2> TypedFormulaParsers(const TMainNetwork& network) {
  TFormulaCalc* calc = nullptr;
  network.Elements().ForEachKept([&](const TObject* standing, TObject& object) {
    auto* eval = dynamic_cast<TFormulaEval*>(&object);
    // Both the standing element and the type must match, so another block of the same type is
    // passed over.
    if (standing != network.FormulaEval || !eval) return;
    eval->ForEachNested([&](const TObject& nestedStanding, TContainer& nested) {
      if (&nestedStanding == eval->FormulaCalc) calc = dynamic_cast<TFormulaCalc*>(&nested);
    });
  });
  if (!calc) throw std::logic_error("the network has no typed formula evaluators");
  return {calc->RadianParser, calc->DegreeParser};
}

bool IsErrorText(const TMainNetwork& network, std::string_view text) {
  const auto* errorText = network.Find<TOZDoData>("ErrorText");
  if (!errorText) throw std::logic_error("the network has no error text");
  // Reads the element's current data, so a changed wording still matches.
  return Trimmed(text) == Trimmed(AsText(errorText->Data).view());
}

}  // namespace juv
