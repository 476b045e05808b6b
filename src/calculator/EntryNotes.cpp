#include "calculator/EntryNotes.h"

#include <utility>

#include "calculator/FormulaFailure.h"
#include "elements/logic/ozDoData.h"
#include "toolkit/Platform.h"

namespace juv {

namespace {

constexpr const char* kSeveralLines = "Nothing pasted: the text has more than one line";

}  // namespace

TEntryNotes::TEntryNotes(TMainNetwork& network)
    : network_(network),
      entry_(*network.EntryEdit->EditControl()),
      ownDescription_(entry_.AccessibleDescription()) {
  if (TTooltip* tooltip = entry_.Tooltip()) ownTooltip_ = tooltip->Text();

  // The evaluator that failed says why and where; the sentence waits for the error text, which
  // the network shows a step later, so that a screen reader hears "Error." first.
  for (TOZMathParse* parser : TypedFormulaParsers(network)) {
    taps_.Splice(parser->OutError, [this, parser](TData&, TNetworkTaps::TPass pass) {
      const std::string_view formula = parser->MathStr();
      if (IsErrorText(network_, formula))
        failure_.reset();
      else
        failure_ = FailureSentence(formula, parser->Failure());
      pass();
    });
  }
  auto* errorText = network.Find<TOZDoData>("ErrorText");
  taps_.Splice(errorText->OutData, [this](TData&, TNetworkTaps::TPass pass) {
    pass();
    if (failure_) Show(*std::exchange(failure_, std::nullopt));
  });

  entry_.Platform().SetOnInput(MakeMethod<&TEntryNotes::InputBegins>(this));
  entry_.SetOnPasteRefused(MakeMethod<&TEntryNotes::PasteRefused>(this));
}

TEntryNotes::~TEntryNotes() {
  if (entry_.Platform().OnInput().Object == this) entry_.Platform().SetOnInput(TMethod{});
  if (entry_.OnPasteRefused().Object == this) entry_.SetOnPasteRefused(TMethod{});
}

void TEntryNotes::InputBegins() {
  // A failure whose error text never showed (the error step was cancelled) is forgotten too.
  failure_.reset();
  Clear();
}

void TEntryNotes::PasteRefused() {
  Show(kSeveralLines);
}

void TEntryNotes::Show(std::string note) {
  note_ = std::move(note);
  TTooltip* tooltip = entry_.Tooltip();
  if (!tooltip) tooltip = entry_.Platform().CreateTooltip(&entry_);
  tooltip->SetText(note_);
  entry_.SetAccessibleDescription(note_);
}

void TEntryNotes::Clear() {
  if (note_.empty()) return;
  note_.clear();
  if (TTooltip* tooltip = entry_.Tooltip()) tooltip->SetText(ownTooltip_.value_or(SharedString()));
  entry_.SetAccessibleDescription(ownDescription_);
}

}  // namespace juv
