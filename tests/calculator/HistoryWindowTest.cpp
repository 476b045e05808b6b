// The history window on the whole calculator, as the programs attach it: nothing of it before
// Ctrl+H, then a resizable form beside the calculator whose list shows the history and follows
// it, and whose keys and double click act on the selected entry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculator/Calculator.h"
#include "calculator/HistoryWindow.h"
#include "support/HeadlessFixture.h"
#include "toolkit/Placement.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

// One calculator with a history of three entries and the window attached; `session` runs
// inside its message loop.
struct TSession {
  // Members are destroyed in reverse order, so the platform declared first outlives the history
  // and the window built on it.
  THeadlessPlatform platform;
  THistory history;
  // main and network are borrowed pointers, null until the attach callback in the constructor
  // fills them in.
  TOZMainForm* main = nullptr;
  TMainNetwork* network = nullptr;
  std::unique_ptr<THistoryWindow> window;

  // The constructor runs the whole session, so a test just builds a temporary. An ASSERT inside
  // the lambda ends that lambda only; the window is still reset after it.
  explicit TSession(const std::function<void(TSession&)>& session) {
    history.Restore(
        {{"12+5", "17.", ""}, {"1/0", "Error.", ""}, {"sqrt(2)", "1,4142135623731", ""}});
    // Set before RunCalculator, which runs the message loop and comes back only when the session
    // is over.
    platform.SetDriver([&] { session(*this); });
    RunCalculator(platform, [this](TOZMainForm& form, TMainNetwork& n) {
      main = &form;
      network = &n;
      window = std::make_unique<THistoryWindow>(*form.FormControl(), *n.EntryEdit->EditControl(),
                                                history);
    });
    // Dropped explicitly as soon as the loop has ended, while the history and the platform are
    // still there.
    window.reset();
  }

  TFormWindow* Calculator() const { return main->FormControl(); }
  TEditControl* Entry() const { return network->EntryEdit->EditControl(); }
  TListBoxControl* List() const { return window->List(); }
  void Press(const char* name) { platform.Press(Key(name)); }
};

TEST(HistoryWindowTest, NothingOfItExistsUntilCtrlHOpensIt) {
  TSession([](TSession& s) {
    // The baseline for "nothing exists": the keys below act on the list once the window is open,
    // so before that they must neither create a control nor remove an entry.
    const std::size_t controls = s.platform.Controls().size();
    for (const char* name : {"Up", "Down", "Return", "Ctrl+C", "Delete"}) s.Press(name);
    EXPECT_EQ(s.platform.Controls().size(), controls);
    EXPECT_EQ(s.platform.Find("HistoryWindow"), nullptr);
    EXPECT_EQ(s.history.Entries().size(), 3u);

    s.Press("Ctrl+H");
    ASSERT_NE(s.window->Form(), nullptr);
    EXPECT_EQ(s.platform.Find("HistoryWindow"), s.window->Form());
    EXPECT_EQ(s.platform.Find("HistoryList"), s.List());
    EXPECT_TRUE(s.window->Form()->OnScreen());
    EXPECT_TRUE(s.List()->Focused());
    // Each row is the left side, " = " and the result as stored, so the decimal comma stays as it
    // is.
    EXPECT_EQ(s.List()->Items(), (std::vector<SharedString>{"12+5 = 17.", "1/0 = Error.",
                                                            "sqrt(2) = 1,4142135623731"}));
    // The newest entry is selected on opening: the last of three, index 2.
    EXPECT_EQ(s.List()->ItemIndex(), 2);
  });
}

TEST(HistoryWindowTest, ItOpensBesideTheCalculatorAsHighAsItAndTheListFillsIt) {
  TSession([](TSession& s) {
    s.Press("Ctrl+H");
    const TFormWindow& form = *s.window->Form();
    EXPECT_EQ(form.Left(), s.Calculator()->Left() + s.Calculator()->Width());
    EXPECT_EQ(form.Top(), s.Calculator()->Top());
    EXPECT_EQ(form.ClientSize().Height, s.Calculator()->ClientSize().Height);
    EXPECT_TRUE(form.Style() & StyleThickFrame);
    EXPECT_EQ(s.List()->Width(), form.ClientSize().Width);
    EXPECT_EQ(s.List()->Height(), form.ClientSize().Height);

    const std::int32_t calculatorWidth = s.Calculator()->Width();
    // The size is the client area's, so the list, which fills it, must come out at exactly 400 by
    // 90 while the calculator keeps its width.
    s.platform.Resize(s.window->Form(), {400, 90});
    EXPECT_EQ(s.List()->Width(), 400);
    EXPECT_EQ(s.List()->Height(), 90);
    EXPECT_EQ(s.Calculator()->Width(), calculatorWidth);
  });
}

