/*
 * Splices a handler into the form's shortcut chain and keeps the walk as an optional index into
 * the history, which Press moves and Show turns into field text and caret.
 */
#include "calculator/HistoryRecall.h"

#include "calculator/KeyRegistry.h"

namespace juv {

THistoryRecall::THistoryRecall(TFormWindow& form, TEditControl& entry, THistory& history)
    : form_(form), entry_(entry), history_(history), next_(form.OnShortcut()) {
  form.SetOnShortcut(MakeDelegate<&THistoryRecall::Press>(this));
}

THistoryRecall::~THistoryRecall() {
  // Only while this is still the form's handler, so that one installed later is not overwritten.
  if (form_.OnShortcut().Object == this) form_.SetOnShortcut(next_);
}

bool THistoryRecall::Press(const TKeyPress& press) {
  const bool walk =
      (press == keys::Press(keys::RecallOlder) || press == keys::Press(keys::RecallNewer)) &&
      entry_.Focused();
  if (!walk) {
    if (press == keys::Press(keys::Evaluate)) position_.reset();
    return next_.Object && next_(press);
  }
  const std::size_t count = history_.Entries().size();
  if (count != walkCount_) position_.reset();  // the history changed under the walk
  if (press == keys::Press(keys::RecallOlder)) {
    if (!position_) {
      if (count == 0) return true;
      typed_ = entry_.Text().str();
      // One past the newest, so the step below lands on it: with 3 entries, 3 becomes 2. At 0
      // further presses stay on the oldest.
      position_ = count;
      walkCount_ = count;
    }
    if (*position_ > 0) --*position_;
    Show(history_.Entries()[*position_]);
  } else if (!position_) {
    return next_.Object && next_(press);
  } else {
    // With 3 entries, Down at 1 shows 2; at 2 it ends the walk.
    if (*position_ + 1 < count) {
      Show(history_.Entries()[++*position_]);
    } else {
      position_.reset();
      Show(typed_, typed_.size());
    }
  }
  return true;
}

void THistoryRecall::Show(const THistoryEntry& entry) {
  Show(entry.Left, entry.Stop.value_or(entry.Left.size()));
}

void THistoryRecall::Show(const std::string& text, std::size_t caret) {
  entry_.SetText(text);
  entry_.SetSelection(caret, 0);
}

}  // namespace juv
