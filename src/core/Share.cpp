#include "core/Share.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

namespace juv {

namespace {
// The names of the point methods links were stored to. Filled while networks are wired, never
// while a link fires.
std::map<TPointThunk, TPointName>& PointNames() {
  static std::map<TPointThunk, TPointName> names;
  return names;
}
std::size_t linksStored = 0;
}  // namespace

const TPointName* FindPointName(TPointThunk code) {
  const auto found = PointNames().find(code);
  return found == PointNames().end() ? nullptr : &found->second;
}

std::size_t LinksStored() {
  return linksStored;
}

namespace detail {

// Method's spelling runs from the "&" after "Method = " to the end of the bracket (or to the ";"
// that starts another parameter); of its qualified name the last two parts are kept: class and
// method, whatever namespaces (named or anonymous) stand before them.
std::string_view MethodNameOf(std::string_view signature) {
  const std::size_t at = signature.find("Method = ");
  if (at == std::string_view::npos) return signature;
  std::string_view name = signature.substr(at + 9);
  if (!name.empty() && name.front() == '&') name.remove_prefix(1);
  std::size_t classStart = 0, methodStart = 0;
  int depth = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '<' || c == '(' || c == '{') {
      ++depth;
    } else if (c == '>' || c == ')' || c == '}') {
      --depth;
    } else if (depth == 0 && (c == ';' || c == ']')) {
      name = name.substr(0, i);
      break;
    }
    if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      classStart = methodStart;
      methodStart = i + 2;
      ++i;
    }
  }
  return name.substr(classStart);
}

void RegisterPoint(TPointThunk code, std::string_view method, bool numbered) {
  const auto [entry, added] = PointNames().try_emplace(code, TPointName{method, numbered});
  if (!added) entry->second.Numbered = entry->second.Numbered || numbered;
}

void StoreLink(TPointLink& from, const TPointLink& link) {
  if (from.IsSet()) {
    const TPointName* before = FindPointName(from.Code);
    const TPointName* after = FindPointName(link.Code);
    throw std::logic_error("Link: a point is linked twice: it already reaches " +
                           std::string(before ? before->Method : "a point no Link named") +
                           ", and is linked again to " +
                           std::string(after ? after->Method : "another point") +
                           "; each event output and data input takes one link");
  }
  from = link;
  ++linksStored;
}

}  // namespace detail

void MakeInteger(TData& data, std::int32_t value) {
  data.Kind = KindInteger;
  data.IntValue = value;
}

void MakeReal(TData& data, double value) {
  data.Kind = KindReal;
  data.RealValue = value;
}

void MakeString(TData& data, const SharedString& value) {
  data.Kind = KindString;
  data.StrValue = value;
}

void MakeArray(TData& data, TArrayRef* array) {
  data.Kind = KindArray;
  data.ArrayValue = array;
}

TData IntegerValue(std::int32_t value) {
  TData data;
  MakeInteger(data, value);
  return data;
}

TData RealValue(double value) {
  TData data;
  MakeReal(data, value);
  return data;
}

TData StringValue(const SharedString& value) {
  TData data;
  MakeString(data, value);
  return data;
}

void FireNull(const TPointLink& link) {
  if (!link.Code) return;
  TData value;
  link.Code(link.Object, value, link.Index);
}

void FireInteger(const TPointLink& link, std::int32_t value) {
  if (!link.Code) return;
  TData data;
  MakeInteger(data, value);
  link.Code(link.Object, data, link.Index);
}

void FireReal(const TPointLink& link, double value) {
  if (!link.Code) return;
  TData data;
  MakeReal(data, value);
  link.Code(link.Object, data, link.Index);
}

void FireString(const TPointLink& link, const SharedString& value) {
  if (!link.Code) return;
  TData data;
  MakeString(data, value);
  link.Code(link.Object, data, link.Index);
}

void PullRaw(const TPointLink& link, TData& result) {
  if (link.Code)
    link.Code(link.Object, result, link.Index);
  else
    result.Kind = KindNull;
}

