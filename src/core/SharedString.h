// An immutable byte string shared by reference count.
//
// Values travel along every link by copy, so copying a string must never allocate: a copy bumps a
// plain (non-atomic, the network is single-threaded) counter. The bytes of a buffer that two
// handles share never change. Replace edits a buffer in place only when its handle is the only
// one, so no other holder can tell; that keeps a text typed one character at a time linear in
// its length. The empty string holds no buffer at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace juv {

class SharedString {
 public:
  SharedString() noexcept = default;
  SharedString(std::string_view text);
  SharedString(const char* text) : SharedString(std::string_view(text)) {}
  SharedString(const std::string& text) : SharedString(std::string_view(text)) {}

  SharedString(const SharedString& other) noexcept : rep_(other.rep_) { retain(); }
  SharedString(SharedString&& other) noexcept : rep_(other.rep_) { other.rep_ = nullptr; }
  SharedString& operator=(const SharedString& other) noexcept;
  SharedString& operator=(SharedString&& other) noexcept;
  ~SharedString() { release(); }

  std::string_view view() const noexcept {
    return rep_ ? std::string_view(rep_->bytes(), rep_->size) : std::string_view();
  }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }
  // Always zero-terminated, also when empty.
  const char* c_str() const noexcept { return rep_ ? rep_->bytes() : ""; }
  std::size_t size() const noexcept { return rep_ ? rep_->size : 0; }
  bool empty() const noexcept { return size() == 0; }
  // Replaces `length` bytes from `start` (both cut to the string) by `with`. In place when this
  // handle is the buffer's only owner and the buffer has room; otherwise into a new buffer with
  // room to grow, so that a run of edits costs time linear in the text, not quadratic.
  void Replace(std::size_t start, std::size_t length, std::string_view with);
  // True when both handles share one buffer (or both are empty); lets tests see that a copy
  // was made without touching the bytes.
  bool sharesBufferWith(const SharedString& other) const noexcept { return rep_ == other.rep_; }

  friend bool operator==(const SharedString& a, std::string_view b) noexcept {
    return a.view() == b;
  }
  friend std::ostream& operator<<(std::ostream& out, const SharedString& s) {
    return out << s.view();
  }

 private:
  // The bytes (size + 1 of them, the last a terminating zero) follow the header in one block.
  struct Rep {
    std::size_t refs;
    std::size_t size;
    std::size_t capacity;  // bytes the block holds before the terminating zero
    char* bytes() noexcept { return reinterpret_cast<char*>(this + 1); }
  };
  void retain() const noexcept {
    if (rep_) ++rep_->refs;
  }
  void release() noexcept;

  Rep* rep_ = nullptr;
};

}  // namespace juv
