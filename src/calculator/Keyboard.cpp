#include "calculator/Keyboard.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "calculator/Face.h"
#include "calculator/KeyRegistry.h"
#include "shell/Program.h"
#include "toolkit/PanelPaint.h"
#include "toolkit/Platform.h"

namespace juv {

namespace {

namespace fs = std::filesystem;

// Where the guide may be, relative to the program's folder, in the order looked at.
constexpr const char* kGuidePlaces[] = {
    "guide.html",                       // the Windows download and install
    "../share/doc/juvcalc/guide.html",  // an install on Linux: bin/ beside share/
    "../../docs/guide.html",            // a build on Linux, the program in src/app/
    "docs/guide.html",                  // a Windows build, the program at the build's top
};
// The place this system's install puts it, named when the guide is nowhere.
#ifdef _WIN32
constexpr std::size_t kInstalledGuide = 0;
#else
constexpr std::size_t kInstalledGuide = 1;
#endif
constexpr char kGuideCaption[] = "JUV Calc guide";

// The command line and the message box speak UTF-8, whatever code page the system's narrow
// file names are in.
fs::path PathOf(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The folder of the running program's file, links followed. A program started by its bare name
// was found on the PATH; Linux then says where (/proc/self/exe), elsewhere the name is taken in
// the current folder, where Windows looks first.
fs::path ProgramFolder(std::string_view commandLine) {
  fs::path program = PathOf(ParamStr(commandLine, 0));
  std::error_code error;
  if (!program.has_parent_path()) {
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) program = std::move(self);
  }
  fs::path file = fs::absolute(program, error);
  if (error) file = program;
  fs::path real = fs::weakly_canonical(file, error);
  return (error ? file.lexically_normal() : real).parent_path();
}

// The control of that role name on `parent` or further down; null when there is none.
TControl* FindRole(TControl* parent, std::string_view role) {
  for (TControl* child : parent->Children()) {
    if (child->RoleName() == role) return child;
    if (TControl* found = FindRole(child, role)) return found;
  }
  return nullptr;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool MovesFocus(const TKeyPress& press) {
  for (keys::TCommand arrow : {keys::FocusLeft, keys::FocusRight, keys::FocusUp, keys::FocusDown}) {
    if (press == keys::Press(arrow)) return true;
  }
  return false;
}

}  // namespace

std::string DisplayNumber(std::string_view display) {
  std::string number;
  for (char c : display) {
    if (c != '\'') number += c == ',' ? '.' : c;
  }
  if (number.ends_with('.')) number.pop_back();
  // What is left must be digits with an optional sign and fraction.
  std::string_view rest = number;
  if (rest.starts_with('-')) rest.remove_prefix(1);
  const std::size_t point = rest.find('.');
  const bool plain = AllDigits(rest.substr(0, point)) &&
                     (point == std::string_view::npos || AllDigits(rest.substr(point + 1)));
  return plain ? number : std::string();
}

TKeyboard::TKeyboard(TFormWindow& form, TMainNetwork& network)
    : form_(form), display_(network.Display->Control()), entry_(network.EntryEdit->EditControl()) {
  for (const keys::TBinding& shortcut : keys::kRowShortcuts) {
    if (TControl* key = FindRole(&form, shortcut.Row->Role))
      shortcuts_.push_back({shortcut.Press, key});
  }
  for (std::span<const TLook> group : face::kAll) {
    for (const TLook& row : group) {
      if (*row.Typed == '\0') continue;
      if (TControl* key = FindRole(&form, row.Role)) typed_.push_back({row.Typed, key});
    }
  }
  form.SetFirstFocus(entry_);
  form.SetOnShortcut(MakeDelegate<&TKeyboard::Press>(this));
  form.SetOnTyped(MakeDelegate<&TKeyboard::Typed>(this));
}

TKeyboard::~TKeyboard() {
  if (form_.OnShortcut().Object == this) form_.SetOnShortcut({});
  if (form_.OnTyped().Object == this) form_.SetOnTyped({});
}

bool TKeyboard::Press(const TKeyPress& press) {
  for (const TShortcut& shortcut : shortcuts_) {
    if (shortcut.Press == press) {
      shortcut.Key->UserClick();
      return true;
    }
  }
  if (press == keys::Press(keys::Help)) {
    OpenGuide();
    return true;
  }
  if (TControl* focused = FocusedKey(); focused && MovesFocus(press)) {
    if (TControl* next = Neighbour(focused, press.Key)) next->SetFocus();
    return true;
  }
  if (press != keys::Press(keys::Copy)) return false;
  if (entry_->Focused() && entry_->Platform().HasSelection(*entry_)) return false;
  const std::string number = DisplayNumber(display_->Text().view());
  if (!number.empty()) entry_->Platform().CopyToClipboard(number);
  return true;
}

void TKeyboard::Typed(char ch) {
  if (!FocusedKey()) return;
  for (const TTyped& typed : typed_) {
    if (typed.Chars.find(ch) != std::string_view::npos) {
      typed.Key->UserClick();
      return;
    }
  }
}

TControl* TKeyboard::FocusedKey() const {
  TControl* focused = form_.Platform().Focused();
  return focused && focused->Form() == &form_ && focused->Pressable() ? focused : nullptr;
}

TControl* TKeyboard::Neighbour(TControl* from, std::int32_t arrow) {
  const bool alongRow = arrow == VkLeft || arrow == VkRight;
  const std::int32_t sign = arrow == VkLeft || arrow == VkUp ? -1 : 1;
  // A rectangle's extent across the screen (or down it); its centre doubled, to stay whole.
  struct TSpan {
    std::int32_t Low, High;
    std::int32_t Centre() const { return Low + High; }
  };
  const auto span = [](const TPaintRect& r, bool across) {
    return across ? TSpan{r.Left, r.Right} : TSpan{r.Top, r.Bottom};
  };
  const TPaintRect origin = RectOnForm(*from);
  const TSpan originAlong = span(origin, alongRow), originSide = span(origin, !alongRow);
  TControl* best = nullptr;
  std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t> bestRank;
  for (TControl* key : form_.TabStops()) {
    if (key == from || !key->Pressable()) continue;
    const TPaintRect r = RectOnForm(*key);
    const std::int32_t distance = sign * (span(r, alongRow).Centre() - originAlong.Centre());
    const TSpan side = span(r, !alongRow);
    if (distance <= 0 || side.High <= originSide.Low || originSide.High <= side.Low) continue;
    const auto rank =
        std::tuple(distance, std::abs(side.Centre() - originSide.Centre()), r.Left, r.Top);
    if (!best || rank < bestRank) {
      best = key;
      bestRank = rank;
    }
  }
  return best;
}

void TKeyboard::OpenGuide() {
  TPlatform& platform = form_.Platform();
  const fs::path folder = ProgramFolder(platform.CommandLine().view());
  for (const char* place : kGuidePlaces) {
    const fs::path guide = (folder / place).lexically_normal();
    std::error_code error;
    if (!fs::is_regular_file(guide, error)) continue;
    guide_ = Utf8Of(guide);
    if (!platform.OpenDocument(guide_, MakeMethod<&TKeyboard::GuideNotOpened>(this))) {
      GuideNotOpened();
    }
    return;
  }
  const fs::path installed = (folder / kGuidePlaces[kInstalledGuide]).lexically_normal();
  platform.MessageBox(&form_, "The guide was not found. It belongs at " + Utf8Of(installed) + ".",
                      kGuideCaption, 0);
}

void TKeyboard::GuideNotOpened() {
  form_.Platform().MessageBox(&form_, "The guide is at " + guide_ + ".", kGuideCaption, 0);
}

}  // namespace juv
