// The desktop backend's own rules, where no display is needed: colours, window frames, the
// Symbol face, keys and the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/Program.h"
#include "toolkit/PanelPaint.h"
#include "toolkit/fltk/Fltk.h"
#include "toolkit/fltk/FltkLook.h"
#include "toolkit/fltk/Fonts.h"
#include "toolkit/headless/Headless.h"

namespace juv {
namespace {

TEST(FltkColorTest, SystemColorsAreTheClassicDefaultsAndPlainColorsAreBlueGreenRed) {
  struct TCase {
    TColor color;
    unsigned char r, g, b;
  };
  const TCase cases[] = {
      {0x800000, 0, 0, 128},    // navy, 0x00BBGGRR
      {0x00FFFF, 255, 255, 0},  // yellow
      {SystemColor(ColorButtonFace), 212, 208, 200},
      {SystemColor(ColorButtonShadow), 128, 128, 128},
      {SystemColor(ColorButtonHighlight), 255, 255, 255},
      {SystemColor(5), 255, 255, 255},   // window
      {SystemColor(23), 0, 0, 0},        // info text
      {SystemColor(26), 0, 0, 128},      // hot-tracked item
      {SystemColor(28), 192, 192, 192},  // gradient inactive caption
      {SystemColor(30), 212, 208, 200},  // menu bar
      {SystemColor(200), 0, 0, 0},       // no such colour: black
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(fltk::ResolveColor(c.color), fl_rgb_color(c.r, c.g, c.b)) << std::hex << c.color;
  }
}

TEST(FltkFrameTest, TheDialogFrameLeavesTheCalculatorItsClientArea) {
  // The main form's styles after BorderStyle 3 (dialog frame).
  const TNonClient dialog = TopLevelFrame(StyleCaption | StyleSysMenu | StyleVisible,
                                          ExStyleDlgModalFrame | ExStyleWindowEdge);
  EXPECT_EQ(325 - 2 * dialog.Frame, 319);
  EXPECT_EQ(309 - 2 * dialog.Frame - dialog.Caption, 284);

  const TNonClient sizeable = TopLevelFrame(StyleCaption | StyleThickFrame, 0);
  EXPECT_EQ(sizeable.Frame, 4);
  EXPECT_EQ(sizeable.Caption, 19);
  const TNonClient tool = TopLevelFrame(StyleCaption, ExStyleToolWindow);
  EXPECT_EQ(tool.Caption, 16);
  const TNonClient bare = TopLevelFrame(StyleSysMenu, 0);
  EXPECT_EQ(bare.Frame + bare.Caption, 0);
}

TEST(FltkSymbolTest, TheSymbolFaceShowsLettersAsGreek) {
  EXPECT_EQ(fltk::SymbolText("D"), "\u0394");  // Delta
  EXPECT_EQ(fltk::SymbolText("O"), "\u039F");  // Omicron
  EXPECT_EQ(fltk::SymbolText("W"), "\u03A9");  // Omega
  EXPECT_EQ(fltk::SymbolText("p"), "\u03C0");  // pi
  EXPECT_EQ(fltk::SymbolText("abg"), "\u03B1\u03B2\u03B3");
  EXPECT_EQ(fltk::SymbolText("0-9 ("), "0\u22129 (");  // digits and blanks stay, minus sign
  EXPECT_EQ(fltk::SymbolText("\xE9"), "\xE9");         // beyond ASCII: left alone
}

TEST(FltkKeyTest, KeysGiveTheVirtualKeyCodesOfTheirCharacters) {
  // The headless backend's keyboard is the reference for every unshifted character key.
  for (char c : std::string("abcdefghijklmnopqrstuvwxyz0123456789 ;=,-./`[\\]'")) {
    EXPECT_EQ(VirtualKeyOf(static_cast<unsigned char>(c)), THeadlessPlatform::KeyOfChar(c))
        << "key '" << c << "'";
  }
  EXPECT_EQ(VirtualKeyOf(FL_Enter), VkReturn);
  EXPECT_EQ(VirtualKeyOf(FL_KP_Enter), VkReturn);
  EXPECT_EQ(VirtualKeyOf(FL_Tab), VkTab);
  EXPECT_EQ(VirtualKeyOf(FL_BackSpace), VkBack);
  EXPECT_EQ(VirtualKeyOf(FL_Delete), VkDelete);
  EXPECT_EQ(VirtualKeyOf(FL_Escape), VkEscape);
  EXPECT_EQ(VirtualKeyOf(FL_Shift_R), VkShift);
  EXPECT_EQ(VirtualKeyOf(FL_F + 1), 0x70);
  EXPECT_EQ(VirtualKeyOf(FL_F + 12), 0x7B);
  EXPECT_EQ(VirtualKeyOf(FL_KP + '5'), 0x65);
  EXPECT_EQ(VirtualKeyOf(FL_Left), 0x25);
  EXPECT_EQ(VirtualKeyOf(0xFE03), 0);  // a key without a Windows code
}

TEST(FltkCommandLineTest, TheCommandLineGivesTheArgumentsBack) {
  const std::vector<std::vector<std::string>> cases = {
      {"juvcalc"},
      {"juvcalc", "/i"},
      {"/opt/juv calc/juvcalc", "/i", "x"},
      {"juvcalc", "", "two words"},
  };
  for (const auto& arguments : cases) {
    std::vector<const char*> argv;
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    const std::string line = JoinCommandLine(static_cast<int>(argv.size()), argv.data());
    std::vector<std::string> expected = arguments;
    std::erase(expected, std::string());  // an empty argument is skipped, as on Windows
    EXPECT_EQ(SplitCommandLine(line), expected) << line;
  }
  const char* info[] = {"juvcalc", "/i"};
  EXPECT_EQ(ParamStr(JoinCommandLine(2, info), 1), "/i");
}

}  // namespace
}  // namespace juv
