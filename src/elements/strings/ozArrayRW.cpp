#include "elements/strings/ozArrayRW.h"

namespace juv {

void TOZArrayRW::InRead(TData& data, std::uint16_t) {
  TArrayRef* array = PullArray(ArgArray);
  // The index is read (and may consume the event value) even when there is no array.
  const TData at = PullValue(data, ArgIndex, Index);
  if (array == nullptr || !array->GetItem(at, Item)) return;
  data = Item;
  FireValue(OutRead, data);
}

void TOZArrayRW::ValItem(TData& data, std::uint16_t) {
  data = Item;
}

}  // namespace juv
