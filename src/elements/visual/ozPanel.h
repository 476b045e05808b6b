// TOZPanel: a rectangle with optional bevels and a frame that shows one line of text, centred
// vertically, and can hold other controls. A ChildPanel container builds its visual elements on
// the panel's control, and the register and clock panels show values through InText.
//
// The control is made by Init (not by the constructor), so Control() is null until then. The
// panel draws nothing itself; the toolkit's bevelled panel does (see PanelPaint.h).
//
//   auto* panel = new TOZPanel(formControl);
//   panel->Left = 20; ...; panel->Init();          // creates the control on formControl
//   new TOZButton(panel->Control());               // a key on the panel
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "shell/Win.h"

namespace juv {

class TOZPanel : public TOZWin {
 public:
  explicit TOZPanel(TControl* parentControl) : TOZWin(parentControl) {}

  SharedString Caption;           // initial text
  std::uint8_t BevelInner = 0;    // 0 none, 1 lowered, other values raised
  std::uint8_t BevelOuter = 0;    // as BevelInner
  std::uint32_t BevelWidth = 0;   // the low 16 bits are used
  std::uint8_t BorderStyle = 0;   // 0 none, 1 border with a client edge
  std::uint32_t BorderWidth = 0;  // the low 16 bits are used
  std::uint8_t TextAlign = 0;     // 0 left, 1 right, 2 centred

  TPointLink OutClick;  // null
  void ListPoints(TPointList& list) const override {
    TOZWin::ListPoints(list);
    list.Point("OutClick", OutClick);
  }

  void Init() override;
  std::intptr_t HandleMessage(TMessage& message) override;

  // The panel's text becomes the value as text (a null value empties it), written straight into
  // the window; the panel repaints.
  void InText(TData& data, std::uint16_t index);

  TPanelControl* PanelControl() const { return static_cast<TPanelControl*>(Control()); }

 private:
  void Click();
};

}  // namespace juv
