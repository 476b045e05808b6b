// Up and Down in the entry field walk through the history: Up puts the previous entry's LEFT into
// the field, Down the next one's, and Down past the newest brings back what was being typed
// before the first Up. The caret goes to the end of the text, or, for a typed formula that failed
// in this run, to the place its evaluation stopped; the text can be edited and entered as if
// typed. With the focus anywhere else, or with a modifier held, the keys do what they always
// did. A new entry, or Enter, starts the walk afresh from the newest.
//
// It stands in front of the form's shortcut handler (the calculator's keyboard), passing on every
// key it does not take; it must go before the form does, and gives the handler back when it goes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "calculator/History.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace juv {

class THistoryRecall {
 public:
  THistoryRecall(TFormWindow& form, TEditControl& entry, THistory& history);
  ~THistoryRecall();
  THistoryRecall(const THistoryRecall&) = delete;
  THistoryRecall& operator=(const THistoryRecall&) = delete;

  // Forgets the walk: the next Up starts from the newest entry.
  void Reset() { position_.reset(); }

 private:
  bool Press(const TKeyPress& press);
  void Show(const THistoryEntry& entry);
  void Show(const std::string& text, std::size_t caret);

  TFormWindow& form_;
  TEditControl& entry_;
  THistory& history_;
  TShortcutHandler next_;
  std::optional<std::size_t> position_;  // the entry shown, while walking
  std::size_t walkCount_ = 0;            // the number of entries when the walk began
  std::string typed_;                    // the field's text before the first Up
};

}  // namespace juv
