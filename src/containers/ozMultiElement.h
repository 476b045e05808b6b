// The element that stands for a container in the enclosing network. Its entries and export
// reads are relayed to the container's boundary (TOZEditMulti); its exits and import links are
// where the boundary relays to.
//
// A relay is one direct call on the very record it was handed: no copy, no check of the value,
// no state. It does not own the boundary or the container behind it. A relay called with a number
// beyond the container's counts, or before Attach, acts as an unlinked slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZEditMulti;

class TOZMultiElement : public TObject {
 public:
  // Joins this element to the boundary of its container; the boundary then sizes the exits and
  // imports here (SetOwner). Call once, right after the container is built and before any
  // OutExit or ArgImport link is stored.
  void Attach(TOZEditMulti* boundary);
  TOZEditMulti* Boundary() const { return boundary_; }

  // Called by the boundary's SetOwner only.
  void SetExitCount(std::uint16_t count);
  void SetImportCount(std::uint16_t count);

  // OutExit<k> and ArgImport<k>, k counting from 1. A k outside the counts is a wiring error and
  // throws std::out_of_range.
  TPointLink& OutExit(std::size_t k) { return outExits_.at(k - 1); }
  TPointLink& ArgImport(std::size_t k) { return argImports_.at(k - 1); }
  std::size_t ExitSlots() const { return outExits_.size(); }
  std::size_t ImportSlots() const { return argImports_.size(); }
  void ListPoints(TPointList& list) const override {
    list.Family("OutExit", outExits_);
    list.Family("ArgImport", argImports_);
  }

  // InEntry<k> and ValExport<k>: a link with index k-1 reaches member k.
  void InEntry(TData& data, std::uint16_t index);
  void ValExport(TData& data, std::uint16_t index);

 private:
  friend class TOZEditMulti;
  TOZEditMulti* boundary_ = nullptr;
  std::vector<TPointLink> outExits_;
  std::vector<TPointLink> argImports_;
};

}  // namespace juv
