// The whole window as the programs start it: every control where a user can see and reach it.
// These checks hold whatever the positions are, so they catch a key moved on top of another or
// off its panel, two keys with one caption, or a key the Tab key never reaches.
#include <functional>
#include <set>
#include <span>
#include <vector>

#include "PanelFixture.h"
#include "calculator/Calculator.h"
#include "calculator/Face.h"

namespace juv::testing {
namespace {

// The form's size is its outer size; its client area lies inside a 3-pixel dialog frame and
// under a 19-pixel caption.
constexpr std::int32_t kFrame = 3;
constexpr std::int32_t kCaption = 19;

class WindowLayout : public ::testing::Test {
 protected:
  // Starts the calculator and runs `check` on it while its message loop runs.
  void Run(const std::function<void()>& check) {
    platform.SetCommandLine("juvcalc");
    platform.SetDriver(check);
    RunCalculator(platform, [this](TOZMainForm& f, TMainNetwork&) { form = f.FormControl(); });
  }

  // Every visible control of the form, panels before the controls on them.
  std::vector<const TControl*> Shown() const {
    std::vector<const TControl*> shown;
    auto walk = [&shown](auto&& self, const TControl* parent) -> void {
      for (const TControl* child : parent->Children()) {
        if (!child->Visible()) continue;
        shown.push_back(child);
        self(self, child);
      }
    };
    walk(walk, form);
    return shown;
  }

  THeadlessPlatform platform;
  TFormWindow* form = nullptr;
};

bool IsAncestor(const TControl* ancestor, const TControl* control) {
  for (const TControl* p = control->Parent(); p; p = p->Parent()) {
    if (p == ancestor) return true;
  }
  return false;
}

TEST_F(WindowLayout, EveryControlLiesInsideItsParent) {
  Run([this] {
    const std::vector<const TControl*> shown = Shown();
    ASSERT_GT(shown.size(), 40u);
    for (const TControl* control : shown) {
      const TControl* parent = control->Parent();
      if (parent == form) {
        ExpectInside(control, form->Width() - 2 * kFrame, form->Height() - 2 * kFrame - kCaption);
      } else {
        ExpectInside(control, parent->Width(), parent->Height());
      }
    }
  });
}

TEST_F(WindowLayout, NoKeyCoversAnotherControl) {
  Run([this] {
    const std::vector<const TControl*> shown = Shown();
    for (const TControl* key : shown) {
      if (!IsKey(key)) continue;
      for (const TControl* other : shown) {
        if (other == key || IsAncestor(other, key)) continue;
        EXPECT_FALSE(Overlap(OnForm(key), OnForm(other))) << Name(key) << " and " << Name(other);
      }
    }
  });
}

TEST_F(WindowLayout, EveryKeyIsFoundByItsCaption) {
  Run([this] {
    int keys = 0;
    for (const TControl* control : Shown()) {
      if (!IsKey(control)) continue;
      ++keys;
      EXPECT_FALSE(control->Text().empty()) << Name(control);
      EXPECT_EQ(platform.Find(control->Text().view()), control) << Name(control);
      EXPECT_TRUE(control->Enabled()) << Name(control);
    }
    // Every key and radio button of the face is there.
    int rows = 0;
    for (std::span<const TLook> group : face::kAll) {
      for (const TLook& row : group) {
        const TControl* control = platform.Find(row.Role);
        rows += control && IsKey(control) ? 1 : 0;
      }
    }
    EXPECT_EQ(keys, rows);
    EXPECT_GT(keys, 30);
  });
}

// Tab goes from one stop to the next in the order 1 to n and then back to the first: each key,
// radio button and the entry field is reached exactly once on the way round.
TEST_F(WindowLayout, TabVisitsEveryKeyOnceOnItsWayRound) {
  Run([this] {
    std::set<const TControl*> reachable;
    for (const TControl* control : Shown()) {
      if (IsKey(control) || control->Kind() == TControlKind::Edit) reachable.insert(control);
    }
    std::vector<const TControl*> visited;
    for (std::size_t i = 0; i < reachable.size(); ++i) {
      platform.Tab();
      visited.push_back(platform.Focused());
    }
    EXPECT_EQ(std::set<const TControl*>(visited.begin(), visited.end()), reachable);
    platform.Tab();
    EXPECT_EQ(platform.Focused(), visited.front());

    // Shift+Tab goes the same way backwards.
    for (std::size_t i = visited.size(); i > 0; --i) {
      platform.Tab(true);
      EXPECT_EQ(platform.Focused(), visited[i - 1]);
    }
  });
}

}  // namespace
}  // namespace juv::testing
