// The calculator's keyboard, on the whole calculator as the programs start it: the entry field
// focused at start, each shortcut doing what a click on its key does, Ctrl+C copying the
// display's number, F1 handing the guide to the desktop's browser, and every other key going on
// to the focused control.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "calculator/Calculator.h"
#include "calculator/Face.h"
#include "calculator/Keyboard.h"
#include "support/HeadlessFixture.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

TEST(DisplayNumberTest, IsTheDisplaysTextAsAPlainNumber) {
  struct Case {
    const char* display;
    const char* number;
  };
  for (const Case& c : {
           Case{"0.", "0"},
           Case{"36.", "36"},
           Case{"-81.", "-81"},
           Case{"1'234'567.", "1234567"},
           Case{"1'234'567,5", "1234567.5"},
           Case{"-100'000'000'000'000.", "-100000000000000"},
           Case{"0,333333333333333", "0.333333333333333"},
           Case{"0,00001", "0.00001"},
           Case{"5,", "5"},  // a point just typed
           Case{"Error. ", ""},
           Case{"", ""},
           Case{"-", ""},
           Case{",5", ""},
           Case{"1,2,3", ""},
       }) {
    SCOPED_TRACE(c.display);
    EXPECT_EQ(DisplayNumber(c.display), c.number);
  }
}

// One session of the calculator on its own headless platform; `session` runs inside its message
// loop.
struct TSession {
  THeadlessPlatform platform;
  TMainNetwork* network = nullptr;

  explicit TSession(const std::function<void(TSession&)>& session,
                    const std::string& commandLine = "juvcalc") {
    platform.SetCommandLine(commandLine);
    platform.SetDriver([&] { session(*this); });
    RunCalculator(platform, [this](TOZMainForm&, TMainNetwork& n) { network = &n; });
  }

  TEditControl* Entry() const { return network->EntryEdit->EditControl(); }
  void Click(const char* caption) {
    EXPECT_TRUE(platform.Click(platform.Find(caption))) << caption;
  }
  void Press(const char* name) { platform.Press(Key(name)); }
  // What the user sees: display, entry field, Y, M and the angle unit.
  std::string State() const {
    const TMainNetwork& n = *network;
    return n.Display->Control()->Text().str() + " | " + n.EntryEdit->Control()->Text().str() +
           " | " + n.YPanel->Panel()->Control()->Text().str() + " | " +
           n.MemoryPanel->Panel()->Control()->Text().str() + " | " +
           (n.RadioG->RadioControl()->Checked() ? "G" : "R");
  }
};

// A folder standing for where the program is installed or built: the program's file and the
// guides put there, removed at the end.
class TProgramFolder {
 public:
  TProgramFolder() {
    char pattern[] = "/tmp/juv-guide.XXXXXX";
    root_ = std::filesystem::canonical(mkdtemp(pattern));
  }
  ~TProgramFolder() { std::filesystem::remove_all(root_); }
  TProgramFolder(const TProgramFolder&) = delete;
  TProgramFolder& operator=(const TProgramFolder&) = delete;

  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }
  // Creates the file (and its folders) and returns its absolute name.
  std::string Put(const std::string& relative) {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "<!DOCTYPE html>\n";
    return file.string();
  }

 private:
  std::filesystem::path root_;
};

// F1 on a calculator started from `program` under a folder holding `guides`; `opener` is how the
// desktop answers. Returns the session's platform record as "opened: PATH ..." and
// "box: CAPTION: TEXT" lines, and checks that the calculator is left as it was.
std::string PressF1(const char* program, const std::vector<const char*>& guides,
                    THeadlessPlatform::TOpener opener, TProgramFolder& folder) {
  const std::string file = folder.Put(program);
  for (const char* guide : guides) folder.Put(guide);
  std::string record;
  TSession(
      [&](TSession& s) {
        s.platform.SetOpener(opener);
        for (const char* caption : {"7", "+", "5"}) s.Click(caption);
        s.Entry()->SetFocus();
        const std::string before = s.State();
        s.Press("F1");
        EXPECT_EQ(s.State(), before);
        EXPECT_TRUE(s.Entry()->Focused());
        for (const std::string& opened : s.platform.OpenedDocuments())
          record += "opened: " + opened + "\n";
        for (const auto& box : s.platform.MessageBoxes()) {
          record += "box: " + box.Caption + ": " + box.Text + "\n";
        }
      },
      "\"" + file + "\"");
  return record;
}

