/*
 * Does the same file work as the POSIX version with Win32 calls: capped reads, appends,
 * replacement through a temporary, renaming aside and a folder lock. Paths arrive as UTF-8 and are
 * widened for each call, so names do not depend on the ANSI code page. Error codes are turned into
 * text before the next system call can overwrite them. As there, the writing functions rely on the
 * caller to hold a TFolderLock.
 */
#include "state/StateFiles.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace juv::state_files {
namespace {

// The first call measures, the second converts. With an explicit length no terminating zero is
// counted or written, so `size` is exactly the string's length. An empty text returns early
// because the API rejects a length of 0.
std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

std::string Reason(DWORD error) {
  return std::system_category().message(static_cast<int>(error));
}

bool WriteAll(HANDLE file, const std::string& text, std::string& why) {
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD written = 0;
    // WriteFile counts in a 32-bit DWORD, so one call is given at most 1 GiB and the loop does the
    // rest.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 30));
    if (!WriteFile(file, text.data() + done, chunk, &written, nullptr)) {
      why = Reason(GetLastError());
      return false;
    }
    done += written;
  }
  return true;
}

void ReadAt(HANDLE file, std::string& out, std::size_t size, std::uint64_t offset) {
  out.resize(size);
  std::size_t done = 0;
  while (done < size) {
    // The position travels with each read, split into two 32-bit halves: offset 0x100000005 gives
    // Offset 5 and OffsetHigh 1. Reading at or past the end makes ReadFile fail or return 0 bytes,
    // and both end the loop.
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>((offset + done) & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
    DWORD got = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
    if (!ReadFile(file, out.data() + done, chunk, &got, &at) || got == 0) break;
    done += got;
  }
  out.resize(done);
}

}  // namespace

TRead ReadCapped(const std::string& path, std::size_t maxBytes) {
  TRead result;
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    // A missing folder counts as a missing file too, which is the normal state before the first
    // save.
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
      result.Status = TRead::Unreadable;
      result.Why = Reason(error);
    }
    return result;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    result.Status = TRead::Unreadable;
    result.Why = "it is a folder";
    return result;
  }
  // Sharing everything, deletion included, lets another calculator append to the file or rename it
  // while this handle is open.
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    result.Status = TRead::Unreadable;
    result.Why = Reason(GetLastError());
    return result;
  }
  LARGE_INTEGER size;
  // Names of devices and pipes can be opened as well, but have no size or end to read up to.
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    result.Status = TRead::Unreadable;
    result.Why = "it is not a regular file";
    return result;
  }
  const auto bytes = static_cast<std::uint64_t>(size.QuadPart);
  if (bytes <= maxBytes) {
    ReadAt(file, result.Text, static_cast<std::size_t>(bytes), 0);
  } else {
    // The tail starts somewhere inside the file, so the first line is fetched separately. If the
    // first 256 bytes hold no line feed, all of them become Head, which then matches no header.
    std::string head;
    ReadAt(file, head, 256, 0);
    result.Head = head.substr(0, head.find('\n'));
    ReadAt(file, result.Text, maxBytes, bytes - maxBytes);
    result.Truncated = true;
  }
  CloseHandle(file);
  result.Status = TRead::Read;
  return result;
}

bool Append(const std::string& path, const std::string& header, const std::string& text,
            std::string& why) {
  // FILE_APPEND_DATA alone: every write lands at the end, even with another writer.
  HANDLE file = CreateFileW(Wide(path).c_str(), FILE_APPEND_DATA | GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    why = Reason(GetLastError());
    return false;
  }
  LARGE_INTEGER size;
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    why = "it is not a regular file";
    return false;
  }
  std::string line;
  // OPEN_ALWAYS may just have created the file, so an empty one gets the header before its first
  // record.
  if (size.QuadPart == 0) {
    line = header;
  } else {
    // When the last byte is no line feed, the file ends in a torn line. The added line feed closes
    // it, so that the new record stands on a line of its own.
    std::string last;
    ReadAt(file, last, 1, static_cast<std::uint64_t>(size.QuadPart - 1));
    if (last != "\n") line = "\n";
  }
  line += text;
  const bool ok = WriteAll(file, line, why);
  CloseHandle(file);
  return ok;
}

