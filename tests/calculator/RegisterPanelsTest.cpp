// The Y and M register panels: twins that show whatever enters them as plain text.
#include <cmath>
#include <memory>
#include <utility>

#include "PanelFixture.h"
#include "calculator/MemoryPanel.h"
#include "calculator/YPanel.h"
#include "support/Recorder.h"

namespace juv::testing {
namespace {

using RegisterPanels = PanelTest;

TEST_F(RegisterPanels, SitOnTheFormAndStartAtZero) {
  TOZChildPanel YPanel(form), MemoryPanel(form);
  auto y = BuildContainer<TYPanel>(&YPanel);
  auto m = BuildContainer<TMemoryPanel>(&MemoryPanel);

  ExpectPlaced(YPanel, *y, 0, 0);
  ExpectPlaced(MemoryPanel, *m, 0, 0);
  EXPECT_EQ(y->ValuePanel->Control()->Text(), "0");
  EXPECT_EQ(m->ValuePanel->Control()->Text(), "0");
  EXPECT_FALSE(Overlap(OnForm(y->ValuePanel->Control()), OnForm(m->ValuePanel->Control())));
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
  EXPECT_EQ(y->ValuePanel->Control()->Text(), "5");
  EXPECT_EQ(m->ValuePanel->Control()->Text(), "");
}

}  // namespace
}  // namespace juv::testing