TEST(KeyboardTest, AtStartTheEntryFieldTakesAFormulaAndEnter) {
  TSession([](TSession& s) {
    EXPECT_TRUE(s.Entry()->Focused());
    for (const char* name : {"1", "2", "Shift+8", "3", "Return"}) s.Press(name);
    s.platform.Advance(100);  // the formula is evaluated on its own tick
    EXPECT_EQ(s.State(), "36. | 36 | 0 | 0 | R");
  });
}

// Each shortcut of the face's rows leaves the calculator as a click on its key leaves it, and the
// focus where it was. A key is tried after some numbers, or after those and G for a key that
// would change nothing then (R, checked at start).
TEST(KeyboardTest, EachShortcutDoesWhatAClickOnItsKeyDoes) {
  const std::vector<const char*> numbers = {"7", "MS", "5", "6"};  // X 56, M 7
  const std::vector<const char*> degrees = {"7", "MS", "5", "6", "G"};
  int shortcuts = 0;
  for (std::span<const TLook> group : face::kAll) {
    for (const TLook& row : group) {
      if (row.Shortcut.Key == 0) continue;
      const std::string key = KeyPressName(row.Shortcut);
      SCOPED_TRACE(key);
      ++shortcuts;
      std::string before, clicked, pressed;
      const std::vector<const char*>* first = nullptr;
      for (const auto* candidate : {&numbers, &degrees}) {
        TSession([&](TSession& s) {
          for (const char* caption : *candidate) s.Click(caption);
          before = s.State();
          s.Click(row.Role);
          clicked = s.State();
        });
        if (clicked != before) {
          first = candidate;
          break;
        }
      }
      ASSERT_NE(first, nullptr) << "a click on " << row.Role << " changes nothing";
      TSession([&](TSession& s) {
        for (const char* caption : *first) s.Click(caption);
        s.Entry()->SetFocus();
        s.Press(key.c_str());
        pressed = s.State();
        EXPECT_TRUE(s.Entry()->Focused());
      });
      EXPECT_EQ(pressed, clicked);
    }
  }
  EXPECT_GT(shortcuts, 0);
}

TEST(KeyboardTest, CtrlCCopiesTheDisplaysNumberUnlessTheEntryFieldHasASelection) {
  struct Case {
    const char* formula;
    const char* copied;
  };
  for (const Case& c : {
           Case{"12*3", "36"}, Case{"1234567.5", "1234567.5"}, Case{"-1/4", "-0.25"},
           Case{"1/0", "before"},  // "Error. " is no number: the clipboard keeps what it had
       }) {
    SCOPED_TRACE(c.formula);
    TSession([&](TSession& s) {
      s.platform.CopyToClipboard("before");
      s.platform.Type(s.Entry(), c.formula);
      s.platform.PressEnter(s.Entry());
      s.platform.Advance(200);  // an error shows after its own delay
      s.Press("Ctrl+C");
      EXPECT_EQ(s.platform.Clipboard(), c.copied);
    });
  }
  TSession([](TSession& s) {
    s.Click("7");
    s.platform.CopyToClipboard("before");
    // The entry field, focused at start, has its text selected: Ctrl+C is the field's own.
    s.Entry()->SetFocus();
    s.Entry()->SelectAll();
    s.Press("Ctrl+C");
    EXPECT_EQ(s.platform.Clipboard(), "before");
    // A selection in the field does not count while another control has the focus.
    s.platform.Find("7")->SetFocus();
    s.Press("Ctrl+C");
    EXPECT_EQ(s.platform.Clipboard(), "7");
  });
}

TEST(KeyboardTest, OtherKeysGoToTheFocusedControlAndEscapeNeverCloses) {
  TSession([](TSession& s) {
    for (const char* name : {"5", "6", "BackSpace", "m", "Ctrl+X", "Alt+M"}) s.Press(name);
    // Typing and Backspace edit the field; the display changes only on Enter.
    EXPECT_EQ(s.Entry()->Text(), "5m");
    EXPECT_EQ(s.network->Display->Control()->Text(), "0.");
    // Escape is C, which writes X into the field; the window stays open.
    s.Press("Escape");
    EXPECT_EQ(s.Entry()->Text(), "0");
    EXPECT_FALSE(s.platform.Closed());
  });
}

