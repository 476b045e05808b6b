#include "state/StateFormat.h"

#include <charconv>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <unordered_map>

namespace juv {
namespace {

// The length of the valid UTF-8 sequence starting at text[i], or 0 if there is none.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;   // no overlong forms
    if (c == 0xED) high = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The tab-separated fields of a line; no record has more than four, so a fifth counts as too
// many. Read a thousand times at every start, so it allocates nothing.
struct TFields {
  std::string_view Field[5];
  std::size_t Count = 0;
  std::size_t size() const { return Count; }
  std::string_view operator[](std::size_t i) const { return Field[i]; }
};

TFields Fields(std::string_view line) {
  TFields fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.Field[fields.Count++] = line.substr(start, tab - start);
    if (tab == std::string_view::npos || fields.Count == 5) return fields;
    start = tab + 1;
  }
}

// Calls `each` with every complete line of `text` (without its line feed, and without a carriage
// return before it); returns whether the text ended inside a line.
template <class F>
bool ForEachLine(std::string_view text, F&& each) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) return true;
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    each(line);
    start = end + 1;
  }
  return false;
}

// The whole field is one number of the kind: what the writer of the file writes (std::to_chars,
// whose shortest form reads back exactly), checked with its counterpart.
bool ValidNumber(std::string_view text, bool real) {
  const char* end = text.data() + text.size();
  if (real) {
    double value;
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
  }
  std::int32_t value;
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end;
}

}  // namespace

