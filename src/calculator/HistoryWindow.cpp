#include "calculator/HistoryWindow.h"

#include <string>
#include <vector>

#include "calculator/Keyboard.h"
#include "toolkit/Placement.h"
#include "toolkit/Platform.h"

namespace juv {
namespace {

constexpr std::int32_t kClientWidth = 240;
// The least client area it is made smaller to, to stand beside the calculator rather than over
// it: a few entries, readable.
constexpr TSize kLeastClient{120, 90};

}  // namespace

THistoryWindow::THistoryWindow(TFormWindow& calculator, TEditControl& entry, THistory& history)
    : calculator_(calculator), entry_(entry), history_(history), next_(calculator.OnShortcut()) {
  calculator.SetOnShortcut(MakeDelegate<&THistoryWindow::CalculatorPress>(this));
  history_.SetChanged([this] {
    if (IsOpen()) Fill();
  });
}

THistoryWindow::~THistoryWindow() {
  history_.SetChanged({});
  if (calculator_.OnShortcut().Object == this) calculator_.SetOnShortcut(next_);
  // The platform owns the form and outlives this; it must not call back into a window gone.
  if (form_) {
    form_->SetOnShortcut({});
    form_->SetOnCloseQuery({});
    form_->SetOnResize({});
    list_->SetOnDblClick({});
  }
}

bool THistoryWindow::CalculatorPress(const TKeyPress& press) {
  if (press == kToggle) {
    if (IsOpen()) {
      Close();
    } else {
      Open();
    }
    return true;
  }
  if (press == kClear) {
    history_.Clear();
    return true;
  }
  return next_.Object && next_(press);
}

bool THistoryWindow::Press(const TKeyPress& press) {
  if (press == kToggle || press == keys::Press(keys::CloseHistory)) {
    Close();
  } else if (press == kClear) {
    history_.Clear();
  } else if (press == keys::Press(keys::RecallEntry)) {
    Recall();
  } else if (press == keys::Press(keys::RemoveEntry)) {
    Remove();
  } else if (press == keys::Press(keys::CopyResult)) {
    Copy();
  } else {
    return press.Modifiers == 0 && list_->Navigate(press.Key);
  }
  return true;
}

void THistoryWindow::Create() {
  TPlatform& platform = calculator_.Platform();
  form_ = platform.CreateForm(calculator_.Parent(), "History");
  form_->SetRoleName("HistoryWindow");
  form_->SetAccessibleName("History");
  form_->SetAccessibleDescription("shortcut " + KeyPressName(kToggle));
  form_->SetIcon(calculator_.Icon());
  // The same client height as the calculator's, whatever frame each has.
  const std::int32_t frameWidth = form_->Width() - form_->ClientSize().Width;
  const std::int32_t frameHeight = form_->Height() - form_->ClientSize().Height;
  form_->SetWidth(kClientWidth + frameWidth);
  form_->SetHeight(calculator_.ClientSize().Height + frameHeight);
  size_ = {form_->Width(), form_->Height()};

  list_ = platform.CreateListBox(form_, ListNotify | ListNoIntegralHeight | StyleVScroll);
  list_->SetRoleName("HistoryList");
  list_->SetAccessibleName("Calculations");
  // The list's own keys, which nothing on the screen tells.
  list_->SetAccessibleDescription(
      "Enter puts the calculation into the formula, Ctrl+C copies its result, Delete removes it");
  // The entries read as they were typed: in the entry field's font.
  list_->SetFontName(entry_.Font().Name);
  list_->SetFontHeight(entry_.Font().Height);
  list_->SetColor(SystemColor(5));
  list_->SetOnDblClick(MakeDelegate<&THistoryWindow::DoubleClick>(this));

  form_->SetFirstFocus(list_);
  form_->SetOnShortcut(MakeDelegate<&THistoryWindow::Press>(this));
  form_->SetOnCloseQuery(MakeDelegate<&THistoryWindow::CloseQuery>(this));
  form_->SetOnResize(MakeMethod<&THistoryWindow::Resized>(this));
  Resized();
}

void THistoryWindow::Open() {
  if (!form_) Create();
  TControl* focused = calculator_.Platform().Focused();
  returnTo_ = focused && focused->Form() == &calculator_ ? focused : nullptr;
  Place();
  Fill();
  form_->SetVisible(true);
}

// Beside the calculator where it stands now, at the size the user last gave it, made smaller
// where the screen has no room for that (Placement.h).
void THistoryWindow::Place() {
  TPlatform& platform = calculator_.Platform();
  placing_ = true;
  form_->SetWidth(size_.Width);
  form_->SetHeight(size_.Height);
  const TPaintRect own = platform.OnScreen(*form_);
  const TSize wanted{own.Right - own.Left, own.Bottom - own.Top};
  // The least size on the screen, in the proportion the screen's pixels have to the model's.
  const TSize client = form_->ClientSize();
  const TSize frame{form_->Width() - client.Width, form_->Height() - client.Height};
  const auto onScreen = [](std::int32_t model, std::int32_t modelWhole, std::int32_t screenWhole) {
    return modelWhole > 0 ? model * screenWhole / modelWhole : model;
  };
  const TSize least{onScreen(kLeastClient.Width + frame.Width, form_->Width(), wanted.Width),
                    onScreen(kLeastClient.Height + frame.Height, form_->Height(), wanted.Height)};
  const TPlacement placement =
      PlaceBeside(platform.OnScreen(calculator_), wanted, least, platform.WorkArea(calculator_));
  platform.SetOnScreen(*form_, placement.Rect);
  placing_ = false;
}

void THistoryWindow::Close() {
  form_->UserClose();
}

void THistoryWindow::CloseQuery(bool& accept) {
  accept = true;
  // Back to where the user was in the calculator, unless the focus is there already.
  TControl* focused = calculator_.Platform().Focused();
  if (focused && focused->Form() == &calculator_) return;
  TControl* to =
      returnTo_ && returnTo_->Enabled() && returnTo_->VisibleTree() ? returnTo_ : &entry_;
  to->SetFocus();
}

void THistoryWindow::Resized() {
  // The user's size is the one it opens at next time; a size made smaller to fit is not.
  if (!placing_) size_ = {form_->Width(), form_->Height()};
  const TSize client = form_->ClientSize();
  list_->SetLeft(0);
  list_->SetTop(0);
  list_->SetWidth(client.Width);
  list_->SetHeight(client.Height);
  list_->ShowItem(list_->ItemIndex());
}

void THistoryWindow::DoubleClick(const TMouseInfo& info) {
  if (info.Button == MouseLeft) Recall();
}

// The newest entry is selected when the window opens and whenever it was before a change;
// otherwise the selection stays at its place, the nearest entry after a delete.
void THistoryWindow::Fill() {
  const std::int32_t count = list_->ItemCount();
  const std::int32_t selected = list_->ItemIndex();
  const bool atNewest = !IsOpen() || selected < 0 || selected == count - 1;
  std::vector<SharedString> items, names;
  items.reserve(history_.Entries().size());
  names.reserve(history_.Entries().size());
  for (const THistoryEntry& entry : history_.Entries()) {
    items.emplace_back(entry.Left + " = " + entry.Result);
    // At their usual punctuation level screen readers skip "=", so the entry reads the word.
    names.emplace_back(entry.Left + " equals " + entry.Result);
  }
  list_->SetItems(std::move(items));
  list_->SetAccessibleItemNames(std::move(names));
  const std::int32_t last = list_->ItemCount() - 1;
  const std::int32_t select = atNewest || selected > last ? last : selected;
  list_->SetItemIndex(select);
  list_->ShowItem(select);
}

void THistoryWindow::Recall() {
  const std::int32_t selected = list_->ItemIndex();
  if (selected < 0) return;
  const std::string left = history_.Entries()[static_cast<std::size_t>(selected)].Left;
  entry_.SetFocus();
  entry_.SetText(left);
  entry_.SetSelection(left.size(), 0);
}

void THistoryWindow::Copy() {
  const std::int32_t selected = list_->ItemIndex();
  if (selected < 0) return;
  const std::string number =
      DisplayNumber(history_.Entries()[static_cast<std::size_t>(selected)].Result);
  if (!number.empty()) calculator_.Platform().CopyToClipboard(number);
}

void THistoryWindow::Remove() {
  const std::int32_t selected = list_->ItemIndex();
  if (selected >= 0) history_.Remove(static_cast<std::size_t>(selected));
}

}  // namespace juv
