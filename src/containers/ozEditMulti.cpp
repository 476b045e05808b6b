/*
 * Inner half of the relay pair: exits and imports go straight to the owner's link of the same
 * index, which friendship lets it read.
 */
#include "containers/ozEditMulti.h"

#include "containers/ozMultiElement.h"

namespace juv {

void TOZEditMulti::SetEntryCount(std::uint16_t count) {
  // Assigning replaces every slot, so a later call would drop links already stored.
  outEntries_.assign(count, TPointLink{});
}

void TOZEditMulti::SetExportCount(std::uint16_t count) {
  argExports_.assign(count, TPointLink{});
}

void TOZEditMulti::SetOwner(TOZMultiElement* owner) {
  owner_ = owner;
  owner->SetExitCount(ExitCount);
  owner->SetImportCount(ImportCount);
}

void TOZEditMulti::InExit(TData& data, std::uint16_t index) {
  if (owner_ && index < owner_->outExits_.size()) FireValue(owner_->outExits_[index], data);
}

void TOZEditMulti::ValImport(TData& data, std::uint16_t index) {
  if (owner_ && index < owner_->argImports_.size())
    PullRaw(owner_->argImports_[index], data);
  else
    data.Kind = KindNull;
}

}  // namespace juv
