/*
 * Pulls the text and fires its size; empty text gives 0.
 */
#include "elements/strings/ozLength.h"

namespace juv {

void TOZLength::InLength(TData& data, std::uint16_t) {
  const SharedString text = PullText(data, ArgStr);
  FireInteger(OutLength, static_cast<std::int32_t>(text.size()));
}

}  // namespace juv
