#include "elements/strings/ozDelete.h"

#include <algorithm>
#include <string>

namespace juv {

void TOZDelete::InDelete(TData& data, std::uint16_t) {
  const SharedString text = PullText(data, ArgStr);
  if (text.empty()) return;

  // A fresh null record stands in for the event value, so the numbers never take it.
  TData none;
  const std::int64_t position = PullInteger(none, ArgPosition, Position);
  const std::int64_t count = PullInteger(none, ArgCount, Count);

  const auto length = static_cast<std::int64_t>(text.size());
  if (position < 1 || position > length || count <= 0) {
    FireString(OutResult, text);
    return;
  }
  std::string cut = text.str();
  cut.erase(static_cast<std::size_t>(position - 1),
            static_cast<std::size_t>(std::min(count, length - position + 1)));
  FireString(OutResult, cut);
}

}  // namespace juv
