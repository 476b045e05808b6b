// The text of the kept-state files: what one line says and how it is written. Both files are
// UTF-8 text a person can read, one record a line, fields separated by a tab; the first line
// names the format and its version.
//
//   juvcalc-history 1                    juvcalc-state 1
//   entry <id> <left> <result>           <name> <value>    one line a setting, as its row in
//   delete <id>                                            kSettingRows below reads and writes it
//   clear
//
// The history file is only ever appended to while the calculator runs: "delete" and "clear"
// take back earlier entries, and the file is compacted when the calculator starts. A field
// escapes the backslash, tab, line feed and carriage return (\\ \t \n \r) and any byte that is
// not part of valid UTF-8 (\xHH), so every line is one line of valid text.
//
// Parsing never fails as a whole: a line it cannot read is counted and skipped.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace juv {

inline constexpr std::string_view kHistoryHeader = "juvcalc-history 1";
inline constexpr std::string_view kSettingsHeader = "juvcalc-state 1";

struct TKeptEntry {
  std::string Id;
  std::string Left;
  std::string Result;
  bool operator==(const TKeptEntry&) const = default;
};

// M as the memory cell holds it: its kind and the value in that kind.
struct TKeptMemory {
  enum TKind { Integer, Real, String } Kind = Real;
  std::string Text;  // the integer in decimal, the real in its shortest exact form, the string
  bool operator==(const TKeptMemory&) const = default;
};

// The settings file's values; a setting the file does not hold is empty. Each has its row in
// kSettingRows below.
struct TKeptSettings {
  std::optional<TKeptMemory> Memory = {};
  std::optional<char> Angle = {};  // 'R' or 'G'
  bool operator==(const TKeptSettings&) const = default;
};

// One kept setting, as the settings file, the help texts and the guide know it. The parser reads
// a line by the row its first field names, the writer writes one line a row.
struct TSettingRow {
  std::string_view Name;     // the line's first field
  std::string_view Value;    // the fields after it, as the format's description writes them
  std::string_view Default;  // what the calculator has when the file holds no such line
  std::string_view Kept;     // what the help texts call it: "M", "the angle mode"
  // Reads the fields after the name into `settings`; false when they are no valid value.
  bool (*Read)(std::span<const std::string_view> fields, TKeptSettings& settings);
  // The fields after the name for `settings`' value, tab-separated; empty when it has none.
  std::string (*Write)(const TKeptSettings& settings);
};
extern const std::span<const TSettingRow> kSettingRows;

// What the calculator keeps, for the help texts: "the history, M and the angle mode", with "or"
// for `conjunction` "or".
std::string KeptThings(std::string_view conjunction = "and");
// The settings' names alone, ", " between them and `last` before the last one: "M and the angle
// mode" for " and ".
std::string KeptSettings(std::string_view last);

std::string EscapeField(std::string_view text);
// False for a malformed escape; `text` is then unspecified.
bool UnescapeField(std::string_view field, std::string& text);

// What a history file says: the entries still standing, oldest first, at most `limit` of them
// (the newest), and how many lines could not be read. `header` is false when the first line is
// not kHistoryHeader; nothing else is read then. A last line without its line feed was cut off
// while being written and counts as unread only when `complete` is false.
struct THistoryText {
  bool Header = false;
  std::vector<TKeptEntry> Entries;
  std::size_t Lines = 0;      // lines after the header
  std::size_t BadLines = 0;   // unreadable or of an unknown kind
  bool TornLastLine = false;  // the text ended inside a line
};
// `fromMiddle`: the text starts somewhere inside the file (its head was not read): there is no
// header to check and the first, partial line is skipped.
THistoryText ParseHistory(std::string_view text, std::size_t limit, bool fromMiddle = false);
std::string HistoryEntryLine(const TKeptEntry& entry);
std::string HistoryDeleteLine(std::string_view id);
std::string HistoryClearLine();

struct TSettingsText {
  bool Header = false;
  TKeptSettings Settings;
  std::size_t BadLines = 0;
};
TSettingsText ParseSettings(std::string_view text);
std::string SettingsText(const TKeptSettings& settings);

}  // namespace juv
