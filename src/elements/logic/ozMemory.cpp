/*
 * Keeps a current and a default value; storing replaces the first, clearing copies the second over
 * it.
 */
#include "elements/logic/ozMemory.h"

namespace juv {

void TOZMemory::SetDefault(const TData& value) {
  default_ = value;
  value_ = value;
}

void TOZMemory::InValue(TData& data, std::uint16_t /*index*/) {
  value_ = data;
  FireValue(OutData, data);
}

void TOZMemory::InClear(TData& data, std::uint16_t /*index*/) {
  value_ = default_;
  // The sender's record carries the default out, so a receiver cannot consume value_ itself.
  data = value_;
  FireValue(OutData, data);
}

void TOZMemory::ValValue(TData& data, std::uint16_t /*index*/) {
  data = value_;
}

}  // namespace juv
