// The whole calculator on the headless platform, with the tape and Up attached to a history as
// the programs attach them: a session runs `session` as the platform's driver, then releases
// everything.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "calculator/Calculator.h"
#include "calculator/History.h"
#include "calculator/HistoryRecall.h"
#include "toolkit/headless/Headless.h"

namespace juv::testing {

struct TCalculatorSession {
  THeadlessPlatform platform;
  THistory history;
  TMainNetwork* network = nullptr;
  std::unique_ptr<TCalculationTape> tape;
  std::unique_ptr<THistoryRecall> recall;

  explicit TCalculatorSession(const std::function<void(TCalculatorSession&)>& session) {
    platform.SetDriver([&] { session(*this); });
    RunCalculator(platform, [this](TOZMainForm& form, TMainNetwork& n) {
      network = &n;
      tape = std::make_unique<TCalculationTape>(n, history);
      recall = std::make_unique<THistoryRecall>(*form.FormControl(), *Entry(), history);
    });
    recall.reset();
    tape.reset();
  }

  TEditControl* Entry() const { return network->EntryEdit->EditControl(); }
  std::string Display() const { return network->Display->Control()->Text().str(); }
  // Types the text and presses Enter; waits out the evaluation and the error text's step.
  void Enter(std::string_view text) {
    platform.Type(Entry(), text);
    platform.PressEnter(Entry());
    platform.Advance(120);
  }
};

}  // namespace juv::testing
