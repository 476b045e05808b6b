#include "toolkit/PastedText.h"

#include <cstddef>

namespace juv {

namespace {

struct TRewrite {
  std::string_view From;  // UTF-8
  char To;
};

// Characters other programs write where the formula language has an ASCII one.
constexpr TRewrite kRewrites[] = {
    {"\u00A0", ' '}, {"\u2009", ' '}, {"\u202F", ' '},  // no-break, thin, narrow no-break
    {"\u00D7", '*'}, {"\u00B7", '*'}, {"\u22C5", '*'},  // multiplication, middle dot, dot operator
    {"\u00F7", '/'},                                    // division
    {"\u2010", '-'}, {"\u2011", '-'}, {"\u2012", '-'}, {"\u2013", '-'}, {"\u2014", '-'},
    {"\u2015", '-'}, {"\u2212", '-'}, {"\uFE63", '-'}, {"\uFF0D", '-'},  // dashes, minus signs
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsGroupingMark(char c) {
  return c == ' ' || c == '\'';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// What the commas of a text say, when the whole text is a single number: an optional sign, a
// mantissa of digits with commas and at most one point, at least one digit, and an optional
// exponent ("e" or "E", an optional sign, digits). A comma stands between two digits before the
// point. Grouping marks are gone by then; a space, a second sign, a parenthesis, an operator or
// a name makes the text a formula, where a comma separates a function's arguments.
struct TNumberShape {
  bool Number = false;
  std::size_t Commas = 0;
  bool Point = false;
  // Every comma is a thousands mark by its place: one to three digits before the first comma,
  // three after each one.
  bool Thousands = true;
};

TNumberShape ShapeOf(std::string_view s) {
  TNumberShape shape;
  std::size_t i = 0;
  const std::size_t n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  std::size_t group = 0;  // digits since the start or the last comma
  for (; i < n && (IsDigit(s[i]) || s[i] == ','); ++i) {
    if (IsDigit(s[i])) {
      ++digits;
      ++group;
      continue;
    }
    if (group == 0) return {};  // a comma first, or two together
    if (shape.Commas == 0 ? group > 3 : group != 3) shape.Thousands = false;
    ++shape.Commas;
    group = 0;
  }
  if (shape.Commas > 0 && group != 3) {
    if (group == 0) return {};  // a comma last
    shape.Thousands = false;
  }
  if (i < n && s[i] == '.') {
    shape.Point = true;
    for (++i; i < n && IsDigit(s[i]); ++i) ++digits;
  }
  if (digits == 0) return {};
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    if (i == n || !IsDigit(s[i])) return {};
    while (i < n && IsDigit(s[i])) ++i;
  }
  shape.Number = i == n;
  return shape;
}

}  // namespace

bool SeveralLines(std::string_view pasted) {
  bool filled = false;  // the current line has seen something other than whitespace
  int lines = 0;        // lines with something on them, up to two
  for (const char c : pasted) {
    if (c == '\n' || c == '\r') {
      filled = false;
    } else if (!filled && !IsSpace(c)) {
      filled = true;
      if (++lines == 2) return true;
    }
  }
  return false;
}

std::string NormalisedPaste(std::string_view pasted) {
  std::string text;
  text.reserve(pasted.size());
  for (std::size_t i = 0; i < pasted.size();) {
    bool rewritten = false;
    if (static_cast<unsigned char>(pasted[i]) >= 0x80) {
      for (const TRewrite& r : kRewrites) {
        if (pasted.substr(i, r.From.size()) == r.From) {
          text += r.To;
          i += r.From.size();
          rewritten = true;
          break;
        }
      }
    }
    if (!rewritten) text += pasted[i++];
  }

  std::string_view body = Trimmed(text);
  if (body.ends_with('=')) body = Trimmed(body.substr(0, body.size() - 1));

  std::string result;
  result.reserve(body.size());
  for (std::size_t i = 0; i < body.size();) {
    if (!IsGroupingMark(body[i])) {
      result += body[i++];
      continue;
    }
    std::size_t end = i;
    while (end < body.size() && IsGroupingMark(body[end])) ++end;
    const bool grouping =
        !result.empty() && IsDigit(result.back()) && end < body.size() && IsDigit(body[end]);
    if (!grouping) result.append(body.substr(i, end - i));
    i = end;
  }

  // Commas. The calculator's display writes the decimal sign as a comma ("1'414,2135623731"),
  // and so do many locales, while English-speaking spreadsheets write "1,234.5" and
  // "1,234,567"; in a formula a comma separates a function's arguments ("max(1,5)"). So a comma
  // is read only in a text that is a single number (ShapeOf):
  //  - with a point, or with two commas or more, the commas are thousands marks and go, where
  //    their places say so ("1,234.5", "1,234,567"); elsewhere ("1,23.5", "1,2,3") the text
  //    stays as pasted;
  //  - one comma and no point: the comma is the decimal sign ("3,5" is 3.5). That holds for
  //    "1,234" too, which the display writes for 1.234: what the calculator showed reads back
  //    as what it showed, and the display then shows the pasted "1,234" again, so a reader who
  //    meant one thousand two hundred and thirty-four sees at once how it was taken.
  const TNumberShape shape = ShapeOf(result);
  if (!shape.Number || shape.Commas == 0) return result;
  if (!shape.Point && shape.Commas == 1) {
    result[result.find(',')] = '.';
  } else if (shape.Thousands) {
    std::erase(result, ',');
  }
  return result;
}

}  // namespace juv
