/*
 * Carries the history, M and the angle mode between a folder's store and a running calculator. The
 * constructor loads them and hooks the store to the history, so later additions, removals and
 * clears go to disk; Attach puts M and the angle into a built network and then taps its links, so
 * each later change passes through ChangeSettings to the store. Without a folder there is no
 * store, and the history, recall, window and spoken changes still work. Detach must follow the
 * run, because the attached helpers hold on to the network and its controls.
 */
#include "app/KeptState.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "calculator/Calculator.h"
#include "calculator/MemoryKeys.h"

namespace juv {
namespace {

// Null, like any other kind not listed, gives nullopt, so a cleared M is saved as no memory at
// all.
std::optional<TKeptMemory> KeptMemory(const TData& m) {
  TKeptMemory kept;
  switch (m.Kind) {
    case KindInteger:
      kept.Kind = TKeptMemory::Integer;
      kept.Text = std::to_string(m.IntValue);
      return kept;
    case KindReal: {
      // The shortest text that reads back as the very same double.
      char buffer[64];
      const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, m.RealValue);
      if (error != std::errc()) return std::nullopt;
      kept.Kind = TKeptMemory::Real;
      // to_chars writes no terminating zero, so the text is bounded by `end`.
      kept.Text.assign(buffer, end);
      return kept;
    }
    case KindString:
      kept.Kind = TKeptMemory::String;
      kept.Text = m.StrValue.str();
      return kept;
    default:
      return std::nullopt;
  }
}

// The reverse of KeptMemory. from_chars leaves its target alone when the text doesn't parse, so
// such a number comes back as 0.
TData MemoryValue(const TKeptMemory& kept) {
  const char* begin = kept.Text.data();
  const char* end = begin + kept.Text.size();
  switch (kept.Kind) {
    case TKeptMemory::Integer: {
      std::int32_t value = 0;
      std::from_chars(begin, end, value);
      return IntegerValue(value);
    }
    case TKeptMemory::Real: {
      double value = 0.0;
      std::from_chars(begin, end, value);
      return RealValue(value);
    }
    case TKeptMemory::String:
      break;
  }
  return StringValue(kept.Text);
}

}  // namespace

TKeptState::TKeptState(const std::string& folder, std::function<void(const std::string&)> warn) {
  if (folder.empty()) return;
  store_.emplace(folder, std::move(warn));
  TStateStore::TLoaded loaded = store_->Load();
  settings_ = loaded.Settings;
  std::vector<THistoryEntry> entries;
  entries.reserve(loaded.History.size());
  for (TKeptEntry& kept : loaded.History)
    entries.push_back({std::move(kept.Left), std::move(kept.Result), std::move(kept.Id)});
  history_.Restore(std::move(entries));
  // Set only after Restore, so the entries just loaded can't be appended to the store again. The
  // callbacks capture `this`, so the object must stay at its address.
  history_.SetKeeper({
      .Added =
          [this](THistoryEntry& entry) {
            TKeptEntry kept{{}, entry.Left, entry.Result};
            store_->Append(kept);
            // Removed later names the entry to the store by this id.
            entry.Id = kept.Id;
          },
      .Removed = [this](const THistoryEntry& entry) { store_->Remove(entry.Id); },
      .Cleared = [this] { store_->Clear(); },
  });
}

TKeptState::~TKeptState() = default;

void TKeptState::Attach(TOZMainForm& form, TMainNetwork& network) {
  network_ = &network;
  tape_ = std::make_unique<TCalculationTape>(network, history_);
  recall_ = std::make_unique<THistoryRecall>(*form.FormControl(), *network.EntryEdit->EditControl(),
                                             history_);
  window_ = std::make_unique<THistoryWindow>(*form.FormControl(), *network.EntryEdit->EditControl(),
                                             history_);
  if (store_) {
    // M goes back through the memory block's entry, which shows it on the M panel as "MS"
    // would have.
    if (settings_.Memory) {
      TData m = MemoryValue(*settings_.Memory);
      // The block's constants count from 1, the index passed here from 0: hence the - 1.
      network.MemoryKeys->InEntry(m, TMemoryKeys::EntryRestore - 1);
    }
    if (settings_.Angle == 'G') {
      network.RadioG->SetChecked(0);  // the element checks its box on 0
      network.RadioR->SetChecked(1);
    }
  }
  // After the restore, which is no news.
  spoken_ = std::make_unique<TSpokenChanges>(network);
  if (!store_) return;

  // Spliced last, so restoring M and the angle above isn't written back as a change.
  taps_ = std::make_unique<TNetworkTaps>();
  taps_->Splice(network.MemoryKeys->OutExit(TMemoryKeys::ExitNewM),
                [this](TData&, TNetworkTaps::TPass pass) {
                  // The network handles the event first; read before this, M would still be the
                  // old value.
                  pass();
                  TData m;
                  network_->MemoryKeys->ValExport(m, TMemoryKeys::ExportM - 1);
                  ChangeSettings([kept = KeptMemory(m)](TKeptSettings& s) { s.Memory = kept; });
                });
  // Both buttons are tapped, and either click reads the state of G, so the saved letter doesn't
  // depend on which one fired.
  for (TOZRadioButton* radio : {network.RadioR, network.RadioG}) {
    taps_->Splice(radio->OutClick, [this](TData&, TNetworkTaps::TPass pass) {
      pass();
      const char angle = network_->RadioG->RadioControl()->Checked() ? 'G' : 'R';
      ChangeSettings([angle](TKeptSettings& s) { s.Angle = angle; });
    });
  }
}

// Takes the helpers down in the reverse of the order Attach made them. The history, settings and
// store stay.
void TKeptState::Detach() {
  window_.reset();  // it stands in front of the recall
  recall_.reset();
  taps_.reset();
  spoken_.reset();
  tape_.reset();
  network_ = nullptr;
}

// Only the setting that changed is written, over the folder's own copy of the others: another
// calculator on the same folder may have changed them since this one started.
void TKeptState::ChangeSettings(const TStateStore::TSettingsChange& change) {
  change(settings_);
  if (store_) store_->Save(change);
}

int RunKeepingState(TPlatform& platform, const std::string& folder, const char* program) {
  TKeptState kept(folder, [program](const std::string& warning) {
    std::fprintf(stderr, "%s: %s\n", program, warning.c_str());
  });
  // Returns once the calculator has ended; `kept` is declared before it and so outlives the
  // callback's reference.
  const int code = RunCalculator(
      platform, [&kept](TOZMainForm& form, TMainNetwork& network) { kept.Attach(form, network); });
  kept.Detach();
  return code;
}

}  // namespace juv
