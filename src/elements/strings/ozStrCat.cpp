/*
 * Pulls the two parts and fires them joined.
 */
#include "elements/strings/ozStrCat.h"

#include <string>

namespace juv {

void TOZStrCat::InStrCat(TData& data, std::uint16_t) {
  // Pulled first, so this part has first claim on the event value.
  const SharedString first = PullText(data, ArgStr1, Str1);
  const SharedString second = PullText(data, ArgStr2, Str2);
  std::string joined;
  joined.reserve(first.size() + second.size());
  joined += first.view();
  joined += second.view();
  FireString(OutStrCat, joined);
}

}  // namespace juv
