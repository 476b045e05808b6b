// TOZEdit: a single-line text field. The network sets its text through InText, which reports the
// change on OutChange, or InTextQuiet, which does not; the user's typing is reported too. Enter
// hands the typed text to OutEnter and empties the field. In the calculator it is the entry field
// under the display.
//
// The control is made by Init. ChangeHandler is what the control's change notification runs; the
// wiring points it at Change, the element's own change routine:
//   edit->ChangeHandler = MakeMethod<&TOZEdit::Change>(edit);
// Left empty, changes are not reported at all.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "shell/Win.h"

namespace juv {

class TOZEdit : public TOZWin {
 public:
  explicit TOZEdit(TControl* parentControl) : TOZWin(parentControl) {}
  ~TOZEdit() override;

  SharedString Text;                   // initial text, applied by Init
  std::uint8_t Password = 0;           // non-zero: characters shown masked
  std::int32_t ReportFirstChange = 0;  // non-zero: the first change after Init is not reported
  TMethod ChangeHandler;

  TPointLink ArgText;    // when linked, the text source of InText and InTextQuiet
  TPointLink OutEnter;   // string: the text the field held when Enter was pressed
  TPointLink OutChange;  // string: the field's whole text after a change
  void ListPoints(TPointList& list) const override {
    TOZWin::ListPoints(list);
    list.Point("ArgText", ArgText);
    list.Point("OutEnter", OutEnter);
    list.Point("OutChange", OutChange);
  }

  void Init() override;

  void InText(TData& data, std::uint16_t index);
  void InTextQuiet(TData& data, std::uint16_t index);

  // The change routine: reports the change unless it is the one to swallow.
  void Change();

  // 0: do not report the next change; 1: report changes; 2: the next change comes from
  // InTextQuiet.
  std::int32_t ChangeMode() const { return changeMode_; }
  TEditControl* EditControl() const { return static_cast<TEditControl*>(Control()); }

 private:
  void SetTextFrom(TData& data);
  void EnterKey(std::int32_t& key);

  std::int32_t changeMode_ = 0;
};

}  // namespace juv
