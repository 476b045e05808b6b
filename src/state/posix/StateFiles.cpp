/*
 * Does the file work behind the kept state with POSIX calls: capped reads, appends, whole-file
 * replacement, renaming aside and a lock between processes. Failures come back as a status or as
 * false, with the system's message in `why`. The functions that write take no lock themselves; the
 * caller holds a TFolderLock across the steps that belong together. Replace and RemoveTemporaries
 * share one naming pattern for temporary files and must change together.
 */
#include "state/StateFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace juv::state_files {
namespace {

std::string Reason(int error) {
  return std::strerror(error);
}

// write() may take fewer bytes than it was given, so the loop goes on from where it stopped. After
// false, part of the data may already be in the file.
bool WriteAll(int fd, const char* data, std::size_t size, std::string& why) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      why = Reason(errno);
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The process id keeps two calculators from sharing a temporary: for process 4711, "state" gives
// "state.new-4711".
std::string TemporaryName(const std::string& path) {
  return path + ".new-" + std::to_string(ProcessId());
}

// `out` ends up holding just the bytes that arrived: the last resize cuts off what a file that has
// shrunk meanwhile no longer supplies.
bool ReadAt(int fd, std::string& out, std::size_t size, off_t offset) {
  out.resize(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got =
        ::pread(fd, out.data() + done, size - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  out.resize(done);
  return true;
}

}  // namespace

TRead ReadCapped(const std::string& path, std::size_t maxBytes) {
  TRead result;
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    // Only ENOENT leaves the result as constructed, which the caller sees as a missing file; any
    // other failure makes it set the file aside.
    if (errno != ENOENT) {
      result.Status = TRead::Unreadable;
      result.Why = Reason(errno);
    }
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.Status = TRead::Unreadable;
    result.Why = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    return result;
  }
  // O_NONBLOCK: should the file have become a fifo since, opening it must not wait.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.Status = TRead::Unreadable;
    result.Why = Reason(errno);
    return result;
  }
  // Checked again on the descriptor, because the name may lead to another file since stat(). This
  // also refreshes the size used below.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.Status = TRead::Unreadable;
    result.Why = "it is not a regular file";
    return result;
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size <= maxBytes) {
    ReadAt(fd, result.Text, size, 0);
  } else {
    // The tail does not hold the first line, so that is read separately for the caller to check
    // the format. With a cap of 1000, a file of 1200 bytes gives Text from offset 200 on.
    std::string head;
    ReadAt(fd, head, 256, 0);
    result.Head = head.substr(0, head.find('\n'));
    ReadAt(fd, result.Text, maxBytes, static_cast<off_t>(size - maxBytes));
    result.Truncated = true;
  }
  ::close(fd);
  result.Status = TRead::Read;
  return result;
}

bool Append(const std::string& path, const std::string& header, const std::string& text,
            std::string& why) {
  // O_APPEND puts each write at the file's current end; O_RDWR is there because the last byte is
  // read back below.
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    why = Reason(errno);
    return false;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    why = "it is not a regular file";
    return false;
  }
  std::string line;
  if (info.st_size == 0) {
    line = header;
  } else {
    // A last byte other than a line feed means an earlier write was cut off. Ending that line
    // first spoils only it, and not the new record as well.
    std::string last;
    ReadAt(fd, last, 1, info.st_size - 1);
    if (last != "\n") line = "\n";
  }
  line += text;
  const bool ok = WriteAll(fd, line.data(), line.size(), why);
  ::close(fd);
  return ok;
}

// The order matters: the text is written and synced under the temporary name, then renamed over
// `path`. A reader therefore finds the old file or the whole new one, and a failure before the
// rename leaves the old one as it was.
bool Replace(const std::string& path, const std::string& text, std::string& why) {
  const std::string temporary = TemporaryName(path);
  ::unlink(temporary.c_str());  // a link goes itself; its target is never touched
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = Reason(errno);
    return false;
  }
  bool ok = WriteAll(fd, text.data(), text.size(), why);
  if (ok && ::fsync(fd) != 0) {
    why = Reason(errno);
    ok = false;
  }
  ::close(fd);
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    why = Reason(errno);
    ok = false;
  }
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

// Takes away temporaries of any process, so it must run under the folder lock, or it could delete
// one that another calculator is about to rename. Without a slash, npos + 1 wraps to 0 and the
// whole path is the file name.
void RemoveTemporaries(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string prefix = path.substr(slash + 1) + ".new-";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() > prefix.size() && name.starts_with(prefix) &&
        name.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos)
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

bool MoveAside(const std::string& path, std::string& aside, std::string& why) {
  for (int n = 0; n < 1000; ++n) {
    aside = n == 0 ? path + ".bad" : path + "." + std::to_string(n) + ".bad";
    struct stat info;
    // rename() would replace an existing file, so a taken name is passed over first: ".bad", then
    // ".1.bad" up to ".999.bad". lstat also sees a link whose target is gone.
    if (::lstat(aside.c_str(), &info) == 0) continue;
    if (::rename(path.c_str(), aside.c_str()) == 0) return true;
    why = Reason(errno);
    return false;
  }
  why = "too many files set aside already";
  return false;
}

bool MakeFolder(const std::string& path, std::string& why) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) {
    why = error.message();
    return false;
  }
  return true;
}

// The lock sits on a file of its own, since Replace puts a new file under the names it writes. It
// waits until the holder lets go; a second lock on the folder while the first lives, even in this
// process, would wait for ever.
TFolderLock::TFolderLock(const std::string& folder) {
  const int fd = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  handle_ = fd;
}

TFolderLock::~TFolderLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));  // closing releases the lock
}

std::string DefaultFolder() {
  // $XDG_STATE_HOME, which counts only as an absolute path, else its default under $HOME.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/juvcalc";
  // An empty HOME counts as unset; otherwise the folder would land at the root of the file system.
  const char* home = std::getenv("HOME");
  return home && home[0] ? std::string(home) + "/.local/state/juvcalc" : "";
}

std::uint32_t ProcessId() {
  return static_cast<std::uint32_t>(::getpid());
}

}  // namespace juv::state_files
