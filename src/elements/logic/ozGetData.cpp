#include "elements/logic/ozGetData.h"

namespace juv {

void TOZGetData::ValData(TData& data, std::uint16_t /*index*/) {
  PullRaw(ArgData, data);
}

}  // namespace juv
