// A ChildPanel container on the headless platform: a panel that shows what enters it, with a
// small inner panel standing in for the container's keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "containers/Wiring.h"
#include "support/HeadlessFixture.h"
#include "toolkit/headless/Headless.h"

namespace juv {
namespace {

// EntryCount 1, ExitCount 0, ImportCount 0, ExportCount 0
//   boundary OutEntry1 -> ShowPanel InText
class TTestShow : public TPanelContainer {
 public:
  explicit TTestShow(TControl* parentControl) {
    auto panel = std::make_unique<TOZPanel>(parentControl);
    panel->Left = 20;
    panel->Top = 40;
    panel->Width = 100;
    panel->Height = 30;
    panel->Caption = "0";
    panel->SetRoleName("ShowPanel");
    panel->Init();
    madeFirst = panel->Control() != nullptr;

    Boundary = Create<TOZEditMulti>("Boundary");
    ShowPanel = AdoptPanel("ShowPanel", std::move(panel));
    Mark = Create<TOZPanel>("Mark", ShowPanel->Control());

    Boundary->ExitCount = 0;
    Boundary->SetEntryCount(1);
    Boundary->ImportCount = 0;
    Boundary->SetExportCount(0);
    Link<&TOZPanel::InText>(Boundary->OutEntry(1), ShowPanel);

    Mark->Caption = "M";
    Mark->Init();
  }

  bool madeFirst = false;
  TOZEditMulti* Boundary;
  TOZPanel* ShowPanel;
  TOZPanel* Mark;
};

using ChildPanelTest = testing::HeadlessFormTest;

TEST_F(ChildPanelTest, BuildsOnTheParentControlAndPlacesThePanel) {
  TOZChildPanel standing(form);
  EXPECT_EQ(standing.ParentControl(), form);
  auto container = BuildContainer<TTestShow>(&standing);

  EXPECT_TRUE(container->madeFirst);
  EXPECT_EQ(standing.Boundary(), container->Boundary);
  EXPECT_EQ(standing.Panel(), container->Panel());
  EXPECT_EQ(standing.ExitSlots(), 0u);

  TControl* panel = container->Panel()->Control();
  EXPECT_EQ(panel->Parent(), form);
  EXPECT_EQ(container->Mark->Control()->Parent(), panel);
  // AttachPanel's placing comes after everything the container set up itself.
  const std::vector<std::string> log = platform.LogNames(panel);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Parent");
  EXPECT_EQ(std::count(log.begin(), log.end(), "Parent"), 1);
  EXPECT_EQ(platform.Find("ShowPanel"), panel);
}

TEST_F(ChildPanelTest, EntriesReachThePanel) {
  TOZChildPanel standing(form);
  auto container = BuildContainer<TTestShow>(&standing);
  TData v;
  MakeReal(v, 2.5);
  standing.InEntry(v, 0);
  EXPECT_EQ(container->Panel()->PanelControl()->Text(), "2.5");
  standing.InEntry(v, 1);  // beyond the one entry: nothing
  EXPECT_EQ(container->Panel()->PanelControl()->Text(), "2.5");
}

}  // namespace
}  // namespace juv
