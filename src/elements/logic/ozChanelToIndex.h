// TOZChanelToIndex turns the identity of the triggered input into a number: InChannel<k>, reached
// through a link carrying index k − 1, fires OutIndex with the integer k − 1. The value that came
// with the event is not used.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZChanelToIndex : public TObject {
 public:
  TPointLink OutIndex;  // event output
  void ListPoints(TPointList& list) const override { list.Point("OutIndex", OutIndex); }

  // InChannel<k>: one method for the whole family; the link's index tells the channels apart.
  void InChannel(TData& data, std::uint16_t index);
};

}  // namespace juv
