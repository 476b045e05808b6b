// libFuzzer target: arbitrary bytes as a kept-state file, read as the history and as the settings
// file, whole and as the tail of a longer file. Beyond what the sanitizers catch: the reader never
// returns more than its limit, and whatever it returns is written back and read again unchanged
// (so compacting a file never alters an entry).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "state/StateFormat.h"

namespace {

using namespace juv;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (bool fromMiddle : {false, true}) {
    const THistoryText history = ParseHistory(text, 5, fromMiddle);
    Check(history.Entries.size() <= 5);
    Check(history.BadLines <= history.Lines);
    std::string written(kHistoryHeader);
    written += '\n';
    for (const TKeptEntry& entry : history.Entries) written += HistoryEntryLine(entry);
    const THistoryText again = ParseHistory(written, 5);
    Check(again.Header && again.BadLines == 0 && !again.TornLastLine);
    Check(again.Entries == history.Entries);
  }
  const TSettingsText settings = ParseSettings(text);
  const TSettingsText again = ParseSettings(SettingsText(settings.Settings));
  Check(again.Header && again.BadLines == 0 && again.Settings == settings.Settings);
  return 0;
}
