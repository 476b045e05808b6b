#include "elements/strings/ozJUVkordisp.h"

#include <string>
#include <string_view>

namespace juv {

void TOZJUVkordisp::InFormat(TData& data, std::uint16_t) {
  const SharedString text = PullText(data, ArgText);
  std::string_view s = text;

  // Number texts carry their minus only in front, so any minus marks the first character as the
  // sign.
  const bool negative = s.find('-') != std::string_view::npos;
  if (negative) s.remove_prefix(1);

  const std::size_t point = s.find('.');
  const std::string_view digits = s.substr(0, point);

  // Built from the right, then reversed: a separator before every further group of three.
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  int counter = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (counter == 3) {
      grouped += '\'';
      counter = 0;
    }
    grouped += *it;
    ++counter;
  }

  std::string result;
  result.reserve(grouped.size() + s.size() - digits.size() + 2);
  if (negative) result += '-';
  result.append(grouped.rbegin(), grouped.rend());
  if (point != std::string_view::npos) {
    result += ',';
    result += s.substr(point + 1);
  } else {
    result += '.';
  }
  FireString(OutText, result);
}

}  // namespace juv
