/*
 * Outer half of the relay pair: index 1 on InEntry fires the boundary's OutEntry2, and ValExport
 * pulls through ArgExport the same way.
 */
#include "containers/ozMultiElement.h"

#include "containers/ozEditMulti.h"

namespace juv {

void TOZMultiElement::Attach(TOZEditMulti* boundary) {
  boundary_ = boundary;
  boundary->SetOwner(this);
}

void TOZMultiElement::SetExitCount(std::uint16_t count) {
  // Clears existing links too, so attaching again would lose the wired exits.
  outExits_.assign(count, TPointLink{});
}

void TOZMultiElement::SetImportCount(std::uint16_t count) {
  argImports_.assign(count, TPointLink{});
}

void TOZMultiElement::InEntry(TData& data, std::uint16_t index) {
  if (boundary_ && index < boundary_->outEntries_.size())
    FireValue(boundary_->outEntries_[index], data);
}

void TOZMultiElement::ValExport(TData& data, std::uint16_t index) {
  if (boundary_ && index < boundary_->argExports_.size())
    PullRaw(boundary_->argExports_[index], data);
  else
    data.Kind = KindNull;
}

}  // namespace juv
