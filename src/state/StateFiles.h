// The few file operations the kept state needs, each safe against a second calculator working
// on the same folder and against the program being killed at any moment: a whole file is
// replaced by writing a new one beside it and renaming it over the old; a line is appended with
// one write; both happen under a lock on the folder, which every calculator takes for every
// change and for the read at start-up. Paths are UTF-8. One implementation a system
// (posix/, win32/).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace juv::state_files {

struct TRead {
  enum TStatus { Missing, Read, Unreadable } Status = Missing;
  std::string Text;        // the whole file, or its last bytes when it is too long
  std::string Head;        // its first line (at most 256 bytes) when Text is only the tail
  bool Truncated = false;  // Text is only the tail
  std::string Why;         // for Unreadable: what stood in the way
};

// Reads a regular file of at most `maxBytes` whole; of a longer one, its first line and its last
// `maxBytes`. Anything else where the file should be (a folder, a fifo, a device) is
// Unreadable, and is never opened, so a fifo cannot block the start-up.
TRead ReadCapped(const std::string& path, std::size_t maxBytes);

// Appends `text` in one write: into an empty or new file after `header`, into one that ends
// inside a line after a line feed of its own. Anything but a regular file is refused.
bool Append(const std::string& path, const std::string& header, const std::string& text,
            std::string& why);

// Writes `text` to a new file beside `path` (PATH.new-PID), flushes it to the disk, and renames it
// over `path`. Called under the folder's lock, so nothing else is writing PATH.new-PID: whatever
// is there (left by a killed run whose process id came back, or planted) is removed, and the new
// file is created afresh, never opened through a link.
bool Replace(const std::string& path, const std::string& text, std::string& why);

// Removes every PATH.new-DIGITS file beside `path`: under the folder's lock none is being written,
// so each was left by a run killed before it could rename it.
void RemoveTemporaries(const std::string& path);

// Renames `path` to the first free name of PATH.bad, PATH.1.bad, PATH.2.bad, ...; never over an
// existing file. Sets `aside` to the new name.
bool MoveAside(const std::string& path, std::string& aside, std::string& why);

bool MakeFolder(const std::string& path, std::string& why);

// An exclusive lock on the folder's lock file, held until the object goes. A folder where the
// lock file cannot be made is not locked (the caller's own writes fail there anyway).
class TFolderLock {
 public:
  explicit TFolderLock(const std::string& folder);
  ~TFolderLock();
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;
  bool Held() const { return handle_ != -1; }

 private:
  std::intptr_t handle_ = -1;
};

std::uint32_t ProcessId();

// The system's folder for a program's kept state, with JUV Calc's folder in it; empty when the
// environment names none.
std::string DefaultFolder();

}  // namespace juv::state_files
