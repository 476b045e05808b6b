// An event crossing a chain of hubs and container boundaries: the cost of one hop (one link
// call) and the heap allocations per hop, for integer, real and string values.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "containers/Wiring.h"
#include "elements/logic/ozHub.h"

namespace {

using namespace juv;

// One stage: an entry, a hub inside, an exit.
//   EntryCount 1, ExitCount 1, ImportCount 0, ExportCount 0
//   boundary OutEntry1 -> StageHub InEvent
//   StageHub OutEvent1 -> boundary InExit1
class TBenchStage : public TContainer {
 public:
  TBenchStage() {
    Boundary = Create<TOZEditMulti>("Boundary");
    StageHub = Create<TOZHub>("StageHub");

    Boundary->ExitCount = 1;
    Boundary->SetEntryCount(1);
    Boundary->ImportCount = 0;
    Boundary->SetExportCount(0);
    Link<&TOZHub::InEvent>(Boundary->OutEntry(1), StageHub);

    StageHub->SetOutCount(1);
    Link<&TOZEditMulti::InExit, 1>(StageHub->OutEvent(1), Boundary);
  }
  TOZEditMulti* Boundary;
  TOZHub* StageHub;
};

struct Sink {
  std::int64_t seen = 0;
  void In(TData& data, std::uint16_t) { seen += data.Kind; }
};

// Hub -> Stage -> Hub -> Stage ... -> Sink. Each stage adds four hops: into the standing
// element, out of the boundary into the inner hub, from the hub into the boundary, out of the
// standing element into the next hub.
constexpr int kStages = 50;
constexpr int kHops = 4 * kStages + 1;

struct Network {
  std::vector<std::unique_ptr<TOZHub>> hubs;
  std::vector<std::unique_ptr<TOZMultiElement>> standing;
  std::vector<std::unique_ptr<TBenchStage>> stages;
  Sink sink;

  Network() {
    for (int i = 0; i <= kStages; ++i) {
      hubs.push_back(std::make_unique<TOZHub>());
      hubs.back()->SetOutCount(1);
    }
    for (int i = 0; i < kStages; ++i) {
      standing.push_back(std::make_unique<TOZMultiElement>());
      stages.push_back(BuildContainer<TBenchStage>(standing.back().get()));
      Link<&TOZMultiElement::InEntry, 1>(hubs[i]->OutEvent(1), standing.back().get());
      Link<&TOZHub::InEvent>(standing.back()->OutExit(1), hubs[i + 1].get());
    }
    Link<&Sink::In>(hubs[kStages]->OutEvent(1), &sink);
  }
};

template <class Fill>
void RunChain(benchmark::State& state, Fill fill) {
  Network net;
  TData value;
  fill(value);

  // Allocations are counted over events of their own, so the framework's own bookkeeping
  // during the timed loop does not blur the figure.
  constexpr int kCountedEvents = 1000;
  const std::size_t before = bench::g_allocations;
  for (int i = 0; i < kCountedEvents; ++i) net.hubs[0]->InEvent(value, 0);
  state.counters["allocs_per_hop"] =
      static_cast<double>(bench::g_allocations - before) / (kCountedEvents * kHops);

  for (auto _ : state) {
    net.hubs[0]->InEvent(value, 0);
    benchmark::DoNotOptimize(net.sink.seen);
  }
  const double hops = static_cast<double>(state.iterations()) * kHops;
  state.counters["ns_per_hop"] =
      benchmark::Counter(hops, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  const auto events = static_cast<std::int64_t>(state.iterations()) + kCountedEvents;
  if (net.sink.seen != events * value.Kind)
    state.SkipWithError("the event did not reach the end of the chain every time");
}

void BM_NetworkChain_Integer(benchmark::State& state) {
  RunChain(state, [](TData& v) { MakeInteger(v, 7); });
}
void BM_NetworkChain_Real(benchmark::State& state) {
  RunChain(state, [](TData& v) { MakeReal(v, 7.5); });
}
void BM_NetworkChain_String(benchmark::State& state) {
  RunChain(state, [](TData& v) { MakeString(v, "1234567.891"); });
}
BENCHMARK(BM_NetworkChain_Integer);
BENCHMARK(BM_NetworkChain_Real);
BENCHMARK(BM_NetworkChain_String);

}  // namespace
