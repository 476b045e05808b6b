// The notes beside the entry field, on the whole calculator with the tape and Up attached as the
// programs attach them: why and where a typed formula failed, in the field's tooltip and
// accessible description once "Error. " shows, until the next input; Up bringing the formula back
// with the caret where the evaluation stopped; the error text entered again, which is no
// calculation; and a paste of several lines, which the field refuses.
#include <gtest/gtest.h>

#include <string>

#include "calculator/FormulaFailure.h"
#include "calculator/History.h"
#include "support/CalculatorSession.h"
#include "support/HeadlessFixture.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

using TSession = TCalculatorSession;

std::string Description(const TSession& s) {
  return s.Entry()->AccessibleDescription().str();
}
std::string Tooltip(const TSession& s) {
  return s.Entry()->Tooltip() ? s.Entry()->Tooltip()->Text().str() : std::string();
}

struct FailureRow {
  std::string formula;
  std::string sentence;
  std::size_t stop;  // the byte the caret goes before on Up
};

TEST(EntryNotesTest, AFailedFormulaSaysWhyAndWhereAndUpPutsTheCaretThere) {
  const std::string deep(1100, '(');
  const std::vector<FailureRow> rows = {
      {"2+*3", "Syntax error at character 3", 2},
      {"2+", "Syntax error at the end", 2},
      {"2 3", "Syntax error at character 3", 2},
      {"2*-3", "Syntax error at character 2", 1},
      {"3!!", "Syntax error at character 3", 2},
      {"%2", "Syntax error at character 2", 1},
      {"atan(1 2)", "Syntax error at character 8", 7},
      {"max(1 2)", "Missing ) at character 7", 6},
      {"log(-2,8)", "No value: undefined at character 1", 0},
      {"foo(2)+1", "Unknown name at character 1", 0},
      {"1+\xC3\xB1", "Unknown name at character 3", 2},
      {"sqrt 4", "Missing ( at character 6", 5},
      {"(1+2", "Missing ) at the end", 4},
      {"sqrt(4", "Missing ) at the end", 6},
      {deep + "1", "Nested too deeply at character 1026", 1025},
      {"1/0", "No value: division by zero at character 2", 1},
      {"5+7 mod 0.3", "No value: division by zero at character 5", 4},
      {":0", "No value: division by zero at character 1", 0},
      {"sqrt(-1)", "No value: undefined at character 1", 0},
      {"1+ln(0)", "No value: undefined at character 3", 2},
      {"(-8)^0.5", "No value: undefined at character 5", 4},
      {"(-1)!", "No value: undefined at character 5", 4},
      {"1e999", "No value: too large at character 1", 0},
      {"2+1e308*10", "No value: too large at character 8", 7},
      {"%1", "No value: no argument at character 1", 0},
  };
  TSession([&](TSession& s) {
    for (const FailureRow& row : rows) {
      SCOPED_TRACE(row.formula.substr(0, 40));
      s.Enter(row.formula);
      // The texts the network shows are the error text, as they always were.
      EXPECT_EQ(s.Display(), "Error. ");
      EXPECT_EQ(s.Entry()->Text(), "Error. ");
      EXPECT_EQ(Description(s), row.sentence);
      EXPECT_EQ(Tooltip(s), row.sentence);

      s.platform.Press(Key("Up"));
      EXPECT_EQ(s.Entry()->Text(), row.formula);
      EXPECT_EQ(s.Entry()->SelStart(), row.stop);
      EXPECT_EQ(s.Entry()->SelLength(), 0u);
      // Up was an input: the note is over.
      EXPECT_EQ(Description(s), "");
      EXPECT_EQ(Tooltip(s), "");
    }
  });
}

TEST(EntryNotesTest, TheSentenceCountsCharactersNotBytes) {
  // A failure after a two-byte character: the evaluator stops at byte 4, the fourth character.
  EXPECT_EQ(FailureSentence("\xC3\xB1+*1", {TFormula::TFault::Unexpected, 3}),
            "Syntax error at character 3");
  EXPECT_EQ(FailureSentence("1/0", {TFormula::TFault::DivisionByZero, 1}),
            "No value: division by zero at character 2");
  EXPECT_EQ(FailureSentence("", {TFormula::TFault::Unexpected, 0}), "Syntax error at the end");
}

