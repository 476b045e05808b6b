/*
 * Sends the link's own index onward as an integer event.
 */
#include "elements/logic/ozChanelToIndex.h"

namespace juv {

void TOZChanelToIndex::InChannel(TData& /*data*/, std::uint16_t index) {
  FireInteger(OutIndex, index);
}

}  // namespace juv
