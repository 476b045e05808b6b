// What a screen reader is told as the calculator is worked: each input announces the display's
// result, M's new value after a memory key and the angle mode after R or G, each text at most
// once, even where the input (with the steps it starts) shows it twice.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "calculator/Calculator.h"
#include "calculator/Face.h"
#include "calculator/SpokenChanges.h"
#include "support/HeadlessFixture.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

// One input: a control clicked (by its role name), the shortcut of a control pressed (by its
// role name, the key its row gives), or a formula typed and entered ("type 6*7").
struct TInput {
  std::string Action;
  std::string Argument;
};

struct TCase {
  const char* Name;
  std::vector<TInput> Before;  // inputs whose announcements are not looked at
  TInput Input;
  std::vector<std::string> Announced;  // by the display, the M panel, R and G, in that order
};

// What is said of M's new value and of the angle mode, in the rows' words.
std::string Memory(const char* value) {
  return std::string(face::kMemoryPanel.Name) + " " + value;
}
std::string Angle(const char* role) {
  const TLook* row = face::Find(role);
  return std::string(row->Caption) + ": " + row->Name;
}

const TCase kCases[] = {
    {"C shows 0. twice and says it once", {{"click", "KeySeven"}}, {"click", "KeyClear"}, {"0."}},
    {"C's shortcut is C", {{"click", "KeySeven"}}, {"shortcut", "KeyClear"}, {"0."}},
    {"a result",
     {{"click", "KeySix"}, {"click", "KeyMultiply"}, {"click", "KeySeven"}},
     {"click", "KeyEquals"},
     {"42."}},
    {"the same result again is news again",
     {{"click", "KeyTwo"}, {"click", "KeyPlus"}, {"click", "KeyTwo"}, {"click", "KeyEquals"}},
     {"click", "KeyEquals"},
     {"6."}},
    {"a typed formula", {}, {"type", "6*7"}, {"42."}},
    {"MS", {{"type", "25"}}, {"click", "KeyMS"}, {Memory("25")}},
    {"MS's shortcut is MS", {{"type", "25"}}, {"shortcut", "KeyMS"}, {Memory("25")}},
    {"M plus",
     {{"type", "25"}, {"click", "KeyMS"}, {"type", "5"}},
     {"click", "KeyMPlus"},
     {Memory("30")}},
    {"M minus",
     {{"type", "25"}, {"click", "KeyMS"}, {"type", "5"}},
     {"click", "KeyMMinus"},
     {Memory("20")}},
    {"MS of the same value again",
     {{"type", "25"}, {"click", "KeyMS"}},
     {"click", "KeyMS"},
     {Memory("25")}},
    {"MC", {{"type", "25"}, {"click", "KeyMS"}}, {"click", "KeyMC"}, {Memory("0")}},
    {"MR's result",
     {{"type", "25"}, {"click", "KeyMS"}, {"click", "KeyClear"}},
     {"click", "KeyMR"},
     {"25."}},
    {"G's shortcut", {}, {"shortcut", "RadioG"}, {Angle("RadioG")}},
    {"G clicked", {}, {"click", "RadioG"}, {Angle("RadioG")}},
    {"R's shortcut back", {{"shortcut", "RadioG"}}, {"shortcut", "RadioR"}, {Angle("RadioR")}},
};

void PrintTo(const TCase& c, std::ostream* os) {
  *os << c.Name;
}

class SpokenChangesTest : public ::testing::TestWithParam<TCase> {};

TEST_P(SpokenChangesTest, EachInputAnnouncesWhatChangedOnce) {
  const TCase& c = GetParam();
  THeadlessPlatform platform;
  std::unique_ptr<TSpokenChanges> spoken;
  TMainNetwork* network = nullptr;
  std::vector<std::string> announced;
  platform.SetDriver([&] {
    auto run = [&](const TInput& input) {
      if (input.Action == "click") {
        ASSERT_NE(platform.Find(input.Argument), nullptr) << input.Argument;
        platform.Click(platform.Find(input.Argument));
      } else if (input.Action == "shortcut") {
        ASSERT_NE(face::Find(input.Argument), nullptr) << input.Argument;
        platform.Press(face::Find(input.Argument)->Shortcut);
      } else {
        platform.Type(network->EntryEdit->EditControl(), input.Argument);
        platform.PressEnter(network->EntryEdit->EditControl());
      }
      // Every step the input started has run.
      platform.Advance(1000);
    };
    for (const TInput& input : c.Before) run(input);
    const TControl* sources[] = {network->Display->Control(),
                                 network->MemoryPanel->Panel()->Control(),
                                 network->RadioR->Control(), network->RadioG->Control()};
    for (const TControl* source : sources) platform.ClearLog(source);
    run(c.Input);
    for (const TControl* source : sources) {
      for (const std::string& entry : platform.Log(source)) {
        if (entry.starts_with("Announcement ")) announced.push_back(entry.substr(13));
      }
    }
  });
  RunCalculator(platform, [&](TOZMainForm&, TMainNetwork& n) {
    network = &n;
    spoken = std::make_unique<TSpokenChanges>(n);
  });
  spoken.reset();
  EXPECT_EQ(announced, c.Announced);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SpokenChangesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCase>& info) {
                           std::string name;
                           for (const char* p = info.param.Name; *p; ++p) {
                             const char ch = *p;
                             const bool alnum = (ch >= 'a' && ch <= 'z') ||
                                                (ch >= 'A' && ch <= 'Z') ||
                                                (ch >= '0' && ch <= '9');
                             name += alnum ? ch : '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace juv::testing
