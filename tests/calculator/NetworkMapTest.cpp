// The wiring listing of the calculator, docs/wiring.txt, held against the network the program
// builds, so that a changed, added or removed link shows up in review as a change of that file;
// and the checks on the live links that a listing cannot make by being read.
//
// After a deliberate change of the wiring, rewrite the file and review its diff:
//   JUV_UPDATE_WIRING=1 build/tests/test_calculator --gtest_filter='NetworkMap.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/MainNetwork.h"
#include "containers/WiringListing.h"
#include "core/Helpers.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines that differ, as a unified diff does it: "-" for the expected text's, "+" for the
// actual one's, two lines of context around each change and "@@ line N" where a piece starts.
std::string Diff(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> a = Lines(expected), b = Lines(actual);
  // common[i][j]: the length of the longest common subsequence of a[i...] and b[j...].
  std::vector<std::vector<std::size_t>> common(a.size() + 1,
                                               std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = a.size(); i-- > 0;) {
    for (std::size_t j = b.size(); j-- > 0;) {
      common[i][j] =
          a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  struct TLine {
    char mark;
    std::string text;
    std::size_t number;  // in the expected text, counting from 1
  };
  std::vector<TLine> lines;
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      lines.push_back({' ', a[i], i + 1});
      ++i, ++j;
    } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
      lines.push_back({'-', a[i], i + 1});
      ++i;
    } else {
      lines.push_back({'+', b[j++], i + 1});
    }
  }
  constexpr std::size_t kContext = 2;
  std::vector<bool> shown(lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].mark == ' ') continue;
    for (std::size_t n = k > kContext ? k - kContext : 0; n <= k + kContext && n < lines.size();
         ++n)
      shown[n] = true;
  }
  std::string diff;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (!shown[k]) continue;
    if (k == 0 || !shown[k - 1]) diff += "@@ line " + std::to_string(lines[k].number) + "\n";
    diff += lines[k].mark + lines[k].text + "\n";
  }
  return diff;
}

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The calculator's network built on a headless main form, as the program builds it.
class NetworkMap : public ::testing::Test {
 protected:
  ~NetworkMap() override {
    network.reset();
    form.reset();
    elements.ReleaseAll();
  }

  THeadlessPlatform platform;
  StartupListScope startup;
  TTopLevelElements elements;
  std::unique_ptr<TOZMainForm> form = std::make_unique<TOZMainForm>(nullptr);
  const std::size_t linksBefore = LinksStored();
  std::unique_ptr<TMainNetwork> network = [this] {
    SetUpMainForm(*form, platform);
    return std::make_unique<TMainNetwork>(*form, elements);
  }();
};

TEST_F(NetworkMap, ListingIsTheCheckedInOne) {
  const std::string listing = ListWiring(*form, elements);
  if (const char* update = std::getenv("JUV_UPDATE_WIRING"); update && *update == '1') {
    std::ofstream(JUV_WIRING_LISTING, std::ios::binary) << listing;
    std::cout << "rewrote " << JUV_WIRING_LISTING << "\n";
    return;
  }
  const std::string checkedIn = ReadFile(JUV_WIRING_LISTING);
  if (listing != checkedIn) {
    ADD_FAILURE() << "The network's wiring differs from " << JUV_WIRING_LISTING
                  << " (- the file, + the network):\n"
                  << Diff(checkedIn, listing)
                  << "After a deliberate change, rewrite the file and review its diff:\n"
                  << "  JUV_UPDATE_WIRING=1 <build>/tests/test_calculator"
                     " --gtest_filter='NetworkMap.*'";
  }
}

// A point the listing does not report would hide its link: every link the wiring stored must be
// found by walking the elements' points.
TEST_F(NetworkMap, ListsEveryLinkTheWiringStored) {
  std::size_t listed = 0;
  ForEachLink(*form, elements, [&listed](const TPointLink&) { ++listed; });
  EXPECT_EQ(listed, LinksStored() - linksBefore);
  EXPECT_GT(listed, 400u);  // the calculator's, nested containers included
}

// A relay called with a number beyond its container's counts acts as an unlinked slot: the event
// is lost without a sound. So every link into a numbered family of a boundary or a standing
// element stays within the count the container declares.
TEST_F(NetworkMap, NumberedTargetsStayWithinTheirFamilies) {
  struct TFamily {
    const char* name;
    TPointThunk code;
    std::function<std::size_t(void* target)> count;
  };
  const TFamily families[] = {
      {"InEntry", MakeLink<&TOZMultiElement::InEntry>(0, nullptr).Code,
       [](void* t) { return static_cast<TOZMultiElement*>(t)->Boundary()->EntryCount(); }},
      {"ValExport", MakeLink<&TOZMultiElement::ValExport>(0, nullptr).Code,
       [](void* t) { return static_cast<TOZMultiElement*>(t)->Boundary()->ExportCount(); }},
      {"InExit", MakeLink<&TOZEditMulti::InExit>(0, nullptr).Code,
       [](void* t) { return static_cast<TOZEditMulti*>(t)->Owner()->ExitSlots(); }},
      {"ValImport", MakeLink<&TOZEditMulti::ValImport>(0, nullptr).Code,
       [](void* t) { return static_cast<TOZEditMulti*>(t)->Owner()->ImportSlots(); }},
  };
  std::size_t checked = 0;
  ForEachLink(*form, elements, [&](const TPointLink& link) {
    for (const TFamily& family : families) {
      if (link.Code != family.code) continue;
      ++checked;
      EXPECT_LT(link.Index, family.count(link.Object))
          << family.name << link.Index + 1 << " is beyond its family";
    }
  });
  EXPECT_GT(checked, 50u);  // the check met the families at all
}

