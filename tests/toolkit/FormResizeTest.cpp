// A form's client area, the user's resizing of a form with a sizing frame, and where a form
// stands on the screen.
#include <gtest/gtest.h>

#include "support/HeadlessFixture.h"
#include "toolkit/PanelPaint.h"

namespace juv::testing {
namespace {

// Drives a headless form through size changes and checks that outer size, client area and resize
// notifications agree. The fixture runs the message loop once, then each test changes the bounds
// or styles directly, or calls the platform's Resize as the user's drag, and reads the result back
// from the form.
struct TResizes {
  int count = 0;
  void Resized() { ++count; }
};

class FormResizeTest : public HeadlessFormTest {
 protected:
  FormResizeTest() {
    form->SetOnResize(MakeMethod<&TResizes::Resized>(&resizes));
    platform.SetDriver([] {});
    platform.RunMessageLoop(applet);  // the windows exist, as when the user can drag them
  }
  TResizes resizes;
};

TEST_F(FormResizeTest, TheClientAreaIsTheSizeLessTheFrameItsStylesGive) {
  form->SetWidth(300);
  form->SetHeight(200);
  // The bits are cleared from the form's current style, so removals add up from pass to pass. The
  // frame counts on both sides, the caption only once, in the height.
  for (std::uint32_t removed : {0u, static_cast<std::uint32_t>(StyleThickFrame),
                                static_cast<std::uint32_t>(StyleCaption | StyleThickFrame)}) {
    form->SetStyle(form->Style() & ~removed);
    const TNonClient nc = TopLevelFrame(form->Style(), form->ExStyle());
    EXPECT_EQ(form->ClientSize().Width, 300 - 2 * nc.Frame) << removed;
    EXPECT_EQ(form->ClientSize().Height, 200 - 2 * nc.Frame - nc.Caption) << removed;
  }
}

TEST_F(FormResizeTest, ASizingFrameResizesTheFormAndTellsItsHandler) {
  ASSERT_TRUE(form->Style() & StyleThickFrame);
  // Resize takes a client size, so the frame's share is measured first and must be unchanged
  // afterwards: the outer width becomes 200 plus that share.
  const std::int32_t frameWidth = form->Width() - form->ClientSize().Width;
  const std::int32_t frameHeight = form->Height() - form->ClientSize().Height;
  // Drops whatever notifications came before, so that only those of this resize count.
  resizes.count = 0;
  platform.Resize(form, {200, 120});
  EXPECT_EQ(form->ClientSize().Width, 200);
  EXPECT_EQ(form->ClientSize().Height, 120);
  EXPECT_EQ(form->Width(), 200 + frameWidth);
  EXPECT_EQ(form->Height(), 120 + frameHeight);
  EXPECT_GE(resizes.count, 1);

  resizes.count = 0;
  platform.Resize(form, {200, 120});  // the size it has: nothing happens
  EXPECT_EQ(resizes.count, 0);
}

TEST_F(FormResizeTest, AFormWithoutASizingFrameKeepsItsSize) {
  form->SetStyle(form->Style() & ~StyleThickFrame);
  const std::int32_t width = form->Width(), height = form->Height();
  resizes.count = 0;
  platform.Resize(form, {100, 100});
  EXPECT_EQ(form->Width(), width);
  EXPECT_EQ(form->Height(), height);
  EXPECT_EQ(resizes.count, 0);
}

TEST_F(FormResizeTest, UnscaledAFormStandsOnTheScreenWhereItsBoundsSay) {
  form->SetLeft(40);
  form->SetTop(30);
  form->SetWidth(200);
  form->SetHeight(100);
  // The rectangle holds edges, not a size: right is 40 + 200 = 240 and bottom is 30 + 100 = 130.
  EXPECT_EQ(platform.OnScreen(*form), (TPaintRect{40, 30, 240, 130}));
}

}  // namespace
}  // namespace juv::testing
