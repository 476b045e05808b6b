// The Y and M register panels: twins that show whatever enters them as plain text.
#include <cmath>
#include <memory>

#include "PanelFixture.h"
#include "calculator/MemoryPanel.h"
#include "calculator/YPanel.h"

namespace juv::testing {
namespace {

using RegisterPanels = PanelTest;

TEST_F(RegisterPanels, SitOnTheFormWithTheirOwnLook) {
  TOZChildPanel YPanel(form), MemoryPanel(form);
  auto y = BuildContainer<TYPanel>(&YPanel);
  auto m = BuildContainer<TMemoryPanel>(&MemoryPanel);

  struct Case {
    TOZChildPanel* standing;
    TOZPanel* panel;
    Look look;
    std::uint8_t bevelInner;
  };
  const Case cases[] = {
      {&YPanel,
       y->YValuePanel,
       {"YValuePanel", 30, 190, 110, 20, 0x800000, "Arial", -11, FontItalic, 0x00FF00, "0"},
       2},
      {&MemoryPanel,
       m->MemoryValuePanel,
       {"MemoryValuePanel", 190, 190, 110, 20, 0xFF00001A, "Arial", -11, 0, 0xFFFF00, "0"},
       1},
  };
  for (const Case& c : cases) {
    TPanelControl* control = c.panel->PanelControl();
    EXPECT_EQ(Control(c.look.name.c_str()), control);
    EXPECT_EQ(control->Parent(), form);
    EXPECT_EQ(c.standing->Panel(), c.panel);
    EXPECT_EQ(c.standing->ExitSlots(), 0u);
    EXPECT_EQ(c.standing->ImportSlots(), 0u);
    ExpectLook(control, c.look);
    EXPECT_EQ(control->Bevel().Inner, c.bevelInner);
    EXPECT_EQ(control->Bevel().Outer, 0);
    EXPECT_EQ(control->Bevel().Width, 1);
    EXPECT_EQ(control->Bevel().BorderStyle, 0);
    EXPECT_EQ(control->Bevel().BorderWidth, 1);
    EXPECT_EQ(control->Margin(), 1 + 1);  // border and inner bevel
    EXPECT_EQ(control->TextAlign(), 0);
    EXPECT_EQ(control->VerticalAlign(), 1);
  }
}

TEST_F(RegisterPanels, ShowWhatEntersThemAsPlainText) {
  TOZChildPanel YPanel(form), MemoryPanel(form);
  auto y = BuildContainer<TYPanel>(&YPanel);
  auto m = BuildContainer<TMemoryPanel>(&MemoryPanel);

  // Y as X was copied (a point, no digit groups), reals as their text, M as stored.
  const std::pair<TData, const char*> cases[] = {
      {Str("12.5"), "12.5"},   {Real(0.0), "0"},   {Real(-2.25), "-2.25"},
      {Int(-3), "-3"},         {Str(""), ""},      {Str("1234567"), "1234567"},
      {Real(INFINITY), "INF"}, {Real(NAN), "NAN"}, {Null(), ""},
  };
  for (TOZChildPanel* standing : {&YPanel, &MemoryPanel}) {
    const TControl* shown = standing->Panel()->Control();
    for (const auto& [value, text] : cases) {
      TData sent = value;
      standing->InEntry(sent, 0);
      EXPECT_EQ(shown->Text(), text) << Show(value);
      EXPECT_EQ(Show(sent), Show(value));  // the sender's record is left as it was
    }
  }
  // Each shows only what enters it.
  TData five = Int(5);
  YPanel.InEntry(five, 0);
  EXPECT_EQ(y->YValuePanel->Control()->Text(), "5");
  EXPECT_EQ(m->MemoryValuePanel->Control()->Text(), "");
}

}  // namespace
}  // namespace juv::testing
