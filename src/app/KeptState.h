// What the calculator keeps between runs and within one: the history, M and the angle mode. Both
// programs make one of these and attach it to each calculator they start, from the network-ready
// callback; the script driver's `restart` attaches the same object to the next calculator.
//
// Without a folder nothing is read or written: the history then lasts as long as one calculator
// runs, and everything else starts as it always has. With one, the history, M and the angle mode
// are restored when a calculator starts (X, Y, the pending operation and the entry field start as
// they always do) and every change is on disk before the next message is handled.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calculator/History.h"
#include "calculator/HistoryRecall.h"
#include "calculator/HistoryWindow.h"
#include "calculator/MainNetwork.h"
#include "calculator/NetworkTaps.h"
#include "calculator/SpokenChanges.h"
#include "shell/ozMainForm.h"
#include "state/StateStore.h"
#include "toolkit/Platform.h"

namespace juv {

class TKeptState {
 public:
  // `folder` empty: keep nothing. `warn` gets each warning as one line without a line feed.
  TKeptState(const std::string& folder, std::function<void(const std::string&)> warn);
  ~TKeptState();

  // Restores the kept state into a calculator that has just been built, taps it, lets Up and
  // Down in its entry field recall the history, Ctrl+H open the history window, and a screen
  // reader hear M and the angle mode change (SpokenChanges.h). The network
  // must stay until Detach, the platform's controls longer.
  void Attach(TOZMainForm& form, TMainNetwork& network);
  // Once the calculator has been released.
  void Detach();

  THistory& History() { return history_; }

 private:
  void ChangeSettings(const TStateStore::TSettingsChange& change);

  std::optional<TStateStore> store_;
  TKeptSettings settings_;
  THistory history_;
  TMainNetwork* network_ = nullptr;
  std::unique_ptr<TCalculationTape> tape_;
  std::unique_ptr<TNetworkTaps> taps_;
  std::unique_ptr<TSpokenChanges> spoken_;
  std::unique_ptr<THistoryRecall> recall_;
  std::unique_ptr<THistoryWindow> window_;
};

// The desktop programs' whole run: the calculator on `platform` with the kept state of `folder`
// (none when empty), each warning one line on standard error after "PROGRAM: ". Returns the
// calculator's exit code.
int RunKeepingState(TPlatform& platform, const std::string& folder, const char* program);

}  // namespace juv
