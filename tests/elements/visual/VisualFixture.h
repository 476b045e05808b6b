// A headless platform with an application window and one form to put controls on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Share.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {

class VisualTest : public ::testing::Test {
 protected:
  THeadlessPlatform platform;
  TAppletWindow* applet = platform.CreateApplet("");
  TFormWindow* form = platform.CreateForm(applet, "Form");
};

// An event input that records every value it receives, in order.
struct TRecorder {
  std::vector<TData> values;
  void In(TData& data, std::uint16_t) { values.push_back(data); }
  TPointLink Link() { return MakeLink<&TRecorder::In>(0, this); }
};

}  // namespace juv::testing