// Where the screen has no room on the right, it opens on the left, then below, made smaller
// before it would cover the calculator; the size the user gives it is the one it opens at.
TEST(HistoryWindowTest, ItOpensWhereTheWorkAreaHasRoomAndNeverOverTheCalculator) {
  TSession([](TSession& s) {
    const TFormWindow& calc = *s.Calculator();
    // Right and Bottom are left plus width and top plus height, so a window placed flush on the
    // right has its Left equal to c.Right.
    const TPaintRect c{calc.Left(), calc.Top(), calc.Left() + calc.Width(),
                       calc.Top() + calc.Height()};
    struct TCase {
      const char* what;
      TPaintRect area;
      TBeside side;
    };
    // The window wants a client width of 240. The first area leaves 400 on the right; the second
    // ends at the calculator's right edge but has 400 on the left; the third has only 10 on either
    // side but 400 below; the last has just 150 on the right and nothing elsewhere, so the window
    // must shrink.
    const TCase cases[] = {
        {"room on the right", {0, 0, c.Right + 400, c.Bottom + 400}, TBeside::Right},
        {"room on the left", {c.Left - 400, 0, c.Right, c.Bottom}, TBeside::Left},
        {"room below", {c.Left - 10, c.Top, c.Right + 10, c.Bottom + 400}, TBeside::Below},
        {"made narrower on the right", {c.Left, c.Top, c.Right + 150, c.Bottom}, TBeside::Right},
    };
    for (const TCase& k : cases) {
      s.platform.SetWorkArea(k.area);
      s.Press("Ctrl+H");
      ASSERT_TRUE(s.window->IsOpen()) << k.what;
      const TFormWindow& form = *s.window->Form();
      const TPaintRect h{form.Left(), form.Top(), form.Left() + form.Width(),
                         form.Top() + form.Height()};
      // Comparing two booleans checks both ways: the expected side must touch the calculator, and
      // the other two must not.
      EXPECT_EQ(k.side == TBeside::Right, h.Left == c.Right) << k.what;
      EXPECT_EQ(k.side == TBeside::Left, h.Right == c.Left) << k.what;
      EXPECT_EQ(k.side == TBeside::Below, h.Top == c.Bottom) << k.what;
      EXPECT_TRUE(h.Left >= k.area.Left && h.Right <= k.area.Right && h.Top >= k.area.Top &&
                  h.Bottom <= k.area.Bottom)
          << k.what;
      EXPECT_EQ(s.List()->Width(), form.ClientSize().Width) << k.what;
      // Ctrl+H closes an open window, so each round has to end closed for the next one to open and
      // be placed anew.
      s.Press("Escape");
    }
    // Made narrower to fit, it opens at its own size again where there is room.
    s.platform.SetWorkArea({0, 0, 4000, 3000});
    // The last case squeezed the window into 150; that forced width must not be remembered as the
    // user's choice.
    s.Press("Ctrl+H");
    const std::int32_t width = s.window->Form()->ClientSize().Width;
    EXPECT_EQ(width, 240);
    s.platform.Resize(s.window->Form(), {300, 200});
    s.Press("Escape");
    s.Press("Ctrl+H");
    EXPECT_EQ(s.window->Form()->ClientSize().Width, 300);
    EXPECT_EQ(s.window->Form()->ClientSize().Height, 200);
  });
}

TEST(HistoryWindowTest, EscCtrlHAndTheCloseBoxCloseItAndGiveTheFocusBack) {
  for (const char* how : {"Escape", "Ctrl+H", "close box"}) {
    SCOPED_TRACE(how);
    TSession([how](TSession& s) {
      // The focus starts on a key, not in the entry field, so that giving it back means the
      // control that had it before.
      TControl* seven = s.platform.Find("7");
      s.platform.Click(seven);
      s.Press("Ctrl+H");
      ASSERT_TRUE(s.window->IsOpen());
      if (std::string(how) == "close box") {
        EXPECT_TRUE(s.platform.Close(s.window->Form()));
      } else {
        s.Press(how);
      }
      EXPECT_FALSE(s.window->IsOpen());
      // Closing hides the form and keeps the object, which is why Form() can still be used here.
      EXPECT_FALSE(s.window->Form()->OnScreen());
      EXPECT_TRUE(seven->Focused());
      EXPECT_FALSE(s.platform.Closed());
      s.Press("Ctrl+H");  // and again
      EXPECT_TRUE(s.window->IsOpen());
      EXPECT_TRUE(s.List()->Focused());
    });
  }
}