namespace {
// Reads a fresh null record from a linked source.
TData ReadFresh(const TPointLink& link) {
  TData value;
  link.Code(link.Object, value, link.Index);
  return value;
}

TData TakeIncoming(TData& incoming) {
  TData taken = incoming;
  incoming.Kind = KindNull;
  return taken;
}
}  // namespace

TData PullValue(TData& incoming, const TPointLink& link) {
  if (link.Code) return ReadFresh(link);
  return TakeIncoming(incoming);
}

TData PullValue(TData& incoming, const TPointLink& link, const TData& defaultValue) {
  TData result = defaultValue;
  if (link.Code) {
    link.Code(link.Object, result, link.Index);
    return result;
  }
  if (defaultValue.Kind == KindNull) return TakeIncoming(incoming);
  return result;
}

SharedString PullText(TData& incoming, const TPointLink& link, const SharedString& defaultText) {
  if (link.Code) {
    TData value = ReadFresh(link);
    return value.Kind == KindNull ? defaultText : AsText(value);
  }
  if (defaultText.empty() && incoming.Kind != KindNull) return AsText(TakeIncoming(incoming));
  return defaultText;
}

std::int32_t PullInteger(TData& incoming, const TPointLink& link, std::int32_t defaultValue) {
  if (link.Code) return AsInteger(ReadFresh(link));
  if (defaultValue == 0 && incoming.Kind != KindNull) return AsInteger(TakeIncoming(incoming));
  return defaultValue;
}

double PullReal(TData& incoming, const TPointLink& link, double defaultValue) {
  if (link.Code) return AsReal(ReadFresh(link));
  if (defaultValue == 0.0) return AsReal(TakeIncoming(incoming));
  return defaultValue;
}

TArrayRef* PullArray(const TPointLink& link) {
  if (!link.Code) return nullptr;
  TData value = ReadFresh(link);
  return value.Kind == KindArray ? value.ArrayValue : nullptr;
}

SharedString AsText(const TData& value) {
  switch (value.Kind) {
    case KindInteger:
      return FormatInteger(value.IntValue);
    case KindString:
      return value.StrValue;
    case KindReal:
      return FormatReal(value.RealValue);
    default:
      return SharedString();
  }
}

namespace {
// A real rounded half-to-even into 32 bits: the 64-bit rounding keeps its low 32 bits, as an
// integer register would. Reals the 64-bit step cannot hold get a defined answer instead:
// NaN gives 0, and anything at or beyond ±2^63 gives the 32-bit limit of its sign.
std::int32_t RealToInteger(double x) {
  if (std::isnan(x)) return 0;
  constexpr double kTwo63 = 9223372036854775808.0;
  if (x >= kTwo63) return std::numeric_limits<std::int32_t>::max();
  if (x < -kTwo63) return std::numeric_limits<std::int32_t>::min();
  const auto wide = static_cast<std::int64_t>(std::nearbyint(x));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}
}  // namespace

std::int32_t AsInteger(const TData& value) {
  switch (value.Kind) {
    case KindInteger:
      return value.IntValue;
    case KindString:
      return ParseInteger(value.StrValue.view());
    case KindReal:
      return RealToInteger(value.RealValue);
    default:
      return 0;
  }
}

double AsReal(const TData& value) {
  switch (value.Kind) {
    case KindInteger:
      return value.IntValue;
    case KindString:
      return ParseReal(value.StrValue.view());
    case KindReal:
      return value.RealValue;
    default:
      return 0.0;
  }
}

std::int32_t AsIndex(const TData& value) {
  switch (value.Kind) {
    case KindInteger:
      return value.IntValue;
    case KindString: {
      const std::int32_t n = ParseInteger(value.StrValue.view());
      return (n == 0 && value.StrValue.view() != "0") ? -1 : n;
    }
    case KindReal:
      return RealToInteger(value.RealValue);
    default:
      return -1;
  }
}

