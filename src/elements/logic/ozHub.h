// TOZHub fans one event out to its outputs in a fixed order: OutEvent1 first, each chain running
// to its end before the next output fires. Every output gets its own fresh copy of the value as
// it arrived, so a receiver that consumes or changes its value cannot starve the later ones.
//
// The hub has no data points, never changes what it passes on, and keeps no state between
// events. It does not guard against re-entry: a receiver that fires the hub again gets a nested,
// complete pass, after which the outer pass carries on with its next output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZHub : public TObject {
 public:
  // Sizes the output array to `count` links; the count itself is kept in 8 bits. The wiring
  // calls this once, before it stores any output link.
  void SetOutCount(std::uint16_t count);
  std::uint8_t OutCount() const { return outCount_; }

  // OutEvent<k>, k = 1 ... the count given to SetOutCount. A k outside that range is a wiring
  // error and throws std::out_of_range.
  TPointLink& OutEvent(std::size_t k) { return outEvents_.at(k - 1); }
  void ListPoints(TPointList& list) const override { list.Family("OutEvent", outEvents_); }

  // Every sender's link behaves the same; its index is ignored.
  void InEvent(TData& data, std::uint16_t index);

 private:
  std::uint8_t outCount_ = 0;
  std::vector<TPointLink> outEvents_;
};

}  // namespace juv