TEST(HistoryWindowTest, EnterAndADoubleClickPutTheSelectedLeftIntoTheEntryField) {
  TSession([](TSession& s) {
    s.Press("Ctrl+H");
    // Opening selects the last entry, so Home is needed to reach "12+5".
    s.Press("Home");
    s.Press("Return");
    EXPECT_EQ(s.Entry()->Text(), "12+5");
    EXPECT_TRUE(s.Entry()->Focused());
    // The caret stands after the four characters with nothing selected, so further typing
    // continues the formula.
    EXPECT_EQ(s.Entry()->SelStart(), 4u);
    EXPECT_EQ(s.Entry()->SelLength(), 0u);
    EXPECT_TRUE(s.window->IsOpen());

    s.platform.Select(s.List(), 1);
    s.platform.DoubleClick(s.List());
    EXPECT_EQ(s.Entry()->Text(), "1/0");
    EXPECT_TRUE(s.Entry()->Focused());
    EXPECT_EQ(s.Entry()->SelStart(), 3u);
  });
}

TEST(HistoryWindowTest, CtrlCCopiesTheSelectedResultAsTheCalculatorCopiesItsDisplay) {
  TSession([](TSession& s) {
    s.Press("Ctrl+H");
    // The selected result is stored with a decimal comma and copied with a point; below, "17."
    // loses its trailing point.
    s.Press("Ctrl+C");
    EXPECT_EQ(s.platform.Clipboard(), "1.4142135623731");
    s.Press("Home");
    s.Press("Ctrl+C");
    EXPECT_EQ(s.platform.Clipboard(), "17");
    s.Press("Down");  // "Error." copies nothing
    s.Press("Ctrl+C");
    EXPECT_EQ(s.platform.Clipboard(), "17");
  });
}

TEST(HistoryWindowTest, DeleteAndCtrlShiftDChangeTheHistoryAndTheListFollows) {
  TSession([](TSession& s) {
    s.Press("Ctrl+H");
    s.Press("Home");
    s.Press("Delete");
    ASSERT_EQ(s.history.Entries().size(), 2u);
    EXPECT_EQ(s.history.Entries()[0].Left, "1/0");
    EXPECT_EQ(s.List()->Items(),
              (std::vector<SharedString>{"1/0 = Error.", "sqrt(2) = 1,4142135623731"}));
    EXPECT_EQ(s.List()->ItemIndex(), 0);  // the place is kept

    // A new entry: the selection stays where the user put it, but follows the newest.
    s.history.Add({"2+2", "4.", ""});
    // Index 0 was not the newest entry, so the selection stays. After End it is on index 2, the
    // newest of three, and the next addition moves it to index 3.
    EXPECT_EQ(s.List()->ItemCount(), 3);
    EXPECT_EQ(s.List()->ItemIndex(), 0);
    s.Press("End");
    s.history.Add({"3+3", "6.", ""});
    EXPECT_EQ(s.List()->Item(3), "3+3 = 6.");
    EXPECT_EQ(s.List()->ItemIndex(), 3);

    s.Press("Ctrl+Shift+D");
    EXPECT_TRUE(s.history.Entries().empty());
    EXPECT_EQ(s.List()->ItemCount(), 0);
    s.Press("Return");  // nothing selected: nothing happens
    s.Press("Delete");
    // With an entry selected, Return would have moved the focus to the entry field.
    EXPECT_TRUE(s.List()->Focused());
  });
}

TEST(HistoryWindowTest, CtrlShiftDInTheCalculatorClearsTooWithTheWindowOpenOrNot) {
  TSession([](TSession& s) {
    s.Press("Ctrl+Shift+D");
    EXPECT_TRUE(s.history.Entries().empty());
    s.history.Add({"2+2", "4.", ""});
    s.Press("Ctrl+H");
    // With the focus back in the calculator, its form gets the shortcut instead of the history
    // window, and the open list must still follow.
    s.Entry()->SetFocus();
    s.Press("Ctrl+Shift+D");
    EXPECT_TRUE(s.history.Entries().empty());
    EXPECT_EQ(s.List()->ItemCount(), 0);
  });
}

TEST(HistoryWindowTest, GoingGivesTheCalculatorItsShortcutsBack) {
  THeadlessPlatform platform;
  TAppletWindow* applet = platform.CreateApplet("");
  TFormWindow* form = platform.CreateForm(applet, "Form");
  TEditControl* entry = platform.CreateEdit(form, 0);
  THistory history;
  struct TOwn {
    bool Press(const TKeyPress&) { return true; }
  } own;
  // The handler is installed first, so the window finds one to replace. The delegate holds the
  // address of own, which therefore has to outlive its use by the form.
  form->SetOnShortcut(MakeDelegate<&TOwn::Press>(&own));
  {
    // Construction alone takes over the form's shortcut handler, before the window is ever opened;
    // the end of this scope must put the earlier one back.
    THistoryWindow window(*form, *entry, history);
    EXPECT_EQ(form->OnShortcut().Object, &window);
  }
  EXPECT_EQ(form->OnShortcut().Object, &own);
}

}  // namespace
}  // namespace juv::testing