// Writes and flushes the temporary before moving it over `path`, so the name does not come to
// stand for text still waiting to be written. On any failure the temporary is deleted and false
// returned.
bool Replace(const std::string& path, const std::string& text, std::string& why) {
  const std::string temporary = path + ".new-" + std::to_string(ProcessId());
  DeleteFileW(Wide(temporary).c_str());  // a link goes itself; its target is never touched
  // CREATE_NEW fails on any name that exists, a link included, so nothing is written through one.
  HANDLE file = CreateFileW(Wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    why = Reason(GetLastError());
    return false;
  }
  bool ok = WriteAll(file, text, why);
  if (ok && !FlushFileBuffers(file)) {
    why = Reason(GetLastError());
    ok = false;
  }
  // Must come before the move and the deletion: the file was opened without sharing, so both would
  // fail while this handle is open.
  CloseHandle(file);
  if (ok && !MoveFileExW(Wide(temporary).c_str(), Wide(path).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    why = Reason(GetLastError());
    ok = false;
  }
  if (!ok) DeleteFileW(Wide(temporary).c_str());
  return ok;
}

void RemoveTemporaries(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string prefix = path.substr(slash + 1) + ".new-";
  WIN32_FIND_DATAW found;
  // The pattern only narrows the search, as wildcards can also match a file's short name. The test
  // below decides: "state.new-4711" goes, "state.new-" and "state.new-47x" stay.
  HANDLE search = FindFirstFileW(Wide(path + ".new-*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, found.cFileName, -1, nullptr, 0, nullptr, nullptr);
    // The size includes the terminating zero, so 1 is an empty name and 0 a failed conversion.
    // `continue` in a do-while still evaluates the condition, so the search moves on.
    if (size <= 1) continue;
    std::string name(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, found.cFileName, -1, name.data(), size, nullptr, nullptr);
    if (name.size() > prefix.size() && name.starts_with(prefix) &&
        name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
      DeleteFileW(Wide(folder + name).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

bool MoveAside(const std::string& path, std::string& aside, std::string& why) {
  for (int n = 0; n < 1000; ++n) {
    aside = n == 0 ? path + ".bad" : path + "." + std::to_string(n) + ".bad";
    // Without MOVEFILE_REPLACE_EXISTING the move fails rather than replace a file.
    if (MoveFileExW(Wide(path).c_str(), Wide(aside).c_str(), 0)) return true;
    const DWORD error = GetLastError();
    // Only a taken name leads to the next number; any other error would meet every further name
    // too, so it is reported at once.
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) continue;
    why = Reason(error);
    return false;
  }
  why = "too many files set aside already";
  return false;
}

bool MakeFolder(const std::string& path, std::string& why) {
  std::error_code error;
  // The path is built from wide text because a narrow string would be read in the ANSI code page.
  // A folder that exists already sets no error and counts as success.
  std::filesystem::create_directories(std::filesystem::path(Wide(path)), error);
  if (error) {
    why = error.message();
    return false;
  }
  return true;
}

// If the lock file cannot be opened, handle_ keeps its initial value, and the destructor has
// nothing to close.
TFolderLock::TFolderLock(const std::string& folder) {
  HANDLE file = CreateFileW(Wide(folder + "\\lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  OVERLAPPED whole = {};
  // Without LOCKFILE_FAIL_IMMEDIATELY the call waits for the holder. The range may reach past the
  // end of the file, so the lock file can stay empty. A second lock through another handle would
  // wait as well, even in this process.
  LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole);
  handle_ = reinterpret_cast<std::intptr_t>(file);
}

TFolderLock::~TFolderLock() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));  // closing unlocks
}

std::string DefaultFolder() {
  // Read wide, so that a user name outside the ANSI code page survives.
  wchar_t buffer[MAX_PATH + 1];
  const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", buffer, MAX_PATH + 1);
  // 0 means unset or empty. When the buffer is too small, the call returns the size it needs,
  // which is above MAX_PATH, and the buffer must not be used.
  if (length == 0 || length > MAX_PATH) return "";
  const int size = WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), nullptr, 0,
                                       nullptr, nullptr);
  std::string folder(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), folder.data(), size, nullptr,
                      nullptr);
  return folder + "\\JuvCalc";
}

std::uint32_t ProcessId() {
  return GetCurrentProcessId();
}

}  // namespace juv::state_files
