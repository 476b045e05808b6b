// juvcalc-script at scale, through the driver's own code (RunScript), as a user who scripts the
// calculator drives it: typing a formula of n characters (n nested parentheses around 1, typed,
// entered and evaluated) and a virtual hour of the clock. Reported: ns per character or tick,
// and the heap the session holds at its end beyond what it held at its start, per character or
// tick (glibc's count of the bytes in use). Linear cost shows as figures that stay flat from 1k to
// 100k characters.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/ScriptDriver.h"

namespace {

using namespace juv;

// Standard output for the driver that notes the heap in use each time a `show` flushes it.
class THeapAtShow : public std::stringbuf {
 public:
  std::vector<std::size_t> inUse;

 protected:
  int sync() override {
    inUse.push_back(mallinfo2().uordblks);
    return std::stringbuf::sync();
  }
};

// Runs the script; returns the heap in use at each of its shows, and checks that every show
// printed the calculator's state.
std::vector<double> HeapAtShows(benchmark::State& state, const std::string& script,
                                std::size_t shows) {
  std::istringstream in(script);
  THeapAtShow heap;
  std::ostream out(&heap);
  std::ostringstream err;
  if (RunScript(in, out, err) != 0 || heap.inUse.size() != shows)
    state.SkipWithError("the script did not run through");
  return {heap.inUse.begin(), heap.inUse.end()};
}

void BM_Driver_TypeNested(benchmark::State& state) {
  const auto depth = static_cast<std::size_t>(state.range(0)) / 2;
  const std::string formula = std::string(depth, '(') + "1" + std::string(depth, ')');
  // The second show comes before Enter, while the entry field still holds the whole text.
  const std::string script = "show\ntype " + formula + "\nshow\nenter\nwait 60\nshow\n";
  const auto characters = static_cast<double>(formula.size());
  std::vector<double> heap;
  for (auto _ : state) heap = HeapAtShows(state, script, 3);
  state.counters["ns_per_char"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * characters,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if (heap.size() == 3) state.counters["heap_bytes_per_char"] = (heap[1] - heap[0]) / characters;
}
BENCHMARK(BM_Driver_TypeNested)
    ->Arg(1'001)
    ->Arg(10'001)
    ->Arg(100'001)
    ->Unit(benchmark::kMillisecond);

void BM_Driver_VirtualHour(benchmark::State& state) {
  constexpr double kTicks = 3600;  // the clock ticks once a second
  std::vector<double> heap;
  for (auto _ : state) heap = HeapAtShows(state, "show\nwait 3600000\nshow\n", 2);
  state.counters["ns_per_tick"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kTicks,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if (heap.size() == 2) state.counters["heap_bytes_per_tick"] = (heap[1] - heap[0]) / kTicks;
}
BENCHMARK(BM_Driver_VirtualHour)->Unit(benchmark::kMillisecond);

}  // namespace
