// The one seam through which code of ours beside the element network (the history tape, the kept
// memory and angle mode) learns what the network does: an observer spliced into one of its links.
// The observer gets the record the link carries and decides when it goes on to the link it
// replaced, once, by calling `pass`; it may read elements before and after, and changes nothing.
// Every element therefore sees exactly what it saw before, in the same order.
//
// The taps are made once the network is built and must stay until it is released: a tapped link
// points at its tap.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Share.h"

namespace juv {

class TNetworkTaps {
 public:
  // Passes the observed record on to the link the observer replaced.
  struct TPass {
    const TPointLink& Link;
    TData& Data;
    void operator()() const { FireValue(Link, Data); }
  };
  using TObserver = std::function<void(TData& data, TPass pass)>;

  TNetworkTaps() = default;
  TNetworkTaps(const TNetworkTaps&) = delete;
  TNetworkTaps& operator=(const TNetworkTaps&) = delete;

  void Splice(TPointLink& link, TObserver observer);

 private:
  struct TTap {
    TPointLink Original;
    TObserver Observer;
    void In(TData& data, std::uint16_t) { Observer(data, TPass{Original, data}); }
  };
  std::vector<std::unique_ptr<TTap>> taps_;
};

}  // namespace juv
