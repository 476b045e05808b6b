// Writes the parts of the documents that restate the program's declarations: the guide's tables of
// shortcuts, of the keys' names and of the formula language's constants and functions, the
// developer's guide's table of what a screen reader finds,
// juvcalc(1)'s list of shortcuts, what is kept (the kept settings' table: juvcalc(1)'s and
// juvcalc-script(1)'s roff strings, the guide's sentence on --state-dir), and the fuzzers'
// dictionaries of formula names, script words and kept settings' names.
// Each part stands between two marker lines of its file, written in the file's own comment syntax:
//
//   [//]: # (generated: NAME)  ...   [//]: # (end of generated: NAME)      (Markdown)
//   .\" generated: NAME        ...   .\" end of generated: NAME          (manual pages)
//   # generated: NAME          ...   # end of generated: NAME            (dictionaries)
//
// Everything outside the markers is the author's. `make regenerate` runs this with --write; the
// test suite runs it with --check, which fails, naming the part, when a file says something else.
//
//   juv-regenerate ROOT --check|--write
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptDriver.h"
#include "calculator/Face.h"
#include "elements/formula/FormulaNames.h"
#include "state/StateFormat.h"
#include "toolkit/Keys.h"

namespace juv {
namespace {

// The keys and radio buttons of the face, the controls a user presses, in reading order (top to
// bottom, then left to right, where they stand in the window), as a screen reader meets them.
std::vector<const TLook*> PressableRows() {
  struct TPlaced {
    const TLook* Row;
    std::int32_t Top, Left;
  };
  std::vector<TPlaced> placed;
  for (std::span<const TLook> group : face::kAll) {
    // The digit and memory keys stand on their panels.
    const TLook* panel = group.data() == face::kDigitKeys    ? &face::kDigitPadPanel
                         : group.data() == face::kMemoryKeys ? &face::kMemoryKeysPanel
                                                             : nullptr;
    for (const TLook& row : group) {
      const std::string_view role = row.Role;
      if (!role.starts_with("Key") && !role.starts_with("Radio")) continue;
      placed.push_back({&row, row.Bounds.Top + (panel ? panel->Bounds.Top : 0),
                        row.Bounds.Left + (panel ? panel->Bounds.Left : 0)});
    }
  }
  std::stable_sort(placed.begin(), placed.end(), [](const TPlaced& a, const TPlaced& b) {
    return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
  });
  std::vector<const TLook*> rows;
  for (const TPlaced& p : placed) rows.push_back(p.Row);
  return rows;
}

// Markdown's code span of a caption; "`" would need a longer fence, and no caption has one.
std::string Code(std::string_view text) {
  return "`" + std::string(text) + "`";
}

// The roff form of a text: "-" and "\" escaped.
std::string Roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '-' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string ShortcutTable() {
  std::string text = "| Shortcut | Presses |\n|---|---|\n";
  for (const TLook* row : PressableRows()) {
    if (row->Shortcut.Key == 0) continue;
    text += "| " + KeyPressName(row->Shortcut) + " | " + Code(row->Caption) + " (" + row->Name +
            ") |\n";
  }
  return text;
}

std::string KeyNameTable() {
  std::string text = "| Key | Name | Shortcut |\n|---|---|---|\n";
  for (const TLook* row : PressableRows()) {
    text += "| " + Code(row->Caption) + " | " + row->Name + " | " +
            (row->Shortcut.Key ? KeyPressName(row->Shortcut) : std::string()) + " |\n";
  }
  return text;
}

std::string ManShortcuts() {
  std::string text;
  for (const TLook* row : PressableRows()) {
    if (row->Shortcut.Key == 0) continue;
    text += ".TP\n.B " + Roff(KeyPressName(row->Shortcut)) + "\npresses\n.B " + Roff(row->Caption) +
            "\n(" + Roff(row->Name) + ").\n";
  }
  return text;
}

// A dictionary entry: the text in double quotes, '"' and '\' escaped as libFuzzer reads them, and
// a byte that is no printable ASCII as \xHH.
std::string DictEntry(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c >= ' ' && c <= '~') {
      out += c;
      continue;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
  }
  return out + "\"\n";
}

// The guide's table of the formula language's constants: each with its value, as the shortest
// text that reads back as it, and its note.
std::string ConstantTable() {
  std::string text = "| Name | Value |\n|---|---|\n";
  for (const TFormulaNameEntry& entry : FormulaNames()) {
    if (entry.Arity != TFormulaArity::Constant) continue;
    char value[32];
    const std::to_chars_result written = std::to_chars(value, std::end(value), entry.Value);
    text += "| `" + std::string(entry.Name) + "` | " + std::string(value, written.ptr);
    if (!entry.Gives.empty()) text += ", " + std::string(entry.Gives);
    text += " |\n";
  }
  return text;
}

// The guide's table of the functions: each form of a call, what it gives and when it fails.
std::string FunctionTable() {
  std::string text = "| Function | Result | Error when |\n|---|---|---|\n";
  for (const TFormulaNameEntry& entry : FormulaNames()) {
    if (entry.Arity == TFormulaArity::Constant) continue;
    std::string calls;
    std::string_view forms = entry.Args;
    for (;;) {
      const std::size_t bar = forms.find('|');
      if (!calls.empty()) calls += ", ";
      calls += "`" + std::string(entry.Name) + "(" + std::string(forms.substr(0, bar)) + ")`";
      if (bar == std::string_view::npos) break;
      forms.remove_prefix(bar + 1);
    }
    text += "| " + calls + " | " + std::string(entry.Gives) + " | " + std::string(entry.FailsWhen) +
            " |\n";
  }
  return text;
}

std::string FormulaWords() {
  std::string text;
  for (const TFormulaNameEntry& entry : FormulaNames()) text += DictEntry(entry.Name);
  return text;
}

// Each kept setting's line as it starts: its name and the tab after it.
std::string SettingWords() {
  std::string text;
  for (const TSettingRow& row : kSettingRows) text += DictEntry(std::string(row.Name) + '\t');
  return text;
}

std::string ScriptWords() {
  std::string text;
  for (const TScriptCommand& command : ScriptCommands())
    text += DictEntry(std::string(command.Name) + (command.Argument.empty() ? "" : " "));
  for (const TLook* row : PressableRows()) {
    text += DictEntry("click " + std::string(row->Caption));
    if (row->Shortcut.Key) text += DictEntry("key " + KeyPressName(row->Shortcut));
  }
  return text;
}

// The controls a screen reader finds, as `| role | name |` rows: the calculator's window, then
// the history window's, in the order the script's `accessible` lists them.
std::string NamesTable() {
  std::istringstream in("accessible\nkey Ctrl+H\naccessible\n");
  std::ostringstream out, err;
  if (RunScript(in, out, err) != 0) return "juvcalc-script failed: " + err.str();
  std::string text = "| role | name |\n|---|---|\n";
  std::vector<std::string> rows;
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t open = line.find('"'), close = line.find('"', open + 1);
    if (!line.starts_with("accessible: ") || close == std::string::npos) continue;
    const std::string row = "| " + line.substr(12, open - 13) + " | " +
                            line.substr(open + 1, close - open - 1) + " |\n";
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  }
  for (const std::string& row : rows) text += row;
  return text;
}

