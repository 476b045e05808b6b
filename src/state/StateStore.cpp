#include "state/StateStore.h"

#include <chrono>
#include <utility>

#include "state/StateFiles.h"

namespace juv {
namespace files = state_files;

namespace {

// Short enough that an id stays within a string's own buffer: a full history is read at every
// start, and each allocation counts there.
std::string Base36(std::uint64_t n) {
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[n % 36]);
    n /= 36;
  } while (n != 0);
  return digits;
}

}  // namespace

std::string DefaultStateFolder() {
  return files::DefaultFolder();
}

TStateStore::TStateStore(std::string folder, TWarn warn)
    : folder_(std::move(folder)), warn_(std::move(warn)) {
  // Ids need only be unique among the calculators that ever write this folder: the start time
  // and the process make the prefix, a counter the rest.
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  idPrefix_ = Base36(static_cast<std::uint64_t>(now)) + "-" + Base36(files::ProcessId()) + "-";
}

std::string TStateStore::Path(const char* name) const {
#ifdef _WIN32
  return folder_ + "\\" + name;
#else
  return folder_ + "/" + name;
#endif
}

// The folder is made on first use, so a calculator that never computes anything leaves no trace.
bool TStateStore::Ready() {
  if (!saving_) return false;
  if (folderMade_) return true;
  std::string why;
  if (!files::MakeFolder(folder_, why)) {
    Write(false, why);
    return false;
  }
  folderMade_ = true;
  return true;
}

void TStateStore::Write(bool ok, const std::string& why) {
  if (ok || !saving_) return;
  saving_ = false;
  warn_("cannot save the history and memory in " + folder_ + " (" + why +
        "); they will not be kept this time");
}

bool TStateStore::SetAside(const std::string& path, const std::string& because) {
  std::string aside, why;
  if (files::MoveAside(path, aside, why)) {
    warn_(path + " " + because + "; kept as " + aside);
    return true;
  }
  warn_(path + " " + because + ", and could not be set aside (" + why + ")");
  return false;
}

TStateStore::TLoaded TStateStore::Load() {
  TLoaded loaded;
  const files::TFolderLock lock(folder_);
  if (lock.Held()) {
    files::RemoveTemporaries(Path("history"));
    files::RemoveTemporaries(Path("state"));
  }
  loaded.History = LoadHistory();
  loaded.Settings = LoadSettings();
  return loaded;
}

std::vector<TKeptEntry> TStateStore::LoadHistory() {
  const std::string path = Path("history");
  const files::TRead read = files::ReadCapped(path, kReadLimit);
  if (read.Status == files::TRead::Missing) return {};
  if (read.Status == files::TRead::Unreadable) {
    // What cannot even be opened cannot be written either: set it aside, or save nothing.
    if (!SetAside(path, "cannot be read (" + read.Why + ")")) saving_ = false;
    return {};
  }
  if (read.Truncated && read.Head != kHistoryHeader) {
    SetAside(path, "is not a history file");
    return {};
  }
  THistoryText text = ParseHistory(read.Text, kHistoryLimit, read.Truncated);
  if (!text.Header) {
    SetAside(path, "is not a history file");
    return {};
  }
  // Only what could not be read is a reason to keep the file aside; what lies before the end
  // of a long file is older than every entry kept, and goes as the entries past the thousandth
  // do.
  const bool partial = text.BadLines > 0 || text.TornLastLine;
  if (partial) {
    const std::string because = text.BadLines > 0
                                    ? "has " + std::to_string(text.BadLines) + " unreadable lines"
                                    : "ends inside a line";
    if (!SetAside(path, because)) {
      saving_ = false;  // never write over what could not be read
      return std::move(text.Entries);
    }
  }
  // Compact: the entries that stand, and nothing else, when anything else is there.
  if (partial || read.Truncated || text.Lines != text.Entries.size()) {
    std::string content(kHistoryHeader);
    content += '\n';
    for (const TKeptEntry& entry : text.Entries) content += HistoryEntryLine(entry);
    std::string why;
    Write(files::Replace(path, content, why), why);
  }
  return std::move(text.Entries);
}

TKeptSettings TStateStore::LoadSettings() {
  const std::string path = Path("state");
  const files::TRead read = files::ReadCapped(path, kReadLimit);
  if (read.Status == files::TRead::Missing) return {};
  if (read.Status == files::TRead::Unreadable) {
    if (!SetAside(path, "cannot be read (" + read.Why + ")")) saving_ = false;
    return {};
  }
  const TSettingsText text = ParseSettings(read.Text);
  if (read.Truncated || !text.Header) {
    SetAside(path, "is not a state file");
    return {};
  }
  if (text.BadLines > 0)
    SetAside(path, "has " + std::to_string(text.BadLines) + " unreadable lines");
  return text.Settings;
}

void TStateStore::Append(TKeptEntry& entry) {
  entry.Id = idPrefix_ + Base36(++nextId_);
  AppendLine(HistoryEntryLine(entry));
}

void TStateStore::Remove(const std::string& id) {
  if (!id.empty()) AppendLine(HistoryDeleteLine(id));
}

void TStateStore::Clear() {
  AppendLine(HistoryClearLine());
}

// Whatever the file's state, a line lands in a file that reads as ours: a new or emptied file
// (set aside, or made by another calculator a moment ago) gets the header first.
void TStateStore::AppendLine(const std::string& line) {
  if (!Ready()) return;
  const files::TFolderLock lock(folder_);
  std::string why;
  Write(files::Append(Path("history"), std::string(kHistoryHeader) + '\n', line, why), why);
}

void TStateStore::Save(const TSettingsChange& change) {
  if (!Ready()) return;
  const files::TFolderLock lock(folder_);
  TKeptSettings settings = LoadSettings();
  if (!saving_) return;  // what is there could not be read, nor set aside
  change(settings);
  std::string why;
  Write(files::Replace(Path("state"), SettingsText(settings), why), why);
}

}  // namespace juv
