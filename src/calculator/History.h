// The history tape: every calculation the calculator completes becomes one entry "LEFT = RESULT".
// RESULT is the display's text once the result is shown (trailing blanks dropped: "17.",
// "Error."); LEFT says what was computed in the formula language's own notation, so that typing
// LEFT into the entry field gives RESULT again:
//
//   a typed formula       as typed                 sqrt(2)*10^3
//   an operation          Y op X, the Y and X used  12+5, 12+(-5), 8~3 (D), 8@3 (O)
//   Sqrt, x^2             sqrt(X), sqr(X)           sqrt(9), sqr(3)
//   x!                    X!                        5!, (-3)!
//
// Digit entry, "/-/", "C" (and the operation it completes against its 0), "<=", "YX", the
// memory keys and the clock make no entry, and neither does Enter on the error text the field
// shows after a failure ("Error. "): it is no calculation of the user's.
//
// The tape watches the network from beside it (NetworkTaps.h) and changes nothing in it: it taps
// the exits of the blocks that compute, as its table lists them (TapeTable.h), and the keys and
// entries that say what is being computed, and reads X, Y, the operation's template and the
// display around them.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculator/MainNetwork.h"
#include "calculator/NetworkTaps.h"

namespace juv {
namespace tape {
struct TExit;
}

struct THistoryEntry {
  std::string Left;
  std::string Result;
  std::string Id;  // given by the store that keeps it; empty when nothing keeps it
  // For a typed formula that failed in this run: the byte in LEFT where its evaluation stopped,
  // where Up puts the caret. Not kept: an entry from an earlier run has none.
  std::optional<std::size_t> Stop{};
  bool operator==(const THistoryEntry&) const = default;
};

// The entries of this session and of those kept from before, oldest first, at most kLimit (the
// oldest go first). Whoever keeps them and whoever shows them listen: the keeper hears of each
// change before the listeners that show it, so an entry is kept before it is shown anywhere.
class THistory {
 public:
  static constexpr std::size_t kLimit = 1000;

  struct TKeeper {
    std::function<void(THistoryEntry&)> Added;  // may set the entry's Id
    std::function<void(const THistoryEntry&)> Removed;
    std::function<void()> Cleared;
  };
  void SetKeeper(TKeeper keeper) { keeper_ = std::move(keeper); }
  // Called after every change; returns nothing and must not change the history.
  void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  const std::deque<THistoryEntry>& Entries() const { return entries_; }
  // Entries kept from before, without telling the keeper.
  void Restore(std::vector<THistoryEntry> entries);
  void Add(THistoryEntry entry);
  void Remove(std::size_t index);
  void Clear();

 private:
  void Changed() const {
    if (changed_) changed_();
  }

  std::deque<THistoryEntry> entries_;  // the oldest leaves first once the limit is reached
  TKeeper keeper_;
  std::function<void()> changed_;
};

// A number as the formula language writes it: a point, no grouping, the shortest text that the
// language reads back as the same double (an integer literal up to 2147483647, otherwise a real
// literal, with an exponent where that is shorter). A negative number starts with "-".
std::string FormulaNumber(double value);

class TCalculationTape {
 public:
  // Taps `network`; each entry is added to `history` right after its result reached the
  // display. The tape must stay until the network is released, the history longer.
  TCalculationTape(TMainNetwork& network, THistory& history);
  ~TCalculationTape();
  TCalculationTape(const TCalculationTape&) = delete;
  TCalculationTape& operator=(const TCalculationTape&) = delete;

 private:
  using TPass = TNetworkTaps::TPass;
  double X() const;
  double Y() const;
  std::string OperationLeft() const;
  std::string Shown() const;
  // One of the table's exits fired: records the calculation it ends and passes the record on.
  void Ended(const tape::TExit& end, TPass pass);
  void Record(std::string left, std::string result, std::optional<std::size_t> stop = std::nullopt);

  TMainNetwork& network_;
  THistory& history_;
  TNetworkTaps taps_;
  bool clearing_ = false;               // inside a click of "C"
  std::string keyLeft_;                 // set while a key with a notation of its own runs
  std::optional<std::string> formula_;  // the typed formula waiting for its evaluation
  std::size_t stop_ = 0;                // where the failed evaluation of formula_ stopped
};

}  // namespace juv
