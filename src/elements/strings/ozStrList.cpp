/*
 * Splits text into lines and serves lines as an array value. ValArray hands out Access, whose item
 * reads and writes both check their index through Position, while AddItem simply appends.
 */
#include "elements/strings/ozStrList.h"

namespace juv {

void TOZStrList::SetStrings(std::string_view text) {
  Lines.clear();
  std::size_t start = 0;
  // A CR ends a line and an LF right after it is skipped: "a\r\nb\r" gives "a" and "b", with no
  // empty line after the last CR. A lone LF stays inside its line.
  while (start < text.size()) {
    const std::size_t cr = text.find('\r', start);
    if (cr == std::string_view::npos) {
      Lines.emplace_back(text.substr(start));
      break;
    }
    Lines.emplace_back(text.substr(start, cr - start));
    start = cr + 1;
    if (start < text.size() && text[start] == '\n') ++start;
  }
}

void TOZStrList::ValArray(TData& data, std::uint16_t) {
  MakeArray(data, &Access);
}

// Gives -1 for an index outside the list, which SetItem ignores and GetItem reports as false.
std::int64_t TOZStrList::TAccess::Position(const TData& index) const {
  const std::int32_t i = AsIndex(index);
  return i >= 0 && static_cast<std::size_t>(i) < lines_.size() ? i : -1;
}

void TOZStrList::TAccess::SetItem(const TData& index, const TData& item) {
  const std::int64_t i = Position(index);
  if (i >= 0) lines_[static_cast<std::size_t>(i)] = AsText(item);
}

bool TOZStrList::TAccess::GetItem(const TData& index, TData& result) {
  const std::int64_t i = Position(index);
  if (i < 0) return false;
  MakeString(result, lines_[static_cast<std::size_t>(i)]);
  return true;
}

std::int32_t TOZStrList::TAccess::ItemCount() {
  return static_cast<std::int32_t>(lines_.size());
}

void TOZStrList::TAccess::AddItem(const TData& item) {
  lines_.push_back(AsText(item));
}

}  // namespace juv
