// Input never overtakes a result: the calculator's delayed steps (the error text, the second half
// of YX, a typed formula's evaluation) complete before the next input is handled, so a sequence of
// inputs ends the same whether each comes at once or a quarter of a second after the one before.
// Random sequences from fixed seeds, run through the script driver both ways; the clock aside,
// everything the driver shows must agree.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptDriver.h"
#include "calculator/Face.h"

namespace juv {
namespace {

constexpr int kSequences = 150;
constexpr int kInputsPerSequence = 30;

const char* const kFormulas[] = {
    "2+3",  "6/0",       "1/3",     "sqrt(-1)", "2+", "10^15+1", "sin(90)",
    "%0*2", "7 div 0.4", "Error. ", "-5",       "12", "0",       "1e300*1e300",
};

// Keys pressed in the window: the shortcuts, and what a focused key takes as typed.
const char* const kKeyNames[] = {
    "Escape", "Return", "BackSpace", "Ctrl+M", "Ctrl+P", "Ctrl+Q", "Ctrl+R", "Ctrl+L",  "F3",
    "F4",     "F9",     "Ctrl+C",    "5",      "0",      "/",      "=",      "Shift+8", "-",
};

// Every key and radio button of the face, by the role name a script clicks it by.
std::vector<std::string> KeyRoles() {
  std::vector<std::string> roles;
  for (std::span<const TLook> group : face::kAll) {
    for (const TLook& row : group) {
      const std::string_view role = row.Role;
      if (role.starts_with("Key") || role.starts_with("Radio")) roles.emplace_back(role);
    }
  }
  return roles;
}

std::vector<std::string> RandomInputs(std::uint32_t seed, const std::vector<std::string>& roles) {
  std::mt19937 random(seed);
  const auto roll = [&random](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  std::vector<std::string> inputs;
  for (int i = 0; i < kInputsPerSequence; ++i) {
    const std::size_t dice = roll(100);
    if (dice < 55) {
      inputs.push_back("click " + roles[roll(roles.size())]);
    } else if (dice < 70) {
      inputs.push_back(std::string("type ") + kFormulas[roll(std::size(kFormulas))]);
    } else if (dice < 82) {
      inputs.emplace_back("enter");
    } else {
      inputs.push_back(std::string("key ") + kKeyNames[roll(std::size(kKeyNames))]);
    }
  }
  return inputs;
}

std::string Script(const std::vector<std::string>& inputs, bool pause) {
  std::string script;
  for (const std::string& input : inputs) {
    if (pause) script += "wait 250\n";
    script += input + '\n';
  }
  return script + "wait 250\nshow\nhistory\n";
}

// What the driver prints, without the clock's line.
std::string Outcome(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  EXPECT_EQ(RunScript(in, out, err), 0) << err.str();
  std::istringstream lines(out.str());
  std::string outcome, line;
  while (std::getline(lines, line)) {
    if (!line.starts_with("clock:")) outcome += line + '\n';
  }
  return outcome;
}

TEST(InputOrder, InputsAtOnceEndAsInputsAQuarterSecondApart) {
  const std::vector<std::string> roles = KeyRoles();
  ASSERT_GT(roles.size(), 30u);
  int errorsSeen = 0;
  for (int seed = 1; seed <= kSequences; ++seed) {
    const std::vector<std::string> inputs = RandomInputs(static_cast<std::uint32_t>(seed), roles);
    const std::string atOnce = Outcome(Script(inputs, false));
    ASSERT_EQ(atOnce, Outcome(Script(inputs, true))) << "seed " << seed << ", the inputs:\n"
                                                     << Script(inputs, false);
    if (atOnce.find("Error.") != std::string::npos) ++errorsSeen;
  }
  // The sequences reached the delayed steps, not only the keys that act at once.
  EXPECT_GT(errorsSeen, kSequences / 10);
}

}  // namespace
}  // namespace juv
