#include "elements/logic/ozHub.h"

namespace juv {

void TOZHub::SetOutCount(std::uint16_t count) {
  outEvents_.assign(count, TPointLink{});
  outCount_ = static_cast<std::uint8_t>(count);
}

void TOZHub::InEvent(TData& data, std::uint16_t /*index*/) {
  for (std::size_t k = 0; k < outCount_; ++k) {
    const TPointLink& out = outEvents_[k];
    if (!out.IsSet()) continue;
    // A copy per output: the receiver may consume or rewrite the record it is handed.
    TData copy = data;
    FireValue(out, copy);
  }
}

}  // namespace juv
