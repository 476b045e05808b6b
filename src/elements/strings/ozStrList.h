// A list of strings loaded once from a text, lent to other elements as an array value.
//
// The list splits its text into lines and hands out one TArrayRef, bound to itself, through
// ValArray; any holder of that value may read, replace or append lines. It does not watch or
// notify anyone when the list changes.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZStrList : public TObject {
 public:
  // Replaces the whole list by the lines of `text`: a line ends at each carriage return, a line
  // feed right after it belongs to the same break, and text after the last break is the last
  // line (so a text ending in a break has no empty last line).
  void SetStrings(std::string_view text);

  void ValArray(TData& data, std::uint16_t index);

 private:
  // The access record lent out in every KindArray value; one for the list's whole life.
  class TAccess final : public TArrayRef {
   public:
    explicit TAccess(std::vector<SharedString>& lines) : lines_(lines) {}
    void SetItem(const TData& index, const TData& item) override;
    bool GetItem(const TData& index, TData& result) override;
    std::int32_t ItemCount() override;
    void AddItem(const TData& item) override;

   private:
    // The valid list position of `index`, or -1.
    std::int64_t Position(const TData& index) const;
    std::vector<SharedString>& lines_;
  };

  std::vector<SharedString> Lines;
  TAccess Access{Lines};
};

}  // namespace juv
