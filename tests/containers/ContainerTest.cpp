// A small two-level container written the way the calculator's containers are: a PointZeros-like
// outer container whose standing elements each build an inner container at their turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/Wiring.h"
#include "elements/logic/ozHub.h"
#include "elements/strings/ozStrCat.h"
#include "support/Recorder.h"

namespace juv {
namespace {

using namespace juv::testing;

std::vector<std::string>* g_log = nullptr;
void Log(std::string line) {
  if (g_log) g_log->push_back(std::move(line));
}

// Inner: fires "<event value as text><X>" where X is its import. Its first operand takes the
// event value, marking the caller's record used.
//   EntryCount 1, ExitCount 1, ImportCount 1, ExportCount 1
//   boundary OutEntry1   -> JoinCat InStrCat
//   (boundary ArgExport1 stays unlinked)
//   JoinCat OutStrCat    -> JoinHub InEvent
//   JoinCat ArgStr2      -> boundary ValImport1
//   JoinHub OutEvent1    -> boundary InExit1
class TTestJoin : public TContainer {
 public:
  TTestJoin() {
    Boundary = Create<TOZEditMulti>("Boundary");
    JoinCat = Create<TOZStrCat>("JoinCat");
    JoinHub = Create<TOZHub>("JoinHub");

    Boundary->ExitCount = 1;
    Boundary->SetEntryCount(1);
    Boundary->ImportCount = 1;
    Boundary->SetExportCount(1);
    Link<&TOZStrCat::InStrCat>(Boundary->OutEntry(1), JoinCat);

    Link<&TOZHub::InEvent>(JoinCat->OutStrCat, JoinHub);
    Link<&TOZEditMulti::ValImport, 1>(JoinCat->ArgStr2, Boundary);

    JoinHub->SetOutCount(1);
    Link<&TOZEditMulti::InExit, 1>(JoinHub->OutEvent(1), Boundary);

    Log("Join built");
  }

  TOZEditMulti* Boundary;
  TOZStrCat* JoinCat;
  TOZHub* JoinHub;
};

// Outer:
//   EntryCount 2, ExitCount 1, ImportCount 1, ExportCount 0
//   boundary OutEntry1   -> JoinFirst InEntry1
//   boundary OutEntry2   -> JoinSecond InEntry1
//   JoinFirst OutExit1   -> OuterHub InEvent
//   JoinFirst ArgImport1 -> boundary ValImport1
//   OuterHub OutEvent1   -> boundary InExit1
//   JoinSecond OutExit1  -> OuterHub InEvent
//   JoinSecond ArgImport1-> boundary ValImport1
class TTestOuter : public TContainer {
 public:
  TTestOuter() {
    Boundary = Create<TOZEditMulti>("Boundary");
    JoinFirst = Create<TOZMultiElement>("JoinFirst");
    OuterHub = Create<TOZHub>("OuterHub");
    JoinSecond = Create<TOZMultiElement>("JoinSecond");

    Boundary->ExitCount = 1;
    Boundary->SetEntryCount(2);
    Boundary->ImportCount = 1;
    Boundary->SetExportCount(0);
    Link<&TOZMultiElement::InEntry, 1>(Boundary->OutEntry(1), JoinFirst);
    Link<&TOZMultiElement::InEntry, 1>(Boundary->OutEntry(2), JoinSecond);

    Nest<TTestJoin>(JoinFirst);
    Log("JoinFirst attached with " + std::to_string(JoinFirst->ExitSlots()) + " exit");
    Link<&TOZHub::InEvent>(JoinFirst->OutExit(1), OuterHub);
    Link<&TOZEditMulti::ValImport, 1>(JoinFirst->ArgImport(1), Boundary);

    Log("OuterHub set up");
    OuterHub->SetOutCount(1);
    Link<&TOZEditMulti::InExit, 1>(OuterHub->OutEvent(1), Boundary);

    Nest<TTestJoin>(JoinSecond);
    Link<&TOZHub::InEvent>(JoinSecond->OutExit(1), OuterHub);
    Link<&TOZEditMulti::ValImport, 1>(JoinSecond->ArgImport(1), Boundary);

    Log("Outer built");
  }

