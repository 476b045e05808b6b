// The panel containers on a headless form, each built through its TOZChildPanel standing element
// as the main network builds it, and the checks that hold for every key of the calculator
// wherever it sits: inside its panel, clear of the other keys, and reachable by its caption.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "containers/Wiring.h"
#include "support/HeadlessFixture.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {

class PanelTest : public HeadlessFormTest {
 protected:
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
  // The container is placed as the main network places it: its panel shown on the form and
  // found by its role name, its standing element with the container's exits and imports.
  void ExpectPlaced(const TOZChildPanel& standing, const TPanelContainer& container,
                    std::size_t exits, std::size_t imports) {
    const TControl* panel = container.Panel()->Control();
    EXPECT_EQ(standing.Panel(), container.Panel());
    EXPECT_EQ(panel->Parent(), form);
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(platform.Find(panel->RoleName().view()), panel);
    EXPECT_EQ(standing.ExitSlots(), exits);
    EXPECT_EQ(standing.ImportSlots(), imports);
  }
};

// A panel container built on the test form through its own standing element.
template <class Container>
struct PanelOf : PanelTest {
  TOZChildPanel Standing{form};
  std::unique_ptr<Container> container = BuildContainer<Container>(&Standing);
};

// A control's rectangle in the client area of its form, right and bottom excluded.
struct TRect {
  std::int32_t left, top, right, bottom;
};

inline TRect OnForm(const TControl* control) {
  TRect rect{control->Left(), control->Top(), control->Left() + control->Width(),
             control->Top() + control->Height()};
  for (const TControl* p = control->Parent(); p && p->Kind() != TControlKind::Form;
       p = p->Parent()) {
    rect = {rect.left + p->Left(), rect.top + p->Top(), rect.right + p->Left(),
            rect.bottom + p->Top()};
  }
  return rect;
}

inline bool Overlap(const TRect& a, const TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline bool IsKey(const TControl* control) {
  return control->Kind() == TControlKind::Button || control->Kind() == TControlKind::RadioBox;
}

inline std::string Name(const TControl* control) {
  return control->RoleName().str() + " \"" + control->Text().str() + "\"";
}

// The control lies wholly inside a client area of this width and height.
inline void ExpectInside(const TControl* control, std::int32_t width, std::int32_t height) {
  EXPECT_GE(control->Left(), 0) << Name(control);
  EXPECT_GE(control->Top(), 0) << Name(control);
  EXPECT_LE(control->Left() + control->Width(), width) << Name(control);
  EXPECT_LE(control->Top() + control->Height(), height) << Name(control);
}

// What every key of a panel must be: on the panel and inside it, clear of the other keys,
// visible, enabled, a stop of the Tab key, and the first control a script finds by its caption.
inline void ExpectKeysLaidOut(const THeadlessPlatform& platform, const TControl* panel) {
  std::vector<const TControl*> keys;
  for (const TControl* child : panel->Children()) {
    if (IsKey(child)) keys.push_back(child);
  }
  ASSERT_FALSE(keys.empty());
  for (const TControl* key : keys) {
    SCOPED_TRACE(Name(key));
    ExpectInside(key, panel->Width(), panel->Height());
    EXPECT_TRUE(key->Visible());
    EXPECT_TRUE(key->Enabled());
    EXPECT_TRUE(key->TabStop());
    EXPECT_FALSE(key->Text().empty());
    EXPECT_EQ(platform.Find(key->Text().view()), key);
    EXPECT_EQ(platform.Find(key->RoleName().view()), key);
    for (const TControl* other : keys) {
      if (other != key) {
        EXPECT_FALSE(Overlap(OnForm(key), OnForm(other))) << Name(other);
      }
    }
  }
}

// The captions of a panel's keys, read row by row from the top left.
inline std::string ReadingOrder(const TControl* panel) {
  std::vector<const TControl*> keys;
  for (const TControl* child : panel->Children()) {
    if (IsKey(child)) keys.push_back(child);
  }
  std::sort(keys.begin(), keys.end(), [](const TControl* a, const TControl* b) {
    return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
  });
  std::string order;
  for (const TControl* key : keys) order += (order.empty() ? "" : " ") + key->Text().str();
  return order;
}

}  // namespace juv::testing
