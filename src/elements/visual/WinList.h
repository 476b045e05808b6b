// TOZWinList: what every list-like windowed element shares: the item operations and the array
// reference built on them, which lends the items to other elements inside a KindArray value.
//
// The array reference is made on the first ValArray read and the same one is handed out for the
// element's whole life. Its operations work on the element's list control, which the subclass
// makes (in its Init) before anything reads the array.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Win.h"

namespace juv {

// The lines of a text: a line ends at a carriage return, and a line feed right after it is
// skipped; a line feed on its own belongs to the line. A last line without a carriage return
// counts when it is not empty.
std::vector<std::string> SplitLines(std::string_view text);

class TOZWinList : public TOZWin {
 public:
  explicit TOZWinList(TControl* parentControl);
  ~TOZWinList() override;

  // Slot 4: replaces all items with the lines of the text.
  virtual void SetItems(const SharedString& text) = 0;
  // Slot 5: appends one item.
  virtual void AddItem(const SharedString& text) = 0;

  // A KindArray value with the element's array reference.
  void ValArray(TData& data, std::uint16_t index);

  TListBoxControl* ListControl() const { return static_cast<TListBoxControl*>(Control()); }

 private:
  class TItems;
  std::unique_ptr<TItems> items_;
};

}  // namespace juv
