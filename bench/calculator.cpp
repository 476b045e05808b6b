// One key press through the whole calculator network on the headless backend, started as the
// programs start it: "7" while a number is being typed, "+" with an operation pending, "=", and
// a typed formula (Enter, then its 60 ms tick). Reported per press: ns and heap allocations.
//
// Between presses the registers are put back with TOZMemory::SetDefault, which stores a value
// without firing anything, so every press starts from the same state: X and Y do not grow from
// press to press, and X's text keeps its length.
#include "calculator/Calculator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "AllocationCounter.h"
#include "toolkit/headless/Headless.h"

namespace {

using namespace juv;

// Runs `session` inside the message loop of a freshly started calculator.
void WithCalculator(const std::function<void(THeadlessPlatform&, TMainNetwork&)>& session) {
  THeadlessPlatform platform;
  TMainNetwork* network = nullptr;
  platform.SetDriver([&] { session(platform, *network); });
  RunCalculator(platform, [&](TOZMainForm&, TMainNetwork& n) { network = &n; });
}

std::string DisplayText(TMainNetwork& n) {
  return n.Display->Control()->Text().str();
}

// Allocations are counted over presses of their own, outside the timed loop, so the framework's
// own bookkeeping does not blur the figure.
constexpr int kCountedPresses = 1000;

// `setup` runs once; `reset` restores the state every press of `key` starts from; `shown` is what
// the display must show after a press.
void RunKey(benchmark::State& state, const char* key,
            const std::function<void(THeadlessPlatform&, TMainNetwork&)>& setup,
            const std::function<void(TMainNetwork&)>& reset, const char* shown) {
  WithCalculator([&](THeadlessPlatform& platform, TMainNetwork& n) {
    TControl* control = platform.Find(key);
    setup(platform, n);
    const std::size_t before = bench::g_allocations;
    for (int i = 0; i < kCountedPresses; ++i) {
      reset(n);
      platform.Click(control);
    }
    state.counters["allocs_per_press"] =
        static_cast<double>(bench::g_allocations - before) / kCountedPresses;

    for (auto _ : state) {
      reset(n);
      platform.Click(control);
    }
    state.counters["ns_per_press"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (DisplayText(n) != shown)
      state.SkipWithError(("the display shows " + DisplayText(n)).c_str());
  });
}

void BM_KeyPress_DigitWhileTyping(benchmark::State& state) {
  const TData typed = StringValue("12345");
  RunKey(
      state, "7", [](THeadlessPlatform&, TMainNetwork&) {},
      [&](TMainNetwork& n) { n.XValue->SetDefault(typed); }, "123'457.");
}

void BM_KeyPress_PlusWithOperationPending(benchmark::State& state) {
  const TData x = IntegerValue(3), y = IntegerValue(5);
  RunKey(
      state, "+",
      [&](THeadlessPlatform& platform, TMainNetwork& n) {
        // "+" with nothing pending makes addition pending; every later "+" completes it.
        n.XValue->SetDefault(x);
        platform.Click(n.Find<TOZButton>("KeyPlus")->Control());
      },
      [&](TMainNetwork& n) {
        n.XValue->SetDefault(x);
        n.YValue->SetDefault(y);
      },
      "8.");
}

void BM_KeyPress_Equals(benchmark::State& state) {
  const TData x = IntegerValue(3), y = IntegerValue(5);
  RunKey(
      state, "=", [](THeadlessPlatform&, TMainNetwork&) {},
      [&](TMainNetwork& n) {
        n.XValue->SetDefault(x);
        n.YValue->SetDefault(y);
      },
      "8.");
}

// Enter in the entry field and the formula's 60 ms tick, timed by hand: the typing before it is
// not timed, nor the 940 ms each press lets pass besides, so the clock's own tick falls outside.
void BM_KeyPress_TypedFormula(benchmark::State& state) {
  WithCalculator([&](THeadlessPlatform& platform, TMainNetwork& n) {
    TEditControl* edit = n.EntryEdit->EditControl();
    platform.Advance(500);
    std::size_t counted = 0;
    for (int i = 0; i < kCountedPresses; ++i) {
      platform.Type(edit, "2+3");
      platform.Advance(940);
      const std::size_t before = bench::g_allocations;
      platform.PressEnter(edit);
      platform.Advance(60);
      counted += bench::g_allocations - before;
    }
    state.counters["allocs_per_press"] = static_cast<double>(counted) / kCountedPresses;

    for (auto _ : state) {
      platform.Type(edit, "2+3");
      platform.Advance(940);
      const auto start = std::chrono::steady_clock::now();
      platform.PressEnter(edit);
      platform.Advance(60);
      state.SetIterationTime(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["ns_per_press"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (DisplayText(n) != "5.")
      state.SkipWithError(("the display shows " + DisplayText(n)).c_str());
  });
}

BENCHMARK(BM_KeyPress_DigitWhileTyping);
BENCHMARK(BM_KeyPress_PlusWithOperationPending);
BENCHMARK(BM_KeyPress_Equals);
BENCHMARK(BM_KeyPress_TypedFormula)->UseManualTime();

}  // namespace
