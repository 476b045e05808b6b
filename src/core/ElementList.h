// The elements of one network, owned in the order they were created, each under the name the
// wiring gave it. Containers and the entry routine keep their elements here, so that the names a
// network's wiring uses are written once, where each element is created, and whatever lists the
// network (its links, its elements) finds them here.
//
// A name is a string literal: the list keeps the pointer, not a copy.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Object.h"

namespace juv {

class TElementList {
 public:
  TElementList() = default;
  TElementList(const TElementList&) = delete;
  TElementList& operator=(const TElementList&) = delete;
  ~TElementList() { Release(); }

  template <class T, class... Args>
  T* Create(const char* name, Args&&... args) {
    return Adopt(name, std::make_unique<T>(std::forward<Args>(args)...));
  }

  // An element made elsewhere, which the list now owns; it takes the next place in the order.
  template <class T>
  T* Adopt(const char* name, std::unique_ptr<T> element) {
    T* raw = element.get();
    entries_.push_back({name, std::move(element)});
    return raw;
  }

  std::size_t Count() const { return entries_.size(); }

  // Calls visit(name, element) for every element still held, in the creation order.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const TEntry& entry : entries_) visit(std::string_view(entry.Name), *entry.Element);
  }

  // The element of that name; null when there is none.
  TObject* Find(std::string_view name) const {
    for (const TEntry& entry : entries_) {
      if (entry.Name == name) return entry.Element.get();
    }
    return nullptr;
  }

  // The name of the element at `object`; empty when the list holds no such element.
  std::string_view NameOf(const void* object) const {
    for (const TEntry& entry : entries_) {
      if (entry.Element.get() == object) return entry.Name;
    }
    return {};
  }

  // Destroys the elements in the creation order.
  void Release() {
    for (TEntry& entry : entries_) entry.Element.reset();
    entries_.clear();
  }

 private:
  struct TEntry {
    const char* Name;
    std::unique_ptr<TObject> Element;
  };
  std::vector<TEntry> entries_;
};

}  // namespace juv
