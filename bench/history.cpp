// What the history and the kept state cost.
//
// - Start-up: a calculator started as the programs start it (the kept state read, the network
//   built, the state restored and tapped, the message loop entered and left), with no state
//   folder, an empty one, and one holding a full history of 1,000 entries.
// - One result recorded: "=" on 5 + 3, without the tape (the calculator as it was), with the tape
//   in memory only (the script driver without --state-dir), and with each entry appended to the
//   history file on disk (the desktop program). Reported per press in ns.
// - A session of key presses: 250 times "5 + 3 =" clicked, without the tape and with it in memory.
//   bench/press-instructions.sh counts its instructions per press with callgrind, a figure that
//   does not move with the machine's load.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/KeptState.h"
#include "calculator/Calculator.h"
#include "state/StateStore.h"
#include "toolkit/headless/Headless.h"

namespace {

using namespace juv;
namespace fs = std::filesystem;

// A state folder of its own for a benchmark, removed when it goes.
struct TScratchFolder {
  explicit TScratchFolder(const std::string& name)
      : path(fs::temp_directory_path() / ("juvcalc-bench-" + name)) {
    fs::remove_all(path);
  }
  ~TScratchFolder() { fs::remove_all(path); }
  fs::path path;
};

void Quiet(const std::string&) {}

// Runs `session` in a calculator started with the kept state of `folder` (none when empty).
void WithCalculator(const std::string& folder,
                    const std::function<void(THeadlessPlatform&, TMainNetwork&)>& session) {
  THeadlessPlatform platform;
  platform.SetKeepSettingLog(false);
  TKeptState kept(folder, Quiet);
  TMainNetwork* network = nullptr;
  platform.SetDriver([&] {
    if (session) session(platform, *network);
  });
  RunCalculator(platform, [&](TOZMainForm& form, TMainNetwork& n) {
    network = &n;
    kept.Attach(form, n);
  });
  kept.Detach();
}

// state.range(0): -1 no state folder, otherwise the number of entries the history holds.
void BM_StartUp(benchmark::State& state) {
  const auto entries = state.range(0);
  TScratchFolder folder("startup");
  if (entries >= 0) {
    TStateStore store(folder.path.string(), Quiet);
    store.Load();
    for (int i = 0; i < entries; ++i) {
      TKeptEntry entry{{}, "sqrt(2)*10^" + std::to_string(i % 10), "1'414,2135623731"};
      store.Append(entry);
    }
    store.Save([](TKeptSettings& kept) { kept = {TKeptMemory{TKeptMemory::Real, "0.1"}, 'G'}; });
  }
  const std::string path = entries >= 0 ? folder.path.string() : "";
  for (auto _ : state) WithCalculator(path, nullptr);
}
BENCHMARK(BM_StartUp)->Arg(-1)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// state.range(0): 0 the calculator without the tape, 1 the tape in memory, 2 the tape and the
// history file.
void BM_RecordOneResult(benchmark::State& state) {
  const auto mode = state.range(0);
  TScratchFolder folder("record");
  const TData x = IntegerValue(3), y = IntegerValue(5);
  auto press = [&](THeadlessPlatform& platform, TMainNetwork& n) {
    TControl* equals = platform.Find("=");
    // "+" once, so that every "=" evaluates 5 + 3 and makes an entry.
    platform.Click(platform.Find("+"));
    for (auto _ : state) {
      n.XValue->SetDefault(x);
      n.YValue->SetDefault(y);
      platform.Click(equals);
    }
    if (n.Display->Control()->Text().str() != "8.") state.SkipWithError("the display is not 8.");
  };
  if (mode == 0) {
    THeadlessPlatform platform;
    platform.SetKeepSettingLog(false);
    TMainNetwork* network = nullptr;
    platform.SetDriver([&] { press(platform, *network); });
    RunCalculator(platform, [&](TOZMainForm&, TMainNetwork& n) { network = &n; });
  } else {
    WithCalculator(mode == 2 ? folder.path.string() : "", press);
  }
  state.counters["ns_per_press"] =
      benchmark::Counter(static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecordOneResult)->Arg(0)->Arg(1)->Arg(2);

constexpr int kRounds = 250;
constexpr int kPressesPerRound = 4;

// Out of line, so that callgrind can count this and nothing else (--toggle-collect).
[[gnu::noinline]] void PressFiveAndThree(THeadlessPlatform& platform, TControl* const* keys) {
  for (int round = 0; round < kRounds; ++round)
    for (int k = 0; k < kPressesPerRound; ++k) platform.Click(keys[k]);
}

// state.range(0): 0 the calculator without the tape, 1 the tape in memory.
void BM_FiveAndThree(benchmark::State& state) {
  auto session = [&](THeadlessPlatform& platform, TMainNetwork& n) {
    TControl* const keys[kPressesPerRound] = {platform.Find("5"), platform.Find("+"),
                                              platform.Find("3"), platform.Find("=")};
    for (auto _ : state) PressFiveAndThree(platform, keys);
    if (n.Display->Control()->Text().str() != "8.") state.SkipWithError("the display is not 8.");
  };
  if (state.range(0) == 0) {
    THeadlessPlatform platform;
    platform.SetKeepSettingLog(false);
    TMainNetwork* network = nullptr;
    platform.SetDriver([&] { session(platform, *network); });
    RunCalculator(platform, [&](TOZMainForm&, TMainNetwork& n) { network = &n; });
  } else {
    WithCalculator("", session);
  }
  state.counters["ns_per_press"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRounds * kPressesPerRound,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FiveAndThree)->Arg(0)->Arg(1);

}  // namespace