// The listing names a link's target by its element's name in the network, so no two elements of
// one network may share a name.
TEST_F(NetworkMap, NamesAreUniqueInEachNetwork) {
  std::function<void(const std::string&, const TElementList&)> check =
      [](const std::string& path, const TElementList& list) {
        std::set<std::string_view> names = {"Form"};
        list.ForEach([&](std::string_view name, const TObject&) {
          EXPECT_FALSE(name.empty()) << "an element of " << path << " has no name";
          EXPECT_TRUE(names.insert(name).second) << path << " has two elements named " << name;
        });
      };
  std::function<void(const std::string&, const TContainer&)> visit =
      [&](const std::string& path, const TContainer& container) {
        check(path, container.Elements());
        container.ForEachNested([&](const TObject& standing, const TContainer& nested) {
          visit(path + "." + std::string(container.Elements().NameOf(&standing)), nested);
        });
      };
  check("MainNetwork", elements.Elements());
  std::size_t containers = 0;
  elements.ForEachKept([&](const TObject* standing, const TObject& kept) {
    const auto* container = dynamic_cast<const TContainer*>(&kept);
    ASSERT_NE(container, nullptr);
    ++containers;
    visit("MainNetwork." + std::string(elements.Elements().NameOf(standing)), *container);
  });
  EXPECT_GT(containers, 10u);
}

// The listing's form on a network small enough to write out: numbered and plain targets, a
// plain link that hands its receiver a number, a nested container with its boundary, and what
// the network cannot name.
class TTinyBlock : public TContainer {
 public:
  TTinyBlock() {
    Boundary = Create<TOZEditMulti>("Boundary");
    Relay = Create<TOZHub>("Relay");
    Boundary->ExitCount = 1;
    Boundary->SetEntryCount(1);
    Relay->SetOutCount(1);
    Link<&TOZHub::InEvent>(Boundary->OutEntry(1), Relay);
    Link<&TOZEditMulti::InExit, 1>(Relay->OutEvent(1), Boundary);
  }
  TOZEditMulti* Boundary;
  TOZHub* Relay;
};

struct TObserver {
  void In(TData&, std::uint16_t) {}
};

TEST(WiringListing, ListsEachNetworkAndLink) {
  THeadlessPlatform platform;
  StartupListScope startup;
  TTopLevelElements elements;
  auto form = std::make_unique<TOZMainForm>(nullptr);
  TOZHub outside;
  TObserver observer;

  auto* key = elements.Create<TOZButton>("Key", form->Control());
  auto* block = elements.Create<TOZMultiElement>("Block");
  elements.Keep(block, BuildContainer<TTinyBlock>(block));
  auto* index = elements.Create<TOZChanelToIndex>("Index");
  auto* sink = elements.Create<TOZHub>("Sink");
  sink->SetOutCount(2);
  Link<&TOZHub::InEvent>(form->OutCreate, &outside);
  Link<&TOZMultiElement::InEntry, 1>(key->OutClick, block);
  Link<&TOZChanelToIndex::InChannel, 3>(block->OutExit(1), index);
  Link<&TOZHub::InEvent>(index->OutIndex, sink, 2);
  sink->OutEvent(2) = MakeLink<&TObserver::In>(0, &observer);

  EXPECT_EQ(ListWiring(*form, elements, "Tiny"),
            "Tiny (top level)\n"
            "  Form.OutCreate -> ?.InEvent\n"
            "  Key.OutClick -> Block.InEntry1\n"
            "  Block.OutExit1 -> Index.InChannel3\n"
            "  Index.OutIndex -> Sink.InEvent (index 2)\n"
            "  Sink.OutEvent2 -> ?.?\n"
            "\n"
            "Tiny.Block (TTinyBlock)\n"
            "  Boundary.OutEntry1 -> Relay.InEvent\n"
            "  Relay.OutEvent1 -> Boundary.InExit1\n");

  form.reset();
  elements.ReleaseAll();
}

TEST(WiringListing, DiffShowsChangedLinesWithContext) {
  const std::string before = "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n";
  EXPECT_EQ(Diff(before, before), "");
  EXPECT_EQ(Diff(before, "a\nb\nc\nd\nE\nf\ng\nh\ni\nj\n"), "@@ line 3\n c\n d\n-e\n+E\n f\n g\n");
  // Two changes close together share one piece; one far off gets its own.
  EXPECT_EQ(Diff(before, "a\nB\nc\nd\nE\nf\ng\nh\ni\nj\nk\n"),
            "@@ line 1\n a\n-b\n+B\n c\n d\n-e\n+E\n f\n g\n@@ line 9\n i\n j\n+k\n");
}

}  // namespace
}  // namespace juv::testing
