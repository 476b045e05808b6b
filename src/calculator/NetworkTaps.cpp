/*
 * Splices observers into links; each tap copies the link before taking its place.
 */
#include "calculator/NetworkTaps.h"

#include <utility>

namespace juv {

void TNetworkTaps::Splice(TPointLink& link, TObserver observer) {
  taps_.push_back(std::make_unique<TTap>(TTap{link, std::move(observer)}));
  link = MakeLink<&TTap::In>(0, taps_.back().get());
}

}  // namespace juv
