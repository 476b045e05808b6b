// Test receivers and sources for wiring single elements.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Share.h"

namespace juv::testing {

inline TData Int(std::int32_t n) {
  return IntegerValue(n);
}
inline TData Real(double x) {
  return RealValue(x);
}
inline TData Str(const char* s) {
  return StringValue(s);
}

// Records every value fired into it.
struct Sink {
  std::vector<TData> got;
  void In(TData& d, std::uint16_t) { got.push_back(d); }
  TPointLink Link() { return MakeLink<&Sink::In>(0, this); }
};

// A data output that gives a fixed value and counts its reads.
struct Source {
  TData value;
  int reads = 0;
  void Val(TData& d, std::uint16_t) {
    ++reads;
    d = value;
  }
  TPointLink Link() { return MakeLink<&Source::Val>(0, this); }
};

}  // namespace juv::testing
