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

TEST(ScriptCommands, TheManualPageDescribesExactlyTheTable) {
  std::set<std::string> table;
  for (const TScriptCommand& command : ScriptCommands()) table.emplace(command.Name);
  EXPECT_EQ(ManualCommands(), table);
}

}  // namespace
}  // namespace juv
