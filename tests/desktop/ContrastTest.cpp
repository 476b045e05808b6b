// High contrast on the desktop backend, where no display is needed: which colours each kind of
// control is drawn in (Palette.h) and the black-and-white scheme they resolve to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/Palette.h"
#include "toolkit/PanelPaint.h"
#include "toolkit/fltk/Fltk.h"
#include "toolkit/fltk/FltkLook.h"
#include "toolkit/headless/Headless.h"

namespace juv {
namespace {

constexpr TColor kNavy = 0x800000;
constexpr TColor kPurple = 0x800080;
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kRed = 0x0000FF;

// The backend's scheme switched with the platform's, and back for the next test.
class ContrastTest : public ::testing::Test {
 protected:
  void SetHighContrast(bool on) {
    platform_.SetHighContrast(on);
    fltk::SetHighContrast(on);
  }
  void TearDown() override { fltk::SetHighContrast(false); }

  THeadlessPlatform platform_;
};

struct TDrawn {
  const char* what;
  TControl* control;
  TColor background;  // what the control's text is drawn on
};

// A form in the calculator's manner: every control in colours of its own, some of them
// transparent over the form or a panel.
std::vector<TDrawn> Controls(THeadlessPlatform& platform) {
  const auto colour = [](TControl* control, TColor background, TColor text) {
    control->SetColor(background);
    control->SetFontColor(text);
    return control;
  };
  TFormWindow* form = platform.CreateForm(platform.CreateApplet(""), "");
  colour(form, kPurple, kYellow);
  TPanelControl* panel = platform.CreatePanel(form, TBevel{});
  colour(panel, kNavy, kYellow);
  TLabelControl* onForm = platform.CreateLabel(form, "Y:", 0);
  colour(onForm, kPurple, 0xFFFFFF)->SetTransparent(true);
  TLabelControl* onPanel = platform.CreateLabel(panel, "clock", 0);
  colour(onPanel, kPurple, kYellow)->SetTransparent(true);
  TRadioBoxControl* radio = platform.CreateRadioBox(form, "R", 0);
  colour(radio, SystemColor(ColorButtonFace), 0xFFFFFF)->SetTransparent(true);
  return {
      {"form", form, kPurple},
      {"panel", panel, kNavy},
      {"label", colour(platform.CreateLabel(form, "0.", 0), 0xC0C0C0, kNavy), 0xC0C0C0},
      {"label over the form", onForm, kPurple},
      {"label over a panel", onPanel, kNavy},
      {"key", colour(platform.CreateButton(panel, "C", 0), SystemColor(ColorButtonFace), kRed),
       SystemColor(ColorButtonFace)},
      {"radio box over the form", radio, kPurple},
      {"entry field", colour(platform.CreateEdit(form, 0), 0xFFFFFF, 0), 0xFFFFFF},
      {"list", colour(platform.CreateListBox(form, 0), 0xFFFFFF, kNavy), 0xFFFFFF},
  };
}

// What the text of `control` is drawn on, as the backends take it: a transparent control shows
// its parent.
TColor Under(const TControl& control) {
  const TControl* ground = &control;
  while (ground->Transparent() && ground->Parent()) ground = ground->Parent();
  return BackgroundColor(*ground);
}

TEST_F(ContrastTest, WithoutHighContrastEveryControlKeepsItsOwnColours) {
  for (const TDrawn& c : Controls(platform_)) {
    EXPECT_EQ(BackgroundColor(*c.control), c.control->Color()) << c.what;
    EXPECT_EQ(TextColor(*c.control), c.control->Font().Color) << c.what;
    EXPECT_EQ(Under(*c.control), c.background) << c.what;
  }
}

TEST_F(ContrastTest, InHighContrastEveryTextIsWhiteOnBlack) {
  SetHighContrast(true);
  for (const TDrawn& c : Controls(platform_)) {
    EXPECT_EQ(fltk::ResolveColor(Under(*c.control)), fl_rgb_color(0, 0, 0)) << c.what;
    EXPECT_EQ(fltk::ResolveColor(TextColor(*c.control)), fl_rgb_color(255, 255, 255)) << c.what;
  }
}

TEST_F(ContrastTest, APanelsPlanTakesThePaletteInHighContrast) {
  TFormWindow* form = platform_.CreateForm(platform_.CreateApplet(""), "");
  // Raised by one pixel, in a border two pixels wide.
  TPanelControl* panel =
      platform_.CreatePanel(form, TBevel{.Outer = 2, .Width = 1, .BorderWidth = 2});
  panel->SetWidth(40);
  panel->SetHeight(20);
  panel->SetColor(kNavy);
  panel->SetText("0");
  panel->SetFontColor(kYellow);
  const auto colours = [&] {
    std::vector<TColor> seen;
    for (const TPaintStep& step : PaintPanel(*panel)) {
      if (step.Kind == TPaintStep::TKind::Frame) {
        seen.push_back(step.TopLeft);
        seen.push_back(step.BottomRight);
      } else {
        seen.push_back(step.Color);
      }
    }
    return seen;
  };
  const TColor shadow = SystemColor(ColorButtonShadow);
  const TColor light = SystemColor(ColorButtonHighlight);
  // The bevel, the border twice in the panel's colour, the fill, the text.
  EXPECT_EQ(colours(),
            (std::vector<TColor>{light, shadow, kNavy, kNavy, kNavy, kNavy, kNavy, kYellow}));
  SetHighContrast(true);
  const TColor window = SystemColor(ColorWindow);
  EXPECT_EQ(colours(), (std::vector<TColor>{light, shadow, window, window, window, window, window,
                                            SystemColor(ColorWindowText)}));
}

TEST_F(ContrastTest, TheBlackAndWhiteSchemeSetsEveryTextApartFromItsBackground) {
  SetHighContrast(true);
  for (std::uint8_t number = 0; number <= 30; ++number) {
    const TColor value = fltk::SystemColorValue(number);
    EXPECT_TRUE(value == 0 || value == 0xFFFFFF) << int{number};
  }
  const std::uint8_t pairs[][2] = {
      {ColorWindowText, ColorWindow},          {ColorButtonText, ColorButtonFace},
      {ColorHighlightText, ColorHighlight},    {23, 24},  // the tooltip's
      {ColorGrayText, ColorButtonFace},        {ColorWindowFrame, ColorWindow},
      {ColorButtonHighlight, ColorButtonFace},
  };
  for (const auto& [text, background] : pairs) {
    EXPECT_NE(fltk::SystemColorValue(text), fltk::SystemColorValue(background))
        << int{text} << " on " << int{background};
  }
  SetHighContrast(false);
  EXPECT_EQ(fltk::SystemColorValue(ColorButtonFace), 0xC8D0D4u);
}

// An environment variable set for one test, and given back after it.
class TEnvironment {
 public:
  TEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
      had_ = true;
    }
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~TEnvironment() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// A desktop without GNOME's schemas, on a session bus (an address is all the program looks for):
// no setting, and GSettings, which aborts on a schema it cannot find, is not asked for it.
TEST(DesktopContrastTest, ADesktopWithoutTheSchemaHasNoSetting) {
  const TEnvironment data("XDG_DATA_DIRS", "/nonexistent");
  const TEnvironment schemas("GSETTINGS_SCHEMA_DIR", nullptr);
  const TEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  const TEnvironment desktop("XDG_CURRENT_DESKTOP", "GNOME");
  EXPECT_FALSE(TFltkPlatform::DesktopHighContrast());
}

}  // namespace
}  // namespace juv
