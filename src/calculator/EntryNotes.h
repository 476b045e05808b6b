// What the entry field says beside its text, while the text itself stays what the network made
// it: once a typed formula's "Error. " shows, why and where the formula failed
// ("Syntax error at character 3"); after a paste the field refused, why it took nothing. The note
// goes into the field's tooltip and its accessible description (a screen reader speaks a change
// of the focused field's description, after the display's "Error."), and stays until the next
// input begins; then the field's own tooltip and description come back.
//
// The keys' errors get no note: only the typed formula's evaluators are watched, through the
// seam of NetworkTaps.h, and nothing in the network changes. The error text entered again is
// no formula of the user's and gets none either.
#pragma once

#include <optional>
#include <string>

#include "calculator/MainNetwork.h"
#include "calculator/NetworkTaps.h"
#include "toolkit/Control.h"

namespace juv {

class TEntryNotes {
 public:
  // The network must stay until this goes, the platform's controls longer.
  explicit TEntryNotes(TMainNetwork& network);
  ~TEntryNotes();
  TEntryNotes(const TEntryNotes&) = delete;
  TEntryNotes& operator=(const TEntryNotes&) = delete;

  // The note shown now; empty when there is none.
  const std::string& Note() const { return note_; }

 private:
  void Show(std::string note);
  void Clear();
  void InputBegins();
  void PasteRefused();

  TMainNetwork& network_;
  TEditControl& entry_;
  TNetworkTaps taps_;
  SharedString ownDescription_;             // the field's description without a note
  std::optional<SharedString> ownTooltip_;  // its tooltip's text, when it had a tooltip
  std::optional<std::string> failure_;      // the sentence waiting for "Error. " to show
  std::string note_;
};

}  // namespace juv
