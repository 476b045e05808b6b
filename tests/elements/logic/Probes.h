// Test receivers and sources for the logic elements: a shared journal records every call in the
// order it happened, so ordered fan-out and operand reading order can be checked directly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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
inline TData Null() {
  return TData();
}

// Kind and the field that Kind names, as one comparable text: "i:7", "s:abc", "r:2.5", "null".
inline std::string Show(const TData& d) {
  switch (d.Kind) {
    case KindNull:
      return "null";
    case KindInteger:
      return "i:" + std::to_string(d.IntValue);
    case KindString:
      return "s:" + d.StrValue.str();
    case KindReal:
      return "r:" + FormatReal(d.RealValue);
    default:
      return "kind" + std::to_string(d.Kind);
  }
}

using Journal = std::vector<std::string>;

// An event input that writes "<name> <value>" into the journal and may then consume the value
// or run a reaction (to re-enter the element under test).
struct Receiver {
  Journal* journal;
  std::string name;
  bool consume = false;
  std::function<void(TData&)> react;
  std::vector<TData> got;
  std::vector<std::uint16_t> indexes;

  Receiver(Journal& j, std::string n) : journal(&j), name(std::move(n)) {}
  void In(TData& d, std::uint16_t index) {
    journal->push_back(name + " " + Show(d));
    got.push_back(d);
    indexes.push_back(index);
    if (consume) d.Kind = KindNull;
    if (react) react(d);
  }
  TPointLink Link(std::uint16_t index = 0) { return MakeLink<&Receiver::In>(index, this); }
};

// A data output that writes "<name> read (pre-filled <value>)" into the journal and leaves its
// `value` in the reader's record.
struct Source {
  Journal* journal;
  std::string name;
  TData value;

  Source(Journal& j, std::string n, TData v = TData())
      : journal(&j), name(std::move(n)), value(v) {}
  void Val(TData& d, std::uint16_t) {
    journal->push_back(name + " read " + Show(d));
    d = value;
  }
  TPointLink Link() { return MakeLink<&Source::Val>(0, this); }
};

}  // namespace juv::testing
