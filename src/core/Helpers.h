// Small types and routines shared by the element classes and the wiring: the font every windowed
// element carries, the start-up list, two string-search helpers and the program's text resources.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/SharedString.h"

namespace juv {

// 0x00BBGGRR, or with the top bit set the system colour whose number is the low byte.
using TColor = std::uint32_t;

enum TFontStyle : std::uint8_t {
  FontBold = 1,
  FontItalic = 2,
  FontUnderline = 4,
  FontStrikeOut = 8,
};

struct TFontRec {
  SharedString Name;
  std::uint8_t Size = 0;  // the control's font is Size + 6 pixels high
  std::uint8_t Style = 0;
  TColor Color = 0;
};

TFontRec MakeFont(const SharedString& name, std::uint8_t size, std::uint8_t style, TColor color);

// A parameterless method bound to its object.
struct TMethod {
  void (*Code)(void* object) = nullptr;
  void* Object = nullptr;
};

namespace detail {
template <class Method>
struct MethodOwner;
template <class C>
struct MethodOwner<void (C::*)()> {
  using type = C;
};
template <auto Method>
using MethodOwnerOf = typename MethodOwner<decltype(Method)>::type;

// The owner is a parameter of its own for the linkage reason given at CallPoint (core/Share.h).
template <class Owner, auto Method>
void CallMethod(void* object) {
  (static_cast<Owner*>(object)->*Method)();
}
}  // namespace detail

template <auto Method>
TMethod MakeMethod(detail::MethodOwnerOf<Method>* object) {
  return TMethod{&detail::CallMethod<detail::MethodOwnerOf<Method>, Method>, object};
}

// The routines to run once the network is wired, in the order they were added. Running does
// not clear the list.
class TInitMan {
 public:
  void Add(TMethod method);
  void Run() const;
  std::uint16_t Count() const { return static_cast<std::uint16_t>(Items.size()); }

 private:
  std::vector<TMethod> Items;
};

// The program's one start-up list. The entry routine creates it before the wiring runs and
// releases it when the program ends; it is null outside that span.
extern TInitMan* StartupList;

// Creates StartupList for the lifetime of this object (the entry routine, and tests that build
// a main form).
class StartupListScope {
 public:
  StartupListScope();
  ~StartupListScope();
  StartupListScope(const StartupListScope&) = delete;
  StartupListScope& operator=(const StartupListScope&) = delete;

 private:
  TInitMan list_;
  TInitMan* previous_;
};

// 1-based position of the first occurrence of `pattern` in `text` starting at or after `start`
// (at least 1); 0 when there is none. An empty pattern is never found.
std::size_t FindFrom(std::string_view pattern, std::string_view text, std::size_t start);

// Replaces every occurrence from left to right; inserted text is never searched again.
void ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement);

// The named text resource of the program (names match regardless of case); empty when missing.
SharedString ResourceText(std::string_view name);

}  // namespace juv
