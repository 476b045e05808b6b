// Probes for wiring single string elements. The values (Int, Real, Str) and the journalled
// probes are the ones every element test uses; these two need no journal.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Share.h"
#include "elements/logic/Probes.h"

namespace juv::testing {

// Records every value fired into it.
struct Sink {
  std::vector<TData> got;
  void In(TData& d, std::uint16_t) { got.push_back(d); }
  TPointLink Link() { return MakeLink<&Sink::In>(0, this); }
};

// A data output that gives a fixed value.
struct FixedSource {
  TData value;
  void Val(TData& d, std::uint16_t) { d = value; }
  TPointLink Link() { return MakeLink<&FixedSource::Val>(0, this); }
};

}  // namespace juv::testing
