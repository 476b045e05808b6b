// Points to wire an element under test to: a receiver on an event output that records what fires
// into it, a source on a data input that offers a value. Both can write into a shared journal,
// so the order of calls across several of them (ordered fan-out, operand reading order) can be
// checked directly. Core only: every test program can use them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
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

inline std::vector<std::string> Show(const std::vector<TData>& values) {
  std::vector<std::string> shown;
  for (const TData& d : values) shown.push_back(Show(d));
  return shown;
}

using Journal = std::vector<std::string>;

// An event input. Keeps every value fired into it, the index of its link and the address of the
// caller's record (to tell the caller's own record from a copy); with a journal it also writes
// "<name> <value>" there. It may then consume the value or run a reaction (to re-enter the
// element under test).
struct Receiver {
  Journal* journal = nullptr;
  std::string name;
  bool consume = false;
  std::function<void(TData&)> react;
  std::vector<TData> got;
  std::vector<std::uint16_t> indexes;
  std::vector<const TData*> records;

  Receiver() = default;
  Receiver(Journal& j, std::string n) : journal(&j), name(std::move(n)) {}
  void In(TData& d, std::uint16_t index) {
    if (journal) journal->push_back(name + " " + Show(d));
    got.push_back(d);
    indexes.push_back(index);
    records.push_back(&d);
    if (consume) d.Kind = KindNull;
    if (react) react(d);
  }
  TPointLink Link(std::uint16_t index = 0) { return MakeLink<&Receiver::In>(index, this); }
};

// A data output that leaves its `value` in the reader's record. Keeps what each read handed it
// (the record as the reader pre-filled it), the index of the link and the record's address; with
// a journal it also writes "<name> read <pre-filled value>" there.
struct Source {
  Journal* journal = nullptr;
  std::string name;
  TData value;
  std::vector<TData> handed;
  std::vector<std::uint16_t> indexes;
  std::vector<const TData*> records;

  Source() = default;
  explicit Source(TData v) : value(std::move(v)) {}
  Source(Journal& j, std::string n, TData v = TData())
      : journal(&j), name(std::move(n)), value(std::move(v)) {}
  void Val(TData& d, std::uint16_t index) {
    if (journal) journal->push_back(name + " read " + Show(d));
    handed.push_back(d);
    indexes.push_back(index);
    records.push_back(&d);
    d = value;
  }
  TPointLink Link(std::uint16_t index = 0) { return MakeLink<&Source::Val>(index, this); }
};

// A journal and named receivers writing into it, made as a test needs them.
struct Recorder {
  Journal entries;

  Recorder() = default;
  Recorder(const Recorder&) = delete;  // the receivers write into this one's entries
  Recorder& operator=(const Recorder&) = delete;

  Receiver& Receive(std::string name) { return receivers_.emplace_back(entries, std::move(name)); }
  TPointLink Link(std::string name) { return Receive(std::move(name)).Link(); }

 private:
  // Growing a deque at its end leaves its elements where they are: the links to them stay valid.
  std::deque<Receiver> receivers_;
};

}  // namespace juv::testing
