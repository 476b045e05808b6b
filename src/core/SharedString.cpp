#include "core/SharedString.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace juv {

SharedString::SharedString(std::string_view text) {
  if (text.empty()) return;
  void* block = std::malloc(sizeof(Rep) + text.size() + 1);
  if (!block) throw std::bad_alloc();
  rep_ = static_cast<Rep*>(block);
  rep_->refs = 1;
  rep_->size = text.size();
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

void SharedString::release() noexcept {
  if (rep_ && --rep_->refs == 0) std::free(rep_);
  rep_ = nullptr;
}

}  // namespace juv
