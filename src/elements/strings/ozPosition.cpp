/*
 * Searches from a stored position that each completed search updates, so successive events can
 * walk through the matches.
 */
#include "elements/strings/ozPosition.h"

#include "core/Helpers.h"

namespace juv {

void TOZPosition::InSearch(TData& data, std::uint16_t) {
  const SharedString text = PullText(data, ArgStr);
  const SharedString pattern = PullText(data, ArgSubStr, SubStr);
  if (pattern.empty()) return;
  if (ResetPos == 1) SearchPos = PullInteger(data, ArgStartPos, StartPos);

  const std::size_t start = SearchPos < 1 ? 1 : static_cast<std::size_t>(SearchPos);
  const auto found = static_cast<std::int32_t>(FindFrom(pattern, text, start));
  SearchPos = found;
  // Steps past the whole match, so matches never overlap: a pattern of 2 characters found at 3
  // resumes at 5.
  if (ResetPos == 0 && found > 0) SearchPos = found + static_cast<std::int32_t>(pattern.size());
  if (SkipNotFound == 0 || found > 0) FireInteger(OutSearch, found);
}

void TOZPosition::ValPosition(TData& data, std::uint16_t) {
  MakeInteger(data, SearchPos);
}

}  // namespace juv
