// The calculator's kept state in one folder: the history (file "history") and M with the angle
// mode (file "state"). See StateFormat.h for what the files say and StateFiles.h for how they are
// written.
//
// Nothing here is fatal. A file that cannot be read (not our format, a folder or a fifo in its
// place, no permission) is renamed aside with a ".bad" suffix and the calculator starts without
// it; a file with unreadable lines is kept aside the same way before the lines that were read
// are written back. Each such event is said once, in one line,
// through the warning function. A folder that cannot be written means one warning and no saving
// for the rest of the session.
//
// Two calculators may use one folder at once: every change is one append or one whole-file
// replacement under the folder's lock, so neither loses the other's entries; a calculator
// writes only the settings it changed, over the others as the file holds them then, so neither
// undoes the other's settings either.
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
  // The most of a file that is read. Of a longer history only its end is read, and the entries
  // that lie wholly in it are those kept: a thousand formulas of 32 kB each, far more than
  // anyone types, still fit.
  static constexpr std::size_t kReadLimit = 32u << 20;

  using TWarn = std::function<void(const std::string& line)>;

  TStateStore(std::string folder, TWarn warn);

  struct TLoaded {
    std::vector<TKeptEntry> History;  // oldest first, at most kHistoryLimit
    TKeptSettings Settings;
  };
  // Reads both files, sets aside what cannot be read, and compacts the history file to the
  // entries it returns.
  // Removes the temporary files a killed run left.
  TLoaded Load();

  // Each of these is on disk when it returns (unless saving is off). Append gives the entry its
  // id, which Remove takes back.
  void Append(TKeptEntry& entry);
  void Remove(const std::string& id);
  void Clear();
  // Reads the settings as the folder holds them now, applies `change` to them, and writes them
  // back, all under the lock: what `change` leaves alone stays as another calculator wrote it.
  using TSettingsChange = std::function<void(TKeptSettings&)>;
  void Save(const TSettingsChange& change);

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