// The presses that type `text` on the US layout: Shift for a shifted character, "\r" Enter and
// "\b" Backspace.
std::vector<TKeyPress> Typing(std::string_view text) {
  std::vector<TKeyPress> presses;
  for (const char ch : text) {
    if (ch == '\r' || ch == '\b') {
      presses.push_back({ch == '\r' ? VkReturn : VkBack});
    } else if (const std::int32_t key = VirtualKeyOfUnshiftedChar(ch); key != 0) {
      presses.push_back({key});
    } else {
      presses.push_back({VirtualKeyOfChar(ch), MkShift});
    }
  }
  return presses;
}

// With a key focused, what the entry field would take as a formula presses keys: the calculator
// ends as the same keys clicked leave it, and the focus stays on the key.
TEST(KeyboardTest, TypingOnAFocusedKeyPressesTheKeysTyped) {
  struct Case {
    std::vector<TKeyPress> typed;
    std::vector<const char*> clicked;
    const char* display;
  };
  const TKeyPress pad0{VkNumpad0};
  for (const Case& c : {
           Case{Typing("7*6\r"), {"7", "x", "6", "="}, "42."},
           Case{Typing("7x6="), {"7", "x", "6", "="}, "42."},
           Case{Typing("12+30="), {"1", "2", "+", "3", "0", "="}, "42."},
           Case{Typing("50-8\r"), {"5", "0", "-", "8", "="}, "42."},
           Case{Typing("84/2\r"), {"8", "4", "/", "2", "="}, "42."},
           Case{Typing("4.2"), {"4", ",", "2"}, "4,2"},
           Case{Typing("4,2"), {"4", ",", "2"}, "4,2"},
           Case{Typing("9876\b\b"), {"9", "8", "7", "6", "<=", "<="}, "98."},
           // The keypad's digits and operators.
           Case{{{VkNumpad0 + 4},
                 {VkNumpad0 + 2},
                 {VkNumpadMultiply},
                 {VkNumpad0 + 1},
                 {VkNumpadDecimal},
                 {VkNumpad0 + 5},
                 {VkNumpadSubtract},
                 {VkNumpad0 + 3},
                 {VkNumpadAdd},
                 pad0,
                 {VkNumpadDivide},
                 {VkNumpad0 + 2},
                 {VkReturn}},
                {"4", "2", "x", "1", ",", "5", "-", "3", "+", "0", "/", "2", "="},
                "30."},
           // Ctrl or Alt types nothing; a letter other than x presses no key.
           Case{{{'7', MkControl}, {'7', MkAlt}, {'A'}, {'8'}}, {"8"}, "8."},
       }) {
    SCOPED_TRACE(c.display);
    std::string typed, clicked;
    TSession([&](TSession& s) {
      TControl* focused = s.platform.Find("YX");
      focused->SetFocus();
      for (const TKeyPress& press : c.typed) s.platform.Press(press);
      s.platform.Advance(100);
      typed = s.State();
      EXPECT_TRUE(focused->Focused());
    });
    TSession([&](TSession& s) {
      for (const char* caption : c.clicked) s.Click(caption);
      s.platform.Advance(100);
      clicked = s.State();
    });
    EXPECT_EQ(typed, clicked);
    EXPECT_EQ(typed.substr(0, typed.find(' ')), c.display);
  }
}