// Infinities and NaN cannot come out of the digit algorithm, so they get words of their own.
// NaN reads back as infinity (see ParseReal): every range check then stops it, whereas a NaN
// would slip through, failing both "greater" and "less".
namespace {
constexpr std::string_view kInfinityText = "INF";
constexpr std::string_view kNotANumberText = "NAN";

// One of those words, or a text that the calculator's editing keys make of one (digits, a point
// or zeros appended; characters taken off the end): X keeps such a text after an overflow, and
// it must go on reading as out of range, never as the number its digits would give.
bool IsNonFiniteWord(std::string_view text) {
  for (std::string_view word : {kInfinityText, kNotANumberText}) {
    const std::size_t n = std::min(text.size(), word.size());
    if (n > 0 && text.substr(0, n) == word.substr(0, n)) return true;
  }
  return false;
}
}  // namespace

std::string FormatInteger(std::int32_t value) {
  return std::to_string(value);
}

// Digits beyond the 32-bit range saturate at the limit of the sign instead of wrapping, so a
// long number text can never come back as a small, plausible one.
std::int32_t ParseInteger(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // Beyond any range too: "x!" on an overflowed X must not take it for 0.
  if (IsNonFiniteWord(text.substr(pos)))
    return negative ? std::numeric_limits<std::int32_t>::min()
                    : std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kBeyond = std::int64_t{1} << 31;  // one past INT32_MAX
  std::int64_t magnitude = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > kBeyond) magnitude = kBeyond;
  }
  if (negative) return static_cast<std::int32_t>(-magnitude);
  return magnitude >= kBeyond ? std::numeric_limits<std::int32_t>::max()
                              : static_cast<std::int32_t>(magnitude);
}

std::string FormatReal(double value) {
  if (std::isnan(value)) return std::string(kNotANumberText);
  if (value == 0.0) return "0";
  const bool negative = value < 0;
  if (std::isinf(value)) return (negative ? "-" : "") + std::string(kInfinityText);

  long double x = negative ? -static_cast<long double>(value) : static_cast<long double>(value);
  int n = 15;
  while (x < 5e12L) {
    x *= 10;
    --n;
  }
  if (n == 15) {
    while (x >= 1e13L) {
      x /= 10;
      ++n;
    }
  }
  long double d = std::nearbyint(x);
  while (d < 1e14L) {
    x *= 10;
    --n;
    d = std::nearbyint(x);
  }

  const std::string digits = std::to_string(static_cast<std::uint64_t>(d));
  std::string text;
  if (n >= 15) {
    text = digits + std::string(static_cast<std::size_t>(n - 15), '0');
  } else {
    if (n > 0)
      text = digits.substr(0, static_cast<std::size_t>(n)) + "." +
             digits.substr(static_cast<std::size_t>(n));
    else
      text = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return negative ? "-" + text : text;
}

namespace {
// 10^|e| by repeated squaring in extended precision.
long double PowerOfTen(std::int32_t exponent) {
  std::uint32_t m = exponent < 0 ? 0u - static_cast<std::uint32_t>(exponent)
                                 : static_cast<std::uint32_t>(exponent);
  long double power = 1.0L;
  long double base = 10.0L;
  while (m != 0) {
    if (m & 1u) power *= base;
    m >>= 1;
    if (m != 0) base *= base;
  }
  return power;
}
}  // namespace

double ParseReal(std::string_view text) {
  if (text.empty()) return 0.0;
  std::size_t pos = 0;
  const bool negative = text[0] == '-';
  if (negative) pos = 1;

  if (IsNonFiniteWord(text.substr(pos))) {
    const double inf = std::numeric_limits<double>::infinity();
    return negative ? -inf : inf;
  }

  double value = 0.0;
  double scale = 1.0;
  bool fraction = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c >= '0' && c <= '9') {
      const int digit = c - '0';
      if (!fraction) {
        value = value * 10 + digit;
      } else {
        scale = scale * 0.1;
        value = value + digit * scale;
      }
    } else if (c == '.') {
      if (fraction) break;
      fraction = true;
    } else if (c == 'E' || c == 'e') {
      const std::int32_t exponent = ParseInteger(text.substr(pos + 1));
      // Zero stays zero: an overflowing power must not turn it into NaN.
      if (value != 0.0) {
        const long double power = PowerOfTen(exponent);
        value = static_cast<double>(exponent < 0 ? value / power : value * power);
      }
      break;
    }
  }
  return negative ? -value : value;
}

}  // namespace juv
