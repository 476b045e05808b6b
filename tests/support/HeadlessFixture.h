// What the tests of anything on screen stand on: the headless platform with an application window
// and one form to put controls on, and key presses by name.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "toolkit/Keys.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {

class HeadlessFormTest : public ::testing::Test {
 protected:
  THeadlessPlatform platform;
  TAppletWindow* applet = platform.CreateApplet("");
  TFormWindow* form = platform.CreateForm(applet, "Form");
};

// The key press with this name ("Ctrl+M", "F9"); a name the parser refuses fails the test.
inline TKeyPress Key(const char* name) {
  const std::optional<TKeyPress> press = ParseKeyName(name);
  EXPECT_TRUE(press.has_value()) << name;
  return press.value_or(TKeyPress{});
}

}  // namespace juv::testing
