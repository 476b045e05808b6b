// The calculator's kept state in one folder: the history (file "history") and M with the angle
// mode (file "state"). See StateFormat.h for what the files say and StateFiles.h for how they are
// written.
//
// Nothing here is fatal. A file that cannot be read (not our format, a folder or a fifo in its
// place, no permission) is renamed aside with a ".bad" suffix and the calculator starts without
// it; a file read only in part (unreadable lines, too long to read whole) is kept aside the same
// way before the part that was read is written back. Each such event is said once, in one line,
// through the warning function. A folder that cannot be written means one warning and no saving
// for the rest of the session.
//
// Two calculators may use one folder at once: every change is one append or one whole-file
// replacement under the folder's lock, so neither loses the other's entries, and the settings
// file holds whichever was written last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/StateFormat.h"

namespace juv {

class TStateStore {
 public:
  static constexpr std::size_t kHistoryLimit = 1000;
  // The longest file read whole; of a longer one only its end is read.
  static constexpr std::size_t kReadLimit = 4u << 20;

  using TWarn = std::function<void(const std::string& line)>;

  TStateStore(std::string folder, TWarn warn);

  struct TLoaded {
    std::vector<TKeptEntry> History;  // oldest first, at most kHistoryLimit
    TKeptSettings Settings;
  };
  // Reads both files, sets aside what cannot be read, and compacts the history file to the
  // entries it returns.
  TLoaded Load();

  // Each of these is on disk when it returns (unless saving is off). Append gives the entry its
  // id, which Remove takes back.
  void Append(TKeptEntry& entry);
  void Remove(const std::string& id);
  void Clear();
  void Save(const TKeptSettings& settings);

  const std::string& Folder() const { return folder_; }
  bool Saving() const { return saving_; }

 private:
  std::string Path(const char* name) const;
  bool Ready();
  void Write(bool ok, const std::string& why);
  void AppendLine(const std::string& line);
  std::vector<TKeptEntry> LoadHistory();
  TKeptSettings LoadSettings();
  bool SetAside(const std::string& path, const std::string& because);

  std::string folder_;
  TWarn warn_;
  bool folderMade_ = false;
  bool saving_ = true;
  std::uint32_t nextId_ = 0;
  std::string idPrefix_;
};

// The default folder: $XDG_STATE_HOME/juvcalc, else $HOME/.local/state/juvcalc; on Windows
// %LOCALAPPDATA%\JuvCalc. Empty when none of these is set. UTF-8, as every path here.
std::string DefaultStateFolder();

}  // namespace juv
