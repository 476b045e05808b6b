// TOZListBox: a list of text items that reports the user's selection and lends its items out as
// an array (TOZWinList). In the calculator a hidden list box holds the weekday names that the
// clock reads by index; hidden, it still holds its items and answers the array.
//
// The control is made by Init, which also loads Strings.
#pragma once

#include <cstdint>

#include "elements/visual/WinList.h"

namespace juv {

class TOZListBox : public TOZWinList {
 public:
  explicit TOZListBox(TControl* parentControl) : TOZWinList(parentControl) {}
  ~TOZListBox() override;

  std::uint8_t SelectMode = 0;  // 1: OutClick sends the selected text; otherwise its index
  SharedString Strings;         // initial items, one per line
  std::uint8_t Sort = 0;        // non-zero: the list keeps its items sorted

  TPointLink OutClick;    // string or integer, see SelectMode
  TPointLink OutKeyDown;  // integer: the virtual-key code of a key pressed in the list
  void ListPoints(TPointList& list) const override {
    TOZWin::ListPoints(list);
    list.Point("OutClick", OutClick);
    list.Point("OutKeyDown", OutKeyDown);
  }

  void Init() override;
  void SetItems(const SharedString& text) override;
  void AddItem(const SharedString& text) override;

 private:
  void SelectionChanged();
  void KeyDown(std::int32_t& key);
};

}  // namespace juv
