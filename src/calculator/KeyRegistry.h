// Every key press the calculator's windows answer, in one registry: the keys' shortcuts, which
// stand in their rows in Face.h and are gathered here, and every other key, declared here and
// read from here by the code that answers it (the keyboard, the history window, the history
// walk) and by the tests.
//
// Two rules hold for the whole registry, checked when the program is built:
// - no two bindings alike: one key press does one thing wherever the focus is;
// - no key that types text (a letter, digit, blank or punctuation, with or without Shift) is
//   taken by a window: the window sees a key before the focused control does, so such a
//   shortcut would steal that character from the entry field.
// A control's own keys (the entry field's editing keys, Tab) are listed too, though the backends
// answer them, so that no window-wide shortcut can take them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "calculator/Face.h"
#include "toolkit/Keys.h"

namespace juv::keys {

// Where the focus is when a binding acts, as flags.
enum TFocus : std::uint8_t {
  InEntry = 1,    // the calculator's entry field
  OnKey = 2,      // one of the calculator's keys (a button or a radio button)
  InHistory = 4,  // the history window's list
};
inline constexpr std::uint8_t kCalculator = InEntry | OnKey;  // anywhere in the calculator

// Who answers the key: the window, before the focused control sees the key, or the focused
// control itself.
enum class TBy : std::uint8_t { Window, Control };

// The keys that are not a key's shortcut, each named so that the code answering it reads it.
enum TCommand : std::uint8_t {
  // The calculator's window, wherever its focus is; the first two in the history window too.
  ToggleHistory,
  ClearHistory,
  Copy,  // the display's number; the entry field's selection when it has one
  Help,
  // The entry field: the history walk, then the field's own editing keys.
  RecallOlder,
  RecallNewer,
  Evaluate,
  Paste,
  Cut,
  SelectAll,
  Undo,
  CaretLeft,
  CaretRight,
  CaretHome,
  CaretEnd,
  DeleteNext,
  DeletePrevious,
  // A focused key.
  FocusLeft,
  FocusRight,
  FocusUp,
  FocusDown,
  PressFocused,
  // The calculator's focus order.
  NextControl,
  PreviousControl,
  // The history window.
  CloseHistory,
  RecallEntry,
  RemoveEntry,
  CopyResult,
  ListUp,
  ListDown,
  ListPageUp,
  ListPageDown,
  ListHome,
  ListEnd,
  kCommandCount
};

struct TBinding {
  TKeyPress Press = {};
  std::uint8_t Focus = 0;  // some TFocus flags
  TBy By = TBy::Window;
  std::string_view Does = {};        // what it does, for readers of the registry and of the docs
  const TLook* Row = nullptr;        // the key it presses, for a key's shortcut
  TCommand Command = kCommandCount;  // which command it is, for the others
};

// A command's binding, the command first so that the table reads by it.
constexpr TBinding Bind(TCommand command, TKeyPress press, std::uint8_t focus, TBy by,
                        std::string_view does) {
  return {.Press = press, .Focus = focus, .By = by, .Does = does, .Command = command};
}

inline constexpr TBinding kCommands[] = {
    Bind(ToggleHistory, {'H', MkControl}, kCalculator | InHistory, TBy::Window,
         "opens or closes the history window"),
    Bind(ClearHistory, {'D', MkControl | MkShift}, kCalculator | InHistory, TBy::Window,
         "clears the history"),
    Bind(Copy, {'C', MkControl}, kCalculator, TBy::Window,
         "copies the display's number, or the entry field's selection"),
    Bind(Help, {FunctionKey(1)}, kCalculator, TBy::Window, "opens the guide"),
    Bind(RecallOlder, {VkUp}, InEntry, TBy::Window,
         "the previous entry of the history into the entry field"),
    Bind(RecallNewer, {VkDown}, InEntry, TBy::Window,
         "the next entry of the history into the entry field"),
    Bind(Evaluate, {VkReturn}, InEntry, TBy::Control, "evaluates the formula"),
    Bind(Paste, {'V', MkControl}, InEntry, TBy::Control, "pastes"),
    Bind(Cut, {'X', MkControl}, InEntry, TBy::Control, "cuts"),
    Bind(SelectAll, {'A', MkControl}, InEntry, TBy::Control, "selects all"),
    Bind(Undo, {'Z', MkControl}, InEntry, TBy::Control, "undoes"),
    Bind(CaretLeft, {VkLeft}, InEntry, TBy::Control, "moves the caret left"),
    Bind(CaretRight, {VkRight}, InEntry, TBy::Control, "moves the caret right"),
    Bind(CaretHome, {VkHome}, InEntry, TBy::Control, "moves the caret to the start"),
    Bind(CaretEnd, {VkEnd}, InEntry, TBy::Control, "moves the caret to the end"),
    Bind(DeleteNext, {VkDelete}, InEntry, TBy::Control, "deletes after the caret"),
    Bind(DeletePrevious, {VkBack}, InEntry, TBy::Control, "deletes before the caret"),
    Bind(FocusLeft, {VkLeft}, OnKey, TBy::Window, "focuses the key to the left"),
    Bind(FocusRight, {VkRight}, OnKey, TBy::Window, "focuses the key to the right"),
    Bind(FocusUp, {VkUp}, OnKey, TBy::Window, "focuses the key above"),
    Bind(FocusDown, {VkDown}, OnKey, TBy::Window, "focuses the key below"),
    Bind(PressFocused, {VkSpace}, OnKey, TBy::Control, "presses the focused key"),
    Bind(NextControl, {VkTab}, kCalculator, TBy::Control, "focuses the next control"),
    Bind(PreviousControl, {VkTab, MkShift}, kCalculator, TBy::Control,
         "focuses the previous control"),
    Bind(CloseHistory, {VkEscape}, InHistory, TBy::Window, "closes the history window"),
    Bind(RecallEntry, {VkReturn}, InHistory, TBy::Window,
         "the selected entry into the entry field"),
    Bind(RemoveEntry, {VkDelete}, InHistory, TBy::Window, "removes the selected entry"),
    Bind(CopyResult, {'C', MkControl}, InHistory, TBy::Window, "copies the selected result"),
    Bind(ListUp, {VkUp}, InHistory, TBy::Window, "selects the entry above"),
    Bind(ListDown, {VkDown}, InHistory, TBy::Window, "selects the entry below"),
    Bind(ListPageUp, {VkPageUp}, InHistory, TBy::Window, "selects a page up"),
    Bind(ListPageDown, {VkPageDown}, InHistory, TBy::Window, "selects a page down"),
    Bind(ListHome, {VkHome}, InHistory, TBy::Window, "selects the oldest entry"),
    Bind(ListEnd, {VkEnd}, InHistory, TBy::Window, "selects the newest entry"),
};

// The key press of a command.
constexpr TKeyPress Press(TCommand command) {
  return kCommands[command].Press;
}

// Every key's shortcut, from its row: the calculator's window answers it wherever the focus is.
constexpr std::size_t CountRowShortcuts() {
  std::size_t count = 0;
  for (std::span<const TLook> group : face::kAll) {
    for (const TLook& row : group) count += row.Shortcut.Key != 0 ? 1 : 0;
  }
  return count;
}
inline constexpr auto kRowShortcuts = [] {
  std::array<TBinding, CountRowShortcuts()> bindings{};
  std::size_t next = 0;
  for (std::span<const TLook> group : face::kAll) {
    for (const TLook& row : group) {
      if (row.Shortcut.Key != 0)
        bindings[next++] = {row.Shortcut, kCalculator, TBy::Window, row.Name, &row};
    }
  }
  return bindings;
}();

// The whole registry: the keys' shortcuts, then the commands.
inline constexpr auto kAll = [] {
  std::array<TBinding, kRowShortcuts.size() + std::size(kCommands)> all{};
  std::size_t next = 0;
  for (const TBinding& binding : kRowShortcuts) all[next++] = binding;
  for (const TBinding& binding : kCommands) all[next++] = binding;
  return all;
}();

// The checks, on any list of bindings so that a test can hand them a faulty one.

// The second of the first two bindings with the same press where the focus can be in both;
// null when there are none.
constexpr const TBinding* FirstClash(std::span<const TBinding> bindings) {
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (bindings[i].Press == bindings[j].Press && (bindings[i].Focus & bindings[j].Focus) != 0)
        return &bindings[i];
    }
  }
  return nullptr;
}

// The first binding a window answers on a key that types text; null when there is none.
constexpr const TBinding* FirstTypingShortcut(std::span<const TBinding> bindings) {
  for (const TBinding& binding : bindings) {
    if (binding.By == TBy::Window && TypesText(binding.Press)) return &binding;
  }
  return nullptr;
}

// Each command in its own place, so that Press(command) is the command's press.
constexpr bool CommandsInOrder() {
  if (std::size(kCommands) != kCommandCount) return false;
  for (std::size_t i = 0; i < std::size(kCommands); ++i) {
    if (kCommands[i].Command != i) return false;
  }
  return true;
}

static_assert(CommandsInOrder(), "kCommands lists each command once, in TCommand's order");
static_assert(FirstClash(kAll) == nullptr, "two bindings share a key press");
static_assert(FirstTypingShortcut(kAll) == nullptr,
              "a window-wide shortcut would take a key that types text from the entry field");

}  // namespace juv::keys