std::string EscapeField(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    switch (c) {
      case '\\':
        out += "\\\\";
        ++i;
        continue;
      case '\t':
        out += "\\t";
        ++i;
        continue;
      case '\n':
        out += "\\n";
        ++i;
        continue;
      case '\r':
        out += "\\r";
        ++i;
        continue;
      default:
        break;
    }
    const std::size_t length = Utf8Length(text, i);
    if (length == 0) {
      const auto byte = static_cast<unsigned char>(c);
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

bool UnescapeField(std::string_view field, std::string& text) {
  if (field.find('\\') == std::string_view::npos) {
    text.assign(field);
    return true;
  }
  text.clear();
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      text += field[i];
      continue;
    }
    if (++i == field.size()) return false;
    switch (field[i]) {
      case '\\':
        text += '\\';
        break;
      case 't':
        text += '\t';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 'x': {
        if (i + 2 >= field.size()) return false;
        const int high = HexDigit(field[i + 1]), low = HexDigit(field[i + 2]);
        if (high < 0 || low < 0) return false;
        text += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

THistoryText ParseHistory(std::string_view text, std::size_t limit, bool fromMiddle) {
  THistoryText result;
  if (fromMiddle) {
    const std::size_t first = text.find('\n');
    text = first == std::string_view::npos ? std::string_view() : text.substr(first + 1);
    result.Header = true;
  } else {
    const std::size_t end = text.find('\n');
    std::string_view header = text.substr(0, end);
    if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
    if (end == std::string_view::npos || header != kHistoryHeader) return result;
    result.Header = true;
    text = text.substr(end + 1);
  }
  // Every entry read since the last "clear", oldest first, each standing until a "delete" takes it
  // back. More than the limit are kept until the end of the text, since a later "delete" may
  // take one of the newest back. A deque, so that an entry never moves and its id can be a key.
  struct TRead {
    TKeptEntry Entry;
    std::size_t SameIdBefore;  // the newest earlier entry of this id (ids repeat only in a file
                               // edited by hand), or kNone
    bool Standing;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::deque<TRead> read;
  // Each id's newest standing entry, so that a "delete" costs the same however many entries came
  // before it. Built at the first "delete": a compacted file has none and needs no index.
  std::unordered_map<std::string_view, std::size_t> newest;
  bool indexed = false;
  const auto index = [&](std::size_t i) {
    const auto [it, fresh] = newest.try_emplace(read[i].Entry.Id, i);
    read[i].SameIdBefore = fresh ? kNone : it->second;
    it->second = i;
  };
  result.TornLastLine = ForEachLine(text, [&](std::string_view line) {
    ++result.Lines;
    if (line.empty()) return;  // nothing to read, nothing lost
    const TFields fields = Fields(line);
    const std::string_view kind = fields[0];
    if (kind == "entry" && fields.size() == 4) {
      TKeptEntry entry;
      if (!fields[1].empty() && UnescapeField(fields[1], entry.Id) &&
          UnescapeField(fields[2], entry.Left) && UnescapeField(fields[3], entry.Result) &&
          !entry.Left.empty()) {
        read.push_back({std::move(entry), kNone, true});
        if (indexed) index(read.size() - 1);
        return;
      }
    } else if (kind == "delete" && fields.size() == 2) {
      std::string id;
      if (UnescapeField(fields[1], id)) {
        if (!indexed) {
          for (std::size_t i = 0; i < read.size(); ++i)
            if (read[i].Standing) index(i);
          indexed = true;
        }
        const auto it = newest.find(id);
        if (it != newest.end()) {
          TRead& taken = read[it->second];
          taken.Standing = false;
          if (taken.SameIdBefore == kNone) {
            newest.erase(it);
          } else {
            it->second = taken.SameIdBefore;
          }
        }
        return;
      }
    } else if (kind == "clear" && fields.size() == 1) {
      // A fresh map, not clear(): that would sweep every bucket grown so far at each "clear".
      newest = decltype(newest)();
      read.clear();
      return;
    }
    ++result.BadLines;
  });
  // The newest `limit` standing entries, oldest first.
  std::size_t first = read.size(), count = 0;
  while (first > 0 && count < limit)
    if (read[--first].Standing) ++count;
  result.Entries.reserve(count);
  for (std::size_t i = first; i < read.size(); ++i)
    if (read[i].Standing) result.Entries.push_back(std::move(read[i].Entry));
  return result;
}

std::string HistoryEntryLine(const TKeptEntry& entry) {
  return "entry\t" + EscapeField(entry.Id) + '\t' + EscapeField(entry.Left) + '\t' +
         EscapeField(entry.Result) + '\n';
}

std::string HistoryDeleteLine(std::string_view id) {
  return "delete\t" + EscapeField(id) + '\n';
}

std::string HistoryClearLine() {
  return "clear\n";
}

namespace {

// A value of any of the network's kinds, as M holds it: the reader and writer of such a setting.
template <std::optional<TKeptMemory> TKeptSettings::*Field>
bool ReadValue(std::span<const std::string_view> fields, TKeptSettings& settings) {
  if (fields.size() != 2) return false;
  TKeptMemory memory;
  const std::string_view kind = fields[0];
  if (kind == "integer" && ValidNumber(fields[1], false)) {
    memory.Kind = TKeptMemory::Integer;
    memory.Text = fields[1];
  } else if (kind == "real" && ValidNumber(fields[1], true)) {
    memory.Kind = TKeptMemory::Real;
    memory.Text = fields[1];
  } else if (kind == "string" && UnescapeField(fields[1], memory.Text)) {
    memory.Kind = TKeptMemory::String;
  } else {
    return false;
  }
  settings.*Field = std::move(memory);
  return true;
}

template <std::optional<TKeptMemory> TKeptSettings::*Field>
std::string WriteValue(const TKeptSettings& settings) {
  const std::optional<TKeptMemory>& value = settings.*Field;
  if (!value) return {};
  static constexpr const char* kKinds[] = {"integer", "real", "string"};
  return kKinds[value->Kind] + ('\t' + EscapeField(value->Text));
}

bool ReadAngle(std::span<const std::string_view> fields, TKeptSettings& settings) {
  if (fields.size() != 1 || (fields[0] != "R" && fields[0] != "G")) return false;
  settings.Angle = fields[0][0];
  return true;
}

std::string WriteAngle(const TKeptSettings& settings) {
  return settings.Angle ? std::string(1, *settings.Angle) : std::string();
}

constexpr TSettingRow kSettings[] = {
    {"memory", "integer|real|string VALUE", "0", "M", ReadValue<&TKeptSettings::Memory>,
     WriteValue<&TKeptSettings::Memory>},
    {"angle", "R|G", "R", "the angle mode", ReadAngle, WriteAngle},
};

}  // namespace

constinit const std::span<const TSettingRow> kSettingRows = kSettings;

std::string KeptSettings(std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < kSettingRows.size(); ++i) {
    if (i > 0) text += i + 1 < kSettingRows.size() ? ", " : last;
    text += kSettingRows[i].Kept;
  }
  return text;
}

std::string KeptThings(std::string_view conjunction) {
  const std::string last = " " + std::string(conjunction) + " ";
  return "the history" + (kSettingRows.size() > 1 ? std::string(", ") : last) + KeptSettings(last);
}

TSettingsText ParseSettings(std::string_view text) {
  TSettingsText result;
  const std::size_t end = text.find('\n');
  std::string_view header = text.substr(0, end);
  if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
  if (end == std::string_view::npos || header != kSettingsHeader) return result;
  result.Header = true;
  const bool torn = ForEachLine(text.substr(end + 1), [&](std::string_view line) {
    const TFields fields = Fields(line);
    const std::span<const std::string_view> values(fields.Field + 1, fields.Count - 1);
    for (const TSettingRow& row : kSettingRows) {
      if (fields[0] == row.Name && row.Read(values, result.Settings)) return;
    }
    ++result.BadLines;
  });
  if (torn) ++result.BadLines;
  return result;
}

std::string SettingsText(const TKeptSettings& settings) {
  std::string text(kSettingsHeader);
  text += '\n';
  for (const TSettingRow& row : kSettingRows) {
    const std::string value = row.Write(settings);
    if (!value.empty()) text += std::string(row.Name) + '\t' + value + '\n';
  }
  return text;
}

}  // namespace juv
