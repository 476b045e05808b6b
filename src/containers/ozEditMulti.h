// The boundary of a container, seen from inside: the container's entries come out of its
// OutEntry links, its exits go in through InExit, imports are read through ValImport and exports
// are offered through the ArgExport links.
//
// Like its partner TOZMultiElement (the Owner), it relays by one direct call on the caller's own
// record, keeps no state besides counts and links, and owns nothing. Before SetOwner, or called
// with a number beyond the counts, a relay acts as an unlinked slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZMultiElement;

class TOZEditMulti : public TObject {
 public:
  // The container's constructor sets these before it returns; SetOwner hands them to the owner.
  std::uint8_t ExitCount = 0;
  std::uint8_t ImportCount = 0;

  void SetEntryCount(std::uint16_t count);
  void SetExportCount(std::uint16_t count);
  std::uint16_t EntryCount() const { return static_cast<std::uint16_t>(outEntries_.size()); }
  std::uint16_t ExportCount() const { return static_cast<std::uint16_t>(argExports_.size()); }

  // Sets the owner, then its exit count and its import count, in that order.
  void SetOwner(TOZMultiElement* owner);
  TOZMultiElement* Owner() const { return owner_; }

  // OutEntry<k> and ArgExport<k>, k counting from 1; a k outside the counts throws
  // std::out_of_range.
  TPointLink& OutEntry(std::size_t k) { return outEntries_.at(k - 1); }
  TPointLink& ArgExport(std::size_t k) { return argExports_.at(k - 1); }
  void ListPoints(TPointList& list) const override {
    list.Family("OutEntry", outEntries_);
    list.Family("ArgExport", argExports_);
  }

  // InExit<k> and ValImport<k>: a link with index k-1 reaches member k.
  void InExit(TData& data, std::uint16_t index);
  void ValImport(TData& data, std::uint16_t index);

 private:
  friend class TOZMultiElement;
  TOZMultiElement* owner_ = nullptr;
  std::vector<TPointLink> outEntries_;
  std::vector<TPointLink> argExports_;
};

}  // namespace juv
