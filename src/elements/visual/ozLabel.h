// TOZLabel: a line of text that any value reaching InText replaces. The calculator's display and
// the small captions of the main form are labels. A label can react to the pointer passing over
// it (font colour, cursor, underline) and reports clicks.
//
// The label control is made at once by the constructor, with the text "Push". Caption, alignment
// and auto-size live in the control and are set through setters. InText reads no data input.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "shell/Win.h"

namespace juv {

class TOZLabel : public TOZWin {
 public:
  explicit TOZLabel(TControl* parentControl);

  TColor HoverColor = 0;            // non-zero: the font colour under the pointer
  TCursorHandle HoverCursor = 0;    // set: the cursor under the pointer
  std::uint8_t HoverUnderline = 0;  // non-zero: underlined under the pointer

  TPointLink OutClick;  // null
  void ListPoints(TPointList& list) const override {
    TOZWin::ListPoints(list);
    list.Point("OutClick", OutClick);
  }

  void SetCaption(const SharedString& caption);
  // 0 left, 1 right, 2 centred; from then on the text wraps at word boundaries.
  void SetTextAlign(std::uint8_t align);
  // Non-zero fits the label to its text, now and on every later change of text or font.
  void SetAutoSize(std::uint8_t autoSize);

  // An integer in decimal, a string as it is, a real through FormatReal; any other kind (null
  // included) shows "Unknow data format".
  void InText(TData& data, std::uint16_t index);

  TLabelControl* LabelControl() const { return static_cast<TLabelControl*>(Control()); }

 private:
  void Click();
  void PointerEnter();
  void PointerLeave();
};

}  // namespace juv
