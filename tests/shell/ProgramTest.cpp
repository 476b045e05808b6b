/*
 * Tests the command-line splitter on its own, then whole program runs on a headless platform.
 * RunProgram hands the main form and the list of top-level elements to a wiring callback; after
 * that the form fires its create and show outputs, and the platform's driver plays the user and
 * closes the window. Window pointers picked up in the callback are read again after RunProgram has
 * returned, so the platform must outlive the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/visual/ozButton.h"
#include "elements/visual/ozLabel.h"
#include "shell/Program.h"
#include "support/Recorder.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

// Quotes delimit an argument only where they open it: "C:\Program Files\juvcalc.exe" loses its
// pair and keeps its blank, while a"b c"d keeps both quotes and is still not split at the blank
// between them.
TEST(CommandLine, SplitsOnBlanksHonouringQuotes) {
  struct Case {
    const char* line;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {"juvcalc", {"juvcalc"}},
      {"juvcalc /i", {"juvcalc", "/i"}},
      {"  juvcalc \t /i  x ", {"juvcalc", "/i", "x"}},
      {"juvcalc\x01/i", {"juvcalc", "/i"}},  // every character up to the space is a blank
      {"\"C:\\Program Files\\juvcalc.exe\" /i", {"C:\\Program Files\\juvcalc.exe", "/i"}},
      {"juvcalc \"/i\"", {"juvcalc", "/i"}},
      {"juvcalc \"\" /i", {"juvcalc", "/i"}},  // an empty pair is no argument
      {"juvcalc \"\"/i", {"juvcalc", "/i"}},
      {"juvcalc a\"b c\"d", {"juvcalc", "a\"b c\"d"}},  // quotes inside stay
      {"juvcalc \"a b", {"juvcalc", "\"a b"}},          // unterminated: runs to the end
      {"juvcalc \"", {"juvcalc", "\""}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << "line: " << c.line;
  }
  // The index counts as in the split list, with the program name at 0; an index past the end gives
  // an empty string.
  EXPECT_EQ(ParamStr("juvcalc /i", 1), "/i");
  EXPECT_EQ(ParamStr("juvcalc", 1), "");
}

// A top-level element that writes into a journal when it is released.
class TReleaseProbe : public TObject {
 public:
  TReleaseProbe(Journal& journal, std::string name, TFormWindow* form)
      : journal_(journal), name_(std::move(name)), form_(form) {}
  // Reads the window while being destroyed, so the window object must still exist when the
  // elements are released, even though the form element has gone by then.
  ~TReleaseProbe() override {
    // The form element unhooks its show handler when released: tells whether it went first.
    journal_.push_back(name_ + (form_->OnShow().Code ? " (form alive)" : ""));
  }

 private:
  Journal& journal_;
  std::string name_;
  TFormWindow* form_;
};

class ProgramTest : public ::testing::Test {
 protected:
  THeadlessPlatform platform;
};

TEST_F(ProgramTest, TheInfoSwitchShowsOnlyTheBoxAndEndsWithZero) {
  for (const char* line : {"juvcalc /i", "juvcalc \"/i\"", "juvcalc /i extra"}) {
    // Each line gets its own platform, because the check for exactly one box would count those of
    // earlier lines on a shared one.
    THeadlessPlatform local;
    local.SetCommandLine(line);
    bool wired = false;
    const int code = RunProgram(local, [&](TOZMainForm&, TTopLevelElements&) { wired = true; });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(wired) << line;
    EXPECT_TRUE(local.Controls().empty()) << line;
    ASSERT_EQ(local.MessageBoxes().size(), 1u) << line;
    const auto& box = local.MessageBoxes()[0];
    EXPECT_EQ(box.Text, "This program made by Ozmik.");
    EXPECT_EQ(box.Caption, "Ozmik Info");
    EXPECT_EQ(box.Style, 0u);
    EXPECT_EQ(box.Owner, nullptr);
  }
}

TEST_F(ProgramTest, OtherwiseTheCalculatorStarts) {
  // Only an exact /i as the first argument counts: /I differs in case, x /i has it second, and
  // /info merely begins with it.
  for (const char* line : {"juvcalc", "juvcalc /I", "juvcalc x /i", "juvcalc /info"}) {
    THeadlessPlatform local;
    local.SetCommandLine(line);
    bool wired = false;
    RunProgram(local, [&](TOZMainForm&, TTopLevelElements&) { wired = true; });
    EXPECT_TRUE(wired) << line;
    EXPECT_TRUE(local.MessageBoxes().empty()) << line;
  }
}

TEST_F(ProgramTest, ANormalStartRunsUntilTheWindowIsClosedAndReleasesEverything) {
  Journal released;
  TFormWindow* formWindow = nullptr;
  TOZLabel* display = nullptr;
  Journal seen;
  Receiver created(seen, "create"), shown(seen, "show");

  // Set before the run but called inside it. The captures are by reference, so the driver sees the
  // pointers that the wiring callback fills in first.
  platform.SetDriver([&] {
    seen.push_back("driver");
    EXPECT_TRUE(formWindow->OnScreen());
    EXPECT_TRUE(formWindow->TabNavigation());
    ASSERT_TRUE(platform.Click(platform.Find("KeyPlus")));
    // The click sends the key's Data, not its caption, through OutClick to the label's InText.
    EXPECT_EQ(display->Control()->Text(), "plus");
    platform.Tab();
    EXPECT_TRUE(platform.Find("+")->Focused());
    platform.Close(formWindow);
  });

  const int code = RunProgram(platform, [&](TOZMainForm& form, TTopLevelElements& elements) {
    formWindow = form.FormControl();
    seen.push_back("wiring");
    // The two probes bracket the other elements, so the journal shows the order of release. A name
    // without "(form alive)" means the form's show handler was already unhooked.
    elements.Add("First", std::make_unique<TReleaseProbe>(released, "first", formWindow));
    display = elements.Create<TOZLabel>("Display", form.Control());
    display->SetRoleName("Display");
    display->Init();
    auto* key = elements.Create<TOZButton>("KeyPlus", form.Control());
    key->SetRoleName("KeyPlus");
    key->SetCaption("+");
    key->TabOrder = 1;
    key->Init();
    MakeString(key->Data, "plus");
    Link<&TOZLabel::InText>(key->OutClick, display);
    form.OutCreate = created.Link();
    form.OutShow = shown.Link();
    elements.Add("Last", std::make_unique<TReleaseProbe>(released, "last", formWindow));
  });

  EXPECT_EQ(code, 0);
  EXPECT_TRUE(platform.Closed());
  // Wiring comes before both form outputs, so receivers linked there miss neither.
  EXPECT_EQ(seen, (Journal{"wiring", "create null", "show null", "driver"}));
  // The form goes first, then the elements in creation order.
  EXPECT_EQ(released, (std::vector<std::string>{"first", "last"}));
}

TEST_F(ProgramTest, TheMainFormIsSetUpAsTheProgramShowsIt) {
  TFormWindow* f = nullptr;
  RunProgram(platform, [&](TOZMainForm& form, TTopLevelElements&) { f = form.FormControl(); });
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Text(), "JUV Calc 0.94 for QVA");
  EXPECT_EQ(platform.Applet()->Text(), "JUV Calc 0.94 for QVA");
  EXPECT_EQ(f->Left(), 287);
  EXPECT_EQ(f->Top(), 68);
  EXPECT_EQ(f->Width(), 325);
  EXPECT_EQ(f->Height(), 309);
  EXPECT_EQ(f->Color(), 0x800000u);
  EXPECT_EQ(platform.IconName(f->Icon()), "ICON0");
  EXPECT_FALSE(f->Style() & (StyleThickFrame | StyleMaximizeBox | StyleMinimizeBox));
  EXPECT_TRUE(f->ExStyle() & ExStyleDlgModalFrame);
  EXPECT_FALSE(f->ExStyle() & ExStyleLayered);
  EXPECT_EQ(f->Font().Height, 6);  // Font keeps its constructor value: Size 0
  EXPECT_EQ(f->WindowState(), 0);
}

}  // namespace
}  // namespace juv::testing