  TOZEditMulti* Boundary;
  TOZMultiElement* JoinFirst;
  TOZHub* OuterHub;
  TOZMultiElement* JoinSecond;
};

struct TwoLevels : ::testing::Test {
  std::vector<std::string> log;
  TOZMultiElement Outer;  // the standing element in the caller's network
  std::unique_ptr<TTestOuter> container;
  Receiver out;
  Source x;

  void SetUp() override {
    g_log = &log;
    container = BuildContainer<TTestOuter>(&Outer);
    Link<&Receiver::In>(Outer.OutExit(1), &out);
    Link<&Source::Val>(Outer.ArgImport(1), &x);
    MakeString(x.value, "12");
  }
  void TearDown() override { g_log = nullptr; }
};

TEST_F(TwoLevels, NestedContainersAreBuiltAtTheirStandingElementsTurn) {
  EXPECT_EQ(log, (std::vector<std::string>{"Join built", "JoinFirst attached with 1 exit",
                                           "OuterHub set up", "Join built", "Outer built"}));
  EXPECT_EQ(Outer.Boundary(), container->Boundary);
  EXPECT_EQ(Outer.ExitSlots(), 1u);
  EXPECT_EQ(Outer.ImportSlots(), 1u);
}

TEST_F(TwoLevels, EventsCrossBothLevelsAndTheUsedValueArrivesMarked) {
  TData key;
  MakeInteger(key, 7);
  Outer.InEntry(key, 0);
  EXPECT_EQ(Show(out.got), std::vector<std::string>{"s:712"});
  EXPECT_EQ(key.Kind, KindNull);  // taken two levels down, seen here

  MakeString(key, "0");
  MakeReal(x.value, 2.5);
  Outer.InEntry(key, 1);
  EXPECT_EQ(Show(out.got.back()), "s:02.5");
  EXPECT_EQ(key.Kind, KindNull);
}

TEST_F(TwoLevels, UnlinkedSlotsAreSilent) {
  // The caller leaves the import unlinked: the inner operand reads null, i.e. empty text.
  Outer.ArgImport(1) = TPointLink();
  TData key;
  MakeInteger(key, 7);
  Outer.InEntry(key, 0);
  EXPECT_EQ(Show(out.got), std::vector<std::string>{"s:7"});

  // The caller leaves the exit unlinked: the event runs and nothing arrives.
  Outer.OutExit(1) = TPointLink();
  MakeInteger(key, 8);
  Outer.InEntry(key, 0);
  EXPECT_EQ(out.got.size(), 1u);

  // Nothing is exported, and this container has no exports at all.
  TData r;
  MakeInteger(r, 1);
  container->JoinFirst->ValExport(r, 0);
  EXPECT_EQ(r.Kind, KindNull);
  MakeInteger(r, 1);
  Outer.ValExport(r, 0);
  EXPECT_EQ(r.Kind, KindNull);
}

// An element that logs its destruction.
struct Marker : TObject {
  explicit Marker(std::string n) : name(std::move(n)) {}
  ~Marker() override { Log("~" + name); }
  std::string name;
};

class TTestLeaf : public TContainer {
 public:
  TTestLeaf() {
    Boundary = Create<TOZEditMulti>("Boundary");
    Create<Marker>("Leaf", "leaf");
  }
  TOZEditMulti* Boundary;
};

class TTestOwner : public TContainer {
 public:
  TTestOwner() {
    auto early = std::make_unique<Marker>("second");  // made first, declared second
    Boundary = Create<TOZEditMulti>("Boundary");
    Adopt("Second", std::move(early));
    Nest<TTestLeaf>(Create<TOZMultiElement>("Leaf"));
    Create<Marker>("Fourth", "fourth");
  }
  TOZEditMulti* Boundary;
};

TEST(Container, DestroysElementsInDeclarationOrderThenNestedContainers) {
  std::vector<std::string> log;
  g_log = &log;
  {
    TOZMultiElement standing;
    auto c = BuildContainer<TTestOwner>(&standing);
  }
  g_log = nullptr;
  EXPECT_EQ(log, (std::vector<std::string>{"~second", "~fourth", "~leaf"}));
}

}  // namespace
}  // namespace juv
