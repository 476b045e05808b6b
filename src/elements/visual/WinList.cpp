/*
 * Splits item text into lines and lends a list control's items to other elements as an array. The
 * array reads, writes and counts straight on the owner's control at each call, so it holds no copy
 * that could go stale. Appending takes another path, through the owner's virtual AddItem, so a
 * subclass decides how an item is added.
 */
#include "elements/visual/WinList.h"

namespace juv {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      line += text[i];
      continue;
    }
    lines.push_back(std::move(line));
    // The moved-from string has an unspecified value, so it is emptied before the next line is
    // gathered.
    line.clear();
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

class TOZWinList::TItems final : public TArrayRef {
 public:
  explicit TItems(TOZWinList& owner) : owner_(owner) {}

  void SetItem(const TData& index, const TData& item) override {
    const std::int32_t position = AsIndex(index);
    // A position equal to the item count is already out of range: the write is dropped and does
    // not append.
    if (Valid(position)) owner_.ListControl()->SetItem(position, AsText(item));
  }

  bool GetItem(const TData& index, TData& result) override {
    const std::int32_t position = AsIndex(index);
    if (!Valid(position)) return false;
    MakeString(result, owner_.ListControl()->Item(position));
    return true;
  }

  std::int32_t ItemCount() override { return owner_.ListControl()->ItemCount(); }

  void AddItem(const TData& item) override { owner_.AddItem(AsText(item)); }

 private:
  bool Valid(std::int32_t position) {
    return position >= 0 && position < owner_.ListControl()->ItemCount();
  }

  TOZWinList& owner_;
};

TOZWinList::TOZWinList(TControl* parentControl) : TOZWin(parentControl) {}

TOZWinList::~TOZWinList() = default;

void TOZWinList::ValArray(TData& data, std::uint16_t index) {
  (void)index;
  if (!items_) items_ = std::make_unique<TItems>(*this);
  MakeArray(data, items_.get());
}

}  // namespace juv
