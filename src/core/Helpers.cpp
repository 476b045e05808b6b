#include "core/Helpers.h"

#include <array>
#include <cctype>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace juv {

TFontRec MakeFont(const SharedString& name, std::uint8_t size, std::uint8_t style, TColor color) {
  return TFontRec{name, size, style, color};
}

void TInitMan::Add(TMethod method) {
  Items.push_back(method);
}

void TInitMan::Run() const {
  // Indexes, not iterators: an entry may add further entries while the list runs.
  for (std::size_t i = 0; i < Items.size(); ++i) Items[i].Code(Items[i].Object);
}

TInitMan* StartupList = nullptr;

StartupListScope::StartupListScope() : previous_(StartupList) {
  StartupList = &list_;
}

StartupListScope::~StartupListScope() {
  StartupList = previous_;
}

std::size_t FindFrom(std::string_view pattern, std::string_view text, std::size_t start) {
  if (pattern.empty() || start < 1 || start > text.size()) return 0;
  const std::size_t found = text.find(pattern, start - 1);
  return found == std::string_view::npos ? 0 : found + 1;
}

void ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
  std::size_t pos = FindFrom(pattern, text, 1);
  while (pos != 0) {
    text.replace(pos - 1, pattern.size(), replacement);
    pos = FindFrom(pattern, text, pos + replacement.size());
  }
}

#ifdef _WIN32

// On Windows the texts are real resources of the program file (juvcalc.rc). The resource
// functions match names without regard to case.
SharedString ResourceText(std::string_view name) {
  const std::string zeroTerminated(name);
  HRSRC info = FindResourceA(nullptr, zeroTerminated.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
  HGLOBAL data = info ? LoadResource(nullptr, info) : nullptr;
  const char* bytes = data ? static_cast<const char*>(LockResource(data)) : nullptr;
  if (!bytes) return SharedString();
  std::string_view text(bytes, SizeofResource(nullptr, info));
  text = text.substr(0, text.find('\0'));
  SharedString result(text);
  FreeResource(data);
  return result;
}

#else

namespace {
struct TResource {
  std::string_view Name;
  std::string_view Text;
};

// The program's text resources: the square-root template, the six operator templates (in the
// order of the operator keys) and the weekday names from Sunday on.
constexpr std::array<TResource, 3> kResources{{
    {"STR1", "sqrt(%1)"},
    {"STR2", "%1+%2\r\n%1-%2\r\n%1*%2\r\n%1/%2\r\n%1~%2\r\n%1@%2"},
    {"STR3", "Su.\r\nMo.\r\nTu.\r\nWe.\r\nTh.\r\nFr.\r\nSa."},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

SharedString ResourceText(std::string_view name) {
  for (const TResource& resource : kResources)
    if (SameIgnoringCase(resource.Name, name)) return SharedString(resource.Text);
  return SharedString();
}

#endif

}  // namespace juv
