// What a screen reader is told (the script's `accessible`), held against the face's rows rather
// than against a copy of the tree: in every situation below, the calculator's window lists each
// shown row's control once, under the row's name, and nothing else; one control has the focus,
// the one the user's last input left it on; the radio button of the angle mode is checked; the
// display and the entry field read what they show; the keys of a panel are read in the order
// they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptDriver.h"
#include "calculator/Face.h"

namespace juv {
namespace {

struct TLine {
  std::string Role, Name, States, Text;
};

struct TSnapshot {
  std::vector<TLine> Lines;
  std::map<std::string, std::string> Shown;  // `show`'s lines: "display" -> its text
};

// Runs `inputs`, then `accessible` and `show`.
TSnapshot After(const std::string& inputs) {
  std::istringstream in(inputs + "accessible\nshow\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunScript(in, out, err), 0) << err.str();
  TSnapshot snapshot;
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) {
    constexpr std::string_view kPrefix = "accessible: ";
    if (!line.starts_with(kPrefix)) {
      const std::size_t colon = line.find(": ");
      if (colon != std::string::npos)
        snapshot.Shown[line.substr(0, colon)] = line.substr(colon + 2);
      continue;
    }
    // ROLE "NAME" [STATES] TEXT
    const std::size_t open = line.find('"'), close = line.find('"', open + 1);
    const std::size_t states = line.find('[', close), end = line.find(']', states);
    if (open == std::string::npos || close == std::string::npos || states == std::string::npos ||
        end == std::string::npos) {
      ADD_FAILURE() << "an unreadable line: " << line;
      continue;
    }
    TLine l{line.substr(kPrefix.size(), open - kPrefix.size() - 1),
            line.substr(open + 1, close - open - 1), line.substr(states + 1, end - states - 1),
            end + 2 <= line.size() ? line.substr(end + 2) : std::string()};
    snapshot.Lines.push_back(l);
  }
  return snapshot;
}

bool Has(const TLine& line, std::string_view state) {
  std::istringstream states(line.States);
  std::string each;
  while (std::getline(states, each, ','))
    if (each == state) return true;
  return false;
}

// The calculator window's lines: those before another frame.
std::vector<TLine> CalculatorLines(const TSnapshot& snapshot) {
  std::vector<TLine> lines;
  for (const TLine& line : snapshot.Lines) {
    if (line.Role == "frame" && !lines.empty()) break;
    lines.push_back(line);
  }
  return lines;
}

const TLook& Row(std::string_view role) {
  const TLook* row = face::Find(role);
  EXPECT_NE(row, nullptr) << role;
  static const TLook kNone{};
  return row ? *row : kNone;
}

void ExpectTheRows(const TSnapshot& snapshot, std::string_view focusedName) {
  std::map<std::string, int> listed;
  for (const TLine& line : CalculatorLines(snapshot)) {
    if (line.Role != "frame") ++listed[line.Name];
  }
  std::map<std::string, int> rows;
  for (std::span<const TLook> group : face::kAll) {
    for (const TLook& row : group)
      if (row.Visible) ++rows[row.Name];
  }
  EXPECT_EQ(listed, rows);
  int focused = 0;
  for (const TLine& line : snapshot.Lines) {
    if (!Has(line, "focused")) continue;
    ++focused;
    EXPECT_EQ(line.Name, focusedName);
    EXPECT_TRUE(Has(line, "focusable")) << line.Name;
  }
  EXPECT_EQ(focused, 1);
  for (const TLine& line : snapshot.Lines) {
    if (line.Name == Row("Display").Name) {
      std::string display = snapshot.Shown.at("display");
      while (display.ends_with(' ')) display.pop_back();
      EXPECT_EQ(line.Text, display);
    }
    if (line.Name == Row("EntryEdit").Name) {
      EXPECT_EQ(line.Text, snapshot.Shown.at("entry"));
    }
  }
}

void ExpectChecked(const TSnapshot& snapshot, std::string_view checkedRole,
                   std::string_view uncheckedRole) {
  for (const TLine& line : snapshot.Lines) {
    if (line.Name == Row(checkedRole).Name) {
      EXPECT_TRUE(Has(line, "checked")) << line.Name;
    }
    if (line.Name == Row(uncheckedRole).Name) {
      EXPECT_FALSE(Has(line, "checked")) << line.Name;
    }
  }
}

TEST(AccessibleTree, AtStartEveryRowIsListedOnceAndTheEntryFieldHasTheFocus) {
  const TSnapshot snapshot = After("wait 1000\n");
  ExpectTheRows(snapshot, Row("EntryEdit").Name);
  ExpectChecked(snapshot, "RadioR", "RadioG");
}

TEST(AccessibleTree, KeysOfAPanelAreReadTopToBottomAndLeftToRight) {
  const TSnapshot snapshot = After("");
  for (std::span<const TLook> keys :
       {std::span<const TLook>(face::kDigitKeys), std::span<const TLook>(face::kMemoryKeys)}) {
    std::vector<const TLook*> byPlace;
    for (const TLook& row : keys) byPlace.push_back(&row);
    std::stable_sort(byPlace.begin(), byPlace.end(), [](const TLook* a, const TLook* b) {
      return a->Bounds.Top != b->Bounds.Top ? a->Bounds.Top < b->Bounds.Top
                                            : a->Bounds.Left < b->Bounds.Left;
    });
    std::vector<std::string> expected, listed;
    for (const TLook* row : byPlace) expected.emplace_back(row->Name);
    for (const TLine& line : snapshot.Lines) {
      for (const TLook& row : keys)
        if (line.Name == row.Name) listed.push_back(line.Name);
    }
    EXPECT_EQ(listed, expected);
  }
}

TEST(AccessibleTree, AfterAClickTheKeyHasTheFocusAndTheDisplayReadsTheResult) {
  const TSnapshot snapshot = After("click 1\nclick +\nclick 2\nclick =\n");
  ExpectTheRows(snapshot, Row("KeyEquals").Name);
  EXPECT_EQ(snapshot.Shown.at("display"), "3.");
}

TEST(AccessibleTree, TheHistoryWindowIsListedAfterTheCalculatorWithItsListFocused) {
  const TSnapshot snapshot = After("click 1\nclick +\nclick 2\nclick =\nkey F3\nkey Ctrl+H\n");
  ExpectChecked(snapshot, "RadioG", "RadioR");
  const std::vector<TLine> calculator = CalculatorLines(snapshot);
  ASSERT_LT(calculator.size(), snapshot.Lines.size());
  const std::vector<TLine> history(snapshot.Lines.begin() + static_cast<long>(calculator.size()),
                                   snapshot.Lines.end());
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].Role, "frame");
  EXPECT_EQ(history[1].Role, "list");
  EXPECT_TRUE(Has(history[1], "focused"));
  // The newest entry, read with the word for "=".
  EXPECT_EQ(history[1].Text, "1+2 equals 3.");

  // Escape closes it, and the focus is back on the key it left.
  const TSnapshot closed =
      After("click 1\nclick +\nclick 2\nclick =\nkey F3\nkey Ctrl+H\nkey Escape\n");
  ExpectTheRows(closed, Row("KeyEquals").Name);
}

}  // namespace
}  // namespace juv