// A manual page's words for what is kept, as roff strings its text interpolates where a sentence
// names them ("Keep \*[kept] in the folder"), so that the sentence is the author's and the list
// the table's: the history and the settings (and, or), the settings alone, and the settings
// listed for a sentence that goes on with "and" and one more thing.
std::string ManKept() {
  return ".ds kept " + Roff(KeptThings("and")) + "\n.ds kept-or " + Roff(KeptThings("or")) +
         "\n.ds settings " + Roff(KeptSettings(" and ")) + "\n.ds settings-listed " +
         Roff(KeptSettings(", ")) + "\n";
}

// The guide's sentence on the command line's choice of the folder; a paragraph of its own, as
// Markdown has no marker inside a paragraph.
std::string GuideKept() {
  return "`--state-dir` and `--no-state` choose where " + KeptThings() +
         " are kept ([History](#history)).\n";
}

struct TPart {
  const char* File;  // from the root
  const char* Name;
  std::function<std::string()> Make;
};

struct TMarkers {
  std::string Begin, End;
};

TMarkers MarkersFor(std::string_view file, std::string_view name) {
  const std::string n(name);
  // A link reference to nothing is Markdown's comment: no rendering shows it.
  if (file.ends_with(".md"))
    return {"[//]: # (generated: " + n + ")", "[//]: # (end of generated: " + n + ")"};
  if (file.ends_with(".1")) return {".\\\" generated: " + n, ".\\\" end of generated: " + n};
  return {"# generated: " + n, "# end of generated: " + n};
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

int Run(const std::string& root, bool write) {
  const TPart parts[] = {
      {"docs/guide.md", "shortcuts", ShortcutTable},
      {"docs/guide.md", "key names", KeyNameTable},
      {"docs/design.md", "names", NamesTable},
      {"docs/guide.md", "kept", GuideKept},
      {"docs/guide.md", "formula constants", ConstantTable},
      {"docs/guide.md", "formula functions", FunctionTable},
      {"docs/juvcalc.1", "shortcuts", ManShortcuts},
      {"docs/juvcalc.1", "kept", ManKept},
      {"docs/juvcalc-script.1", "kept", ManKept},
      {"fuzz/formula.dict", "formula names", FormulaWords},
      {"fuzz/script.dict", "script words", ScriptWords},
      {"fuzz/state.dict", "setting names", SettingWords},
  };
  int stale = 0;
  for (const TPart& part : parts) {
    const std::string path = root + "/" + part.File;
    std::string text;
    if (!ReadFile(path, text)) {
      std::cerr << "juv-regenerate: cannot read " << path << '\n';
      return 2;
    }
    const TMarkers markers = MarkersFor(part.File, part.Name);
    const std::size_t begin = text.find(markers.Begin + "\n");
    const std::size_t end = text.find(markers.End + "\n");
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
      std::cerr << "juv-regenerate: " << part.File << " lacks the lines \"" << markers.Begin
                << "\" and \"" << markers.End << "\"\n";
      return 2;
    }
    const std::size_t from = begin + markers.Begin.size() + 1;
    // In Markdown the part stands apart from the markers, or a table would run on into them.
    const bool markdown = std::string_view(part.File).ends_with(".md");
    const std::string wanted = markdown ? "\n" + part.Make() + "\n" : part.Make();
    if (text.compare(from, end - from, wanted) == 0) continue;
    if (!write) {
      std::cerr << "juv-regenerate: " << part.File << ": \"" << part.Name
                << "\" is stale; run make regenerate\n";
      ++stale;
      continue;
    }
    text.replace(from, end - from, wanted);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      std::cerr << "juv-regenerate: cannot write " << path << '\n';
      return 2;
    }
    std::cout << "juv-regenerate: rewrote \"" << part.Name << "\" in " << part.File << '\n';
  }
  return stale == 0 ? 0 : 1;
}

}  // namespace
}  // namespace juv

int main(int argc, char** argv) {
  const std::string_view mode = argc == 3 ? argv[2] : "";
  if (mode != "--check" && mode != "--write") {
    std::cerr << "usage: juv-regenerate ROOT --check|--write\n";
    return 2;
  }
  return juv::Run(argv[1], mode == "--write");
}
