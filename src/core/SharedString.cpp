/*
 * Keeps string bytes in counted malloc blocks and edits them copy-on-write. Construction fills a
 * block with a count of 1, and assignment passes blocks between handles without touching the
 * bytes. Replace writes only into a block this handle alone holds, making a fresh one first if
 * needed; release frees a block with its last handle.
 */
#include "core/SharedString.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>

namespace juv {

SharedString::SharedString(std::string_view text) {
  if (text.empty()) return;
  void* block = std::malloc(sizeof(Rep) + text.size() + 1);
  if (!block) throw std::bad_alloc();
  rep_ = static_cast<Rep*>(block);
  rep_->refs = 1;
  rep_->size = text.size();
  rep_->capacity = text.size();
  std::memcpy(rep_->bytes(), text.data(), text.size());
  rep_->bytes()[text.size()] = '\0';
}

SharedString& SharedString::operator=(const SharedString& other) noexcept {
  if (rep_ != other.rep_) {
    other.retain();
    release();
    rep_ = other.rep_;
  }
  return *this;
}

SharedString& SharedString::operator=(SharedString&& other) noexcept {
  if (this != &other) {
    release();
    rep_ = other.rep_;
    other.rep_ = nullptr;
  }
  return *this;
}

void SharedString::Replace(std::size_t start, std::size_t length, std::string_view with) {
  const std::size_t size = this->size();
  start = std::min(start, size);
  // Start is cut first, so this subtraction cannot wrap: with size 5, start 9 becomes 5 and length
  // 0, an append.
  length = std::min(length, size - start);
  const std::size_t newSize = size - length + with.size();
  if (newSize == 0) {
    release();
    return;
  }
  // Bytes of `with` that lie in this very buffer would move under the edit: work from a copy.
  const std::less_equal<const char*> atOrBefore;
  // std::less_equal orders unrelated pointers too, which the built-in <= does not promise.
  if (rep_ && !with.empty() && atOrBefore(rep_->bytes(), with.data()) &&
      atOrBefore(with.data(), rep_->bytes() + size)) {
    const std::string copy(with);
    Replace(start, length, copy);
    return;
  }

  if (!rep_ || rep_->refs > 1 || newSize > rep_->capacity) {
    // Doubling leaves room: adding one byte to a full 2-byte block gives max(3, 4) = 4, so a sole
    // owner's next byte fits in place.
    const std::size_t capacity = rep_ ? std::max(newSize, 2 * rep_->capacity) : newSize;
    Rep* fresh = static_cast<Rep*>(std::malloc(sizeof(Rep) + capacity + 1));
    if (!fresh) throw std::bad_alloc();
    fresh->refs = 1;
    fresh->size = size;
    fresh->capacity = capacity;
    if (rep_) std::memcpy(fresh->bytes(), rep_->bytes(), size);
    release();
    rep_ = fresh;
  }
  char* bytes = rep_->bytes();
  // The tail moves before `with` overwrites it; the ranges may overlap, hence memmove.
  std::memmove(bytes + start + with.size(), bytes + start + length, size - start - length);
  if (!with.empty()) std::memcpy(bytes + start, with.data(), with.size());
  rep_->size = newSize;
  bytes[newSize] = '\0';
}

// Clearing rep_ makes a repeated call harmless.
void SharedString::release() noexcept {
  if (rep_ && --rep_->refs == 0) std::free(rep_);
  rep_ = nullptr;
}

}  // namespace juv
