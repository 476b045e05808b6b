// The history window: a form of its own beside the calculator, listing the history's entries as
// "LEFT = RESULT", oldest first, scrolled to the newest, which is selected when it opens.
//
//   Ctrl+H (either window)    opens it, or closes it again
//   Esc, its close box        closes it; the calculator gets the focus back
//   Up, Down, PgUp, PgDn,
//   Home, End                 select
//   Enter, a double click     the selected LEFT into the entry field, the calculator focused
//   Ctrl+C                    the selected RESULT to the clipboard, as Ctrl+C in the calculator
//   Delete                    removes the selected entry from the history
//   Ctrl+Shift+D (either)     clears the whole history
//
// Nothing of it exists until Ctrl+H first opens it, so a calculator whose history window is
// never opened has exactly the controls, focus and settings it always had. The list follows the
// history while the window is open. The window is resizable, the list filling it, with a
// vertical scroll bar while the entries do not all fit. It opens beside the calculator, never
// over it nor off the screen where it can help it (Placement.h).
//
// It stands in front of the calculator form's shortcut handler (as THistoryRecall does),
// passing on every key it does not take; it must go before the form does, and gives the handler
// back when it goes.
#pragma once

#include <cstdint>

#include "calculator/History.h"
#include "calculator/KeyRegistry.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace juv {

class THistoryWindow {
 public:
  static constexpr TKeyPress kToggle = keys::Press(keys::ToggleHistory);
  static constexpr TKeyPress kClear = keys::Press(keys::ClearHistory);

  THistoryWindow(TFormWindow& calculator, TEditControl& entry, THistory& history);
  ~THistoryWindow();
  THistoryWindow(const THistoryWindow&) = delete;
  THistoryWindow& operator=(const THistoryWindow&) = delete;

  // Null until the window is first opened.
  TFormWindow* Form() const { return form_; }
  TListBoxControl* List() const { return list_; }
  bool IsOpen() const { return form_ && form_->Visible(); }

 private:
  bool CalculatorPress(const TKeyPress& press);
  bool Press(const TKeyPress& press);
  void Create();
  void Open();
  void Place();
  void Close();
  void CloseQuery(bool& accept);
  void Resized();
  void DoubleClick(const TMouseInfo& info);
  void Fill();
  void Recall();
  void Copy();
  void Remove();

  TFormWindow& calculator_;
  TEditControl& entry_;
  THistory& history_;
  TShortcutHandler next_;
  TFormWindow* form_ = nullptr;
  TListBoxControl* list_ = nullptr;
  TControl* returnTo_ = nullptr;  // the calculator's control focused when the window opened
  TSize size_;                    // the form's size as the user last left it
  bool placing_ = false;
};

}  // namespace juv
