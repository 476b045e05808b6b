// The dataflow core's hot paths: number text in both directions, and a value crossing links.
#include <benchmark/benchmark.h>

#include <array>

#include "AllocationCounter.h"
#include "core/Share.h"

namespace {

using namespace juv;

void BM_FormatReal(benchmark::State& state) {
  const double values[] = {0.1, 1.0 / 3.0, 123456.789, 1e20, -2.5e-7};
  std::size_t i = 0;
  // The index wraps at 5, the array's length, so the time reported is a mean over short,
  // repeating, large and negative values.
  for (auto _ : state) benchmark::DoNotOptimize(FormatReal(values[i++ % 5]));
}
BENCHMARK(BM_FormatReal);

void BM_ParseReal(benchmark::State& state) {
  // The same five numbers as in BM_FormatReal, 1/3 cut to 15 digits.
  const char* texts[] = {"0.1", "0.333333333333333", "123456.789", "100000000000000000000",
                         "-2.5e-7"};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ParseReal(texts[i++ % 5]));
}
BENCHMARK(BM_ParseReal);

// A relay element: its event input fires its event output with the same record.
struct Relay {
  TPointLink Out;
  void In(TData& data, std::uint16_t) { FireValue(Out, data); }
};

struct Sink {
  std::int64_t sum = 0;
  // Adding Kind reads the record whatever type it holds and leaves it unchanged, so one value
  // serves every iteration.
  void In(TData& data, std::uint16_t) { sum += data.Kind; }
};

constexpr int kHops = 100;

template <class Fill>
void RunChain(benchmark::State& state, Fill fill) {
  std::array<Relay, kHops> chain;
  Sink sink;
  // Stops one short, as the last relay has no successor: 99 links here and one to the sink make
  // the 100 hops.
  for (int i = 0; i + 1 < kHops; ++i) Link<&Relay::In>(chain[i].Out, &chain[i + 1], 0);
  Link<&Sink::In>(chain[kHops - 1].Out, &sink, 0);
  TData value;
  fill(value);
  // Read after fill, so building the value, a string's text included, is not counted.
  const std::size_t before = bench::g_allocations;
  for (auto _ : state) {
    chain[0].In(value, 0);
    benchmark::DoNotOptimize(sink.sum);
  }
  // Inverting the rate gives elapsed time / (iterations * 100), the time of a single hop.
  state.counters["ns_per_hop"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kHops,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // One allocation at every hop would read as 1; a one-off is spread over iterations * 100.
  state.counters["allocs_per_hop"] = static_cast<double>(bench::g_allocations - before) /
                                     (static_cast<double>(state.iterations()) * kHops);
}

void BM_LinkChain_Integer(benchmark::State& state) {
  RunChain(state, [](TData& v) { MakeInteger(v, 7); });
}
void BM_LinkChain_Real(benchmark::State& state) {
  RunChain(state, [](TData& v) { MakeReal(v, 7.5); });
}
void BM_LinkChain_String(benchmark::State& state) {
  RunChain(state, [](TData& v) { MakeString(v, "123456"); });
}
BENCHMARK(BM_LinkChain_Integer);
BENCHMARK(BM_LinkChain_Real);
BENCHMARK(BM_LinkChain_String);

}  // namespace
