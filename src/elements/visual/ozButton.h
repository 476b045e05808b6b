// TOZButton: a push button that fires a fixed value, its Data, on every click (mouse, or the
// keyboard while it has the focus). Every key of the calculator is one; the network tells the
// keys apart by where their OutClick is linked.
//
// The button control is made at once by the constructor, with the text "Push" until SetCaption.
// Each click fires a fresh copy of Data, so a receiver that consumes or changes its value never
// touches Data itself.
#pragma once

#include "shell/Win.h"

namespace juv {

class TOZButton : public TOZWin {
 public:
  explicit TOZButton(TControl* parentControl);

  TData Data;           // fired by OutClick; null unless set
  TPointLink OutClick;  // a copy of Data
  void ListPoints(TPointList& list) const override {
    TOZWin::ListPoints(list);
    list.Point("OutClick", OutClick);
  }

  void SetCaption(const SharedString& caption);
  TButtonControl* ButtonControl() const { return static_cast<TButtonControl*>(Control()); }

 private:
  void Click();
};

}  // namespace juv