TEST(EntryNotesTest, TheNoteWaitsForTheErrorTextAndGoesWithTheNextInput) {
  TSession([](TSession& s) {
    s.platform.Type(s.Entry(), "2+*3");
    s.platform.PressEnter(s.Entry());
    s.platform.Advance(60);  // evaluated, but the error text is a step away
    EXPECT_EQ(Description(s), "");
    s.platform.Advance(60);
    EXPECT_EQ(Description(s), "Syntax error at character 3");

    // Time alone changes nothing; a click does.
    s.platform.Advance(5000);
    EXPECT_EQ(Description(s), "Syntax error at character 3");
    s.platform.Click(s.platform.Find("KeyPlus"));
    EXPECT_EQ(Description(s), "");
    EXPECT_EQ(Tooltip(s), "");

    // An input sooner than the error text completes it first: the note shows, and that input
    // ends it at once.
    s.platform.Type(s.Entry(), "1/0");
    s.platform.PressEnter(s.Entry());
    s.platform.Press(Key("Up"));
    EXPECT_EQ(s.Display(), "Error. ");
    EXPECT_EQ(Description(s), "");
    EXPECT_EQ(s.Entry()->Text(), "1/0");
    EXPECT_EQ(s.Entry()->SelStart(), 1u);
  });
}

TEST(EntryNotesTest, TheKeysErrorsAndTheErrorTextEnteredAgainGetNoNoteAndNoEntry) {
  TSession([](TSession& s) {
    // Sqrt of -4 and 1/0 through the keys: "Error." as always, no note.
    for (const char* key : {"4", "KeySign", "KeySqrt"}) s.platform.Click(s.platform.Find(key));
    s.platform.Advance(120);
    EXPECT_EQ(s.Display(), "Error. ");
    for (const char* key : {"1", "KeyDivide", "KeyZero", "KeyEquals"})
      s.platform.Click(s.platform.Find(key));
    s.platform.Advance(120);
    EXPECT_EQ(s.Display(), "Error. ");
    EXPECT_EQ(Description(s), "");
    EXPECT_EQ(Tooltip(s), "");
    ASSERT_EQ(s.history.Entries().size(), 2u);  // sqrt(-4) and 1/0 are calculations

    s.Enter("1/0");
    EXPECT_EQ(s.history.Entries().size(), 3u);
    ASSERT_EQ(s.Entry()->Text(), "Error. ");
    s.platform.PressEnter(s.Entry());  // Enter on the error text the field shows
    s.platform.Advance(120);
    EXPECT_EQ(s.Display(), "Error. ");
    EXPECT_EQ(s.history.Entries().size(), 3u);
    EXPECT_EQ(Description(s), "");
    for (const char* typed : {"Error.", "  Error.  "}) {
      s.Enter(typed);
      EXPECT_EQ(s.history.Entries().size(), 3u) << typed;
    }
    // A formula that only contains the word is the user's own.
    s.Enter("Error+1");
    EXPECT_EQ(s.history.Entries().size(), 4u);
    EXPECT_EQ(Description(s), "Unknown name at character 1");
  });
}

TEST(EntryNotesTest, APasteOfSeveralLinesLeavesTheFieldAndSaysWhy) {
  TSession([](TSession& s) {
    s.platform.Type(s.Entry(), "7+");
    s.platform.Paste(s.Entry(), "12\n34");
    EXPECT_EQ(s.Entry()->Text(), "7+");
    EXPECT_EQ(s.Entry()->SelStart(), 2u);
    EXPECT_EQ(Description(s), "Nothing pasted: the text has more than one line");
    EXPECT_EQ(Tooltip(s), "Nothing pasted: the text has more than one line");

    // The next input ends the note; one line with its line break (a spreadsheet's cell) pastes.
    s.platform.Paste(s.Entry(), "12\r\n");
    EXPECT_EQ(s.Entry()->Text(), "7+12");
    EXPECT_EQ(Description(s), "");
    s.platform.PressEnter(s.Entry());
    s.platform.Advance(60);
    EXPECT_EQ(s.Display(), "19.");
  });
}

}  // namespace
}  // namespace juv::testing
