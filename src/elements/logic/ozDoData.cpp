#include "elements/logic/ozDoData.h"

namespace juv {

void TOZDoData::InDoData(TData& /*data*/, std::uint16_t /*index*/) {
  // A null stand-in for the trigger's value, so an unlinked ArgData with a null Data sends null
  // whatever the trigger carried.
  TData none;
  TData result = PullValue(none, ArgData, Data);
  FireValue(OutData, result);
}

}  // namespace juv
