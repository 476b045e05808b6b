// Reads one item of an array value on request: the array from ArgArray, the index from ArgIndex,
// else the Index property, else the event value.
//
// It only reads; it never writes into the array, and a failed read fires nothing and keeps the
// last item read.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZArrayRW : public TObject {
 public:
  TData Index;  // used when ArgIndex is unlinked and this is not null

  TPointLink ArgArray;
  TPointLink ArgIndex;
  TPointLink OutRead;
  void ListPoints(TPointList& list) const override {
    list.Point("ArgArray", ArgArray);
    list.Point("ArgIndex", ArgIndex);
    list.Point("OutRead", OutRead);
  }

  void InRead(TData& data, std::uint16_t index);
  void ValItem(TData& data, std::uint16_t index);

 private:
  TData Item;  // the last item read
};

}  // namespace juv
