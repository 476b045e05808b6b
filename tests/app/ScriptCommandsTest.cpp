// The script driver's commands are the rows of its table: the driver takes each of them and no
// other word, and its manual page describes exactly them.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/ScriptDriver.h"

namespace juv {
namespace {

std::string ErrorOf(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  RunScript(in, out, err);
  return err.str();
}

TEST(ScriptCommands, TheDriverTakesEveryCommandOfItsTableAndNoOtherWord) {
  ASSERT_GE(ScriptCommands().size(), 10u);
  for (const TScriptCommand& command : ScriptCommands()) {
    // Without its argument a command may be a bad line, but never an unknown one.
    EXPECT_EQ(ErrorOf(std::string(command.Name) + '\n').find("unknown command"), std::string::npos)
        << command.Name;
  }
  EXPECT_NE(ErrorOf("press 7\n").find("unknown command"), std::string::npos);
}

// The commands juvcalc-script(1) describes: in its section COMMANDS, the first word of each
// `.B`/`.BI` line that opens an entry (after `.TP` or `.TQ`).
std::set<std::string> ManualCommands() {
  std::ifstream in(JUV_SOURCE_DIR "/docs/juvcalc-script.1");
  std::set<std::string> commands;
  std::string line;
  bool inCommands = false, entry = false;
  while (std::getline(in, line)) {
    if (line.starts_with(".SH")) inCommands = line == ".SH COMMANDS";
    if (!inCommands) continue;
    if (entry && (line.starts_with(".B ") || line.starts_with(".BI "))) {
      std::istringstream words(line);
      std::string macro, word;
      words >> macro >> word;
      commands.insert(word);
    }
    entry = line == ".TP" || line == ".TQ";
  }
  return commands;
}

// The commands README.md's protocol table lists: the first word of each command written in
// backquotes in the first cell of a row ("| `hover NAME`, `leave NAME` | ...").
std::set<std::string> ReadmeCommands() {
  std::ifstream in(JUV_SOURCE_DIR "/README.md");
  std::set<std::string> commands;
  std::string line;
  while (std::getline(in, line) && line != "| command | effect |") {
  }
  while (std::getline(in, line) && line.starts_with("|")) {
    if (line.starts_with("|---")) continue;
    const std::string cell = line.substr(1, line.find('|', 1) - 1);
    for (std::size_t open = cell.find('`'); open != std::string::npos;) {
      const std::size_t close = cell.find('`', open + 1);
      const std::string command = cell.substr(open + 1, close - open - 1);
      commands.insert(command.substr(0, command.find(' ')));
      open = close == std::string::npos ? close : cell.find('`', close + 1);
    }
  }
  return commands;
}

TEST(ScriptCommands, TheManualPageAndTheReadmeDescribeExactlyTheTable) {
  std::set<std::string> table;
  for (const TScriptCommand& command : ScriptCommands()) table.emplace(command.Name);
  EXPECT_EQ(ManualCommands(), table);
  EXPECT_EQ(ReadmeCommands(), table);
}

}  // namespace
}  // namespace juv
