// The panel containers on a headless form, each built through its TOZChildPanel standing element
// as the main network builds it, with helpers to read back what the platform shows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "containers/Wiring.h"
#include "elements/logic/Probes.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {

class PanelTest : public ::testing::Test {
 protected:
  THeadlessPlatform platform;
  TAppletWindow* applet = platform.CreateApplet("");
  TFormWindow* form = platform.CreateForm(applet, "Form");

  // The control that a script reaches by this caption or role name; fails the test when none.
  TControl* Control(const char* name) {
    TControl* control = platform.Find(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  void Click(const char* name) {
    TControl* control = Control(name);
    if (control) {
      EXPECT_TRUE(platform.Click(control)) << name;
    }
  }
};

// Position, size, colour, font and caption of a control, as the platform holds them.
struct Look {
  std::string name;
  std::int32_t left, top, width, height;
  TColor color;
  std::string fontName;
  std::int32_t fontHeight;
  std::uint8_t fontStyle;
  TColor fontColor;
  std::string text;
};

inline void ExpectLook(const TControl* c, const Look& want) {
  SCOPED_TRACE(want.name);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Left(), want.left);
  EXPECT_EQ(c->Top(), want.top);
  EXPECT_EQ(c->Width(), want.width);
  EXPECT_EQ(c->Height(), want.height);
  EXPECT_EQ(c->Color(), want.color);
  EXPECT_EQ(c->Font().Name, want.fontName);
  EXPECT_EQ(c->Font().Height, want.fontHeight);
  EXPECT_EQ(c->Font().Style, want.fontStyle);
  EXPECT_EQ(c->Font().Color, want.fontColor);
  EXPECT_EQ(c->Text(), want.text);
  EXPECT_TRUE(c->Visible());
  EXPECT_TRUE(c->Enabled());
  EXPECT_EQ(c->Align(), 0);
  EXPECT_EQ(c->Tooltip(), nullptr);
  // Ctl3D 1: a thin border, no sunken edge.
  EXPECT_NE(c->Style() & StyleBorder, 0u);
  EXPECT_EQ(c->ExStyle() & ExStyleClientEdge, 0u);
}

}  // namespace juv::testing