// The arrows move the focus from key to key as they stand on the window, across the panels; at
// the window's edge the focus stays.
TEST(KeyboardTest, ArrowsMoveTheFocusToTheNeighbouringKey) {
  struct Case {
    const char* from;
    const char* arrow;
    const char* to;
  };
  for (const Case& c : {
           Case{"1", "Right", "2"},   Case{"2", "Right", "3"},  Case{"3", "Down", "6"},
           Case{"6", "Left", "5"},    Case{"1", "Left", "1"},   Case{"1", "Up", "1"},
           Case{"3", "Right", "YX"},  Case{"YX", "Left", "3"},  Case{"7", "Down", "/-/"},
           Case{"0", "Up", "8"},      Case{"9", "Down", ","},   Case{"+", "Down", "x!"},
           Case{"x!", "Up", "+"},     Case{"0", "Down", "R"},   Case{"R", "Right", "G"},
           Case{"G", "Up", "="},      Case{"R", "Down", "R"},   Case{"C", "Right", "MC"},
           Case{"MC", "Down", "MS"},  Case{"MS", "Down", "MR"}, Case{"MR", "Down", "M-"},
           Case{"M-", "Down", "M+"},  Case{"M+", "Down", "M+"}, Case{"M+", "Right", "M+"},
           Case{"MS", "Left", "x^2"}, Case{"M+", "Left", "="},
       }) {
    SCOPED_TRACE(std::string(c.from) + " " + c.arrow);
    TSession([&](TSession& s) {
      s.platform.Find(c.from)->SetFocus();
      const std::string before = s.State();
      s.Press(c.arrow);
      EXPECT_TRUE(s.platform.Find(c.to)->Focused());
      EXPECT_EQ(s.State(), before);
    });
  }
  // In the entry field the arrows are the field's: the focus stays there.
  TSession([](TSession& s) {
    for (const char* arrow : {"Left", "Right", "Up", "Down"}) s.Press(arrow);
    EXPECT_TRUE(s.Entry()->Focused());
  });
}

// The guide is looked for beside the program, then where an install on Linux puts it, then where
// a build makes it; F1 hands the first found to the browser by its absolute name.
TEST(KeyboardTest, F1HandsTheFirstGuideFoundToTheBrowser) {
  struct Case {
    const char* program;
    std::vector<const char*> guides;
    const char* opened;
  };
  for (const Case& c : {
           Case{"Programs/JuvCalc/juvcalc.exe",
                {"Programs/JuvCalc/guide.html"},
                "Programs/JuvCalc/guide.html"},
           Case{"usr/bin/juvcalc",
                {"usr/share/doc/juvcalc/guide.html"},
                "usr/share/doc/juvcalc/guide.html"},
           Case{"usr/bin/juvcalc",
                {"usr/share/doc/juvcalc/guide.html", "usr/bin/guide.html"},
                "usr/bin/guide.html"},
           Case{"build/src/app/juvcalc", {"build/docs/guide.html"}, "build/docs/guide.html"},
           Case{"build/src/app/juvcalc",
                {"build/docs/guide.html", "build/src/share/doc/juvcalc/guide.html"},
                "build/src/share/doc/juvcalc/guide.html"},
           Case{"work/build-win32/juvcalc.exe",
                {"work/build-win32/docs/guide.html"},
                "work/build-win32/docs/guide.html"},
       }) {
    SCOPED_TRACE(c.program);
    TProgramFolder folder;
    const std::string record =
        PressF1(c.program, c.guides, THeadlessPlatform::TOpener::Opens, folder);
    EXPECT_EQ(record, "opened: " + folder.Put(c.opened) + "\n");
  }
}

TEST(KeyboardTest, F1SaysWhereTheGuideIsWhenNoBrowserShowsIt) {
  using TOpener = THeadlessPlatform::TOpener;
  for (const TOpener opener : {TOpener::CannotStart, TOpener::Fails}) {
    TProgramFolder folder;
    const char* guide = "usr/share/doc/juvcalc/guide.html";
    const std::string record = PressF1("usr/bin/juvcalc", {guide}, opener, folder);
    const std::string path = folder.Put(guide);
    EXPECT_EQ(record, "opened: " + path + "\nbox: JUV Calc guide: The guide is at " + path + ".\n");
  }
}

// A folder, or a guide in no place the program looks at, is no guide: the box names where an
// install on this system puts it.
TEST(KeyboardTest, F1SaysWhereTheGuideBelongsWhenThereIsNone) {
  TProgramFolder folder;
  const std::string record =
      PressF1("usr/bin/juvcalc", {"usr/bin/guide.html/index", "usr/doc/guide.html", "guide.html"},
              THeadlessPlatform::TOpener::Opens, folder);
  EXPECT_EQ(record, "box: JUV Calc guide: The guide was not found. It belongs at " +
                        folder.Path("usr/share/doc/juvcalc/guide.html") + ".\n");
}

}  // namespace
}  // namespace juv::testing
