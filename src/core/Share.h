// The dataflow core: the value record that travels along every link, the link itself, the
// operations an element uses to fire an event output or read a data input, and the conversions
// between the value kinds and text.
//
// Every firing and every read is an ordinary synchronous call; nothing here queues, allocates per
// hop or reports an error. An empty link is the normal "nothing connected" case.
//
// Lifetime rule for the whole network: links do not own. A link holds a bare pointer to the
// receiving element; the container (or the entry routine, at the top level) that created both
// elements owns them and keeps them alive for as long as any link to them can fire.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/SharedString.h"

namespace juv {

enum TKind : std::uint8_t {
  KindNull = 0,
  KindInteger = 1,
  KindString = 2,
  KindReal = 7,
  KindArray = 13,
};

struct TData;

// The list interface an element lends out inside a value of kind KindArray. The owner creates it
// on the first request and keeps handing out the same object for its own lifetime.
class TArrayRef {
 public:
  virtual void SetItem(const TData& index, const TData& item) = 0;
  // Fills `result` and returns true for a valid index; leaves it untouched otherwise.
  virtual bool GetItem(const TData& index, TData& result) = 0;
  virtual std::int32_t ItemCount() = 0;
  virtual void AddItem(const TData& item) = 0;

 protected:
  ~TArrayRef() = default;
};

// Only the field named by Kind is meaningful; the others keep whatever they held before, and
// marking a value null touches nothing but Kind. A fresh record is all zero.
//
// The array reference has a field of its own (the 32-bit IntValue cannot hold a pointer on a
// 64-bit build); it is meaningful only while Kind is KindArray, like every other field.
struct TData {
  std::uint8_t Kind = KindNull;
  std::int32_t IntValue = 0;
  SharedString StrValue;
  double RealValue = 0.0;
  TArrayRef* ArrayValue = nullptr;
};

// A point method: an event input (In...) or a data output (Val...) of an element.
using TPointThunk = void (*)(void* object, TData& data, std::uint16_t index);

// The link from an event output (Out...) or a data input (Arg...) to a point method of another
// element: a plain delegate, {object, thunk} plus the number handed to the receiver.
struct TPointLink {
  TPointThunk Code = nullptr;
  void* Object = nullptr;
  std::uint16_t Index = 0;

  bool IsSet() const noexcept { return Code != nullptr; }
  friend bool operator==(const TPointLink&, const TPointLink&) = default;
};

// What an element reports its outgoing points to (TObject::ListPoints): one line per point,
//   list.Point("OutClick", OutClick);
// and one per numbered family, whose members are reported as OutEvent1, OutEvent2, ...
//   list.Family("OutEvent", outEvents_);
class TPointList {
 public:
  void Point(std::string_view name, const TPointLink& link) { Visit(name, 0, link); }
  void Family(std::string_view name, std::span<const TPointLink> links) {
    for (std::size_t k = 0; k < links.size(); ++k) Visit(name, k + 1, links[k]);
  }

 protected:
  ~TPointList() = default;

 private:
  // `number` counts the members of a family from 1; it is 0 for a point of no family.
  virtual void Visit(std::string_view name, std::size_t number, const TPointLink& link) = 0;
};

// The point method a link made by Link reaches, as the wiring listing names it.
struct TPointName {
  std::string_view Method;  // "TOZHub::InEvent": its class and its name
  // Linked as a member of a numbered family, member Index + 1 (InEntry2). A method that some Link
  // reaches as a family member counts as one for every link to it.
  bool Numbered;
};

// The name of the point method behind `code`, once a Link to that method has been stored; null
// before (MakeLink alone names nothing).
const TPointName* FindPointName(TPointThunk code);

// How many links Link has stored in this process, so that a check can tell whether a listing of
// the live links missed one.
std::size_t LinksStored();

namespace detail {
template <class Method>
struct PointOwner;
template <class C>
struct PointOwner<void (C::*)(TData&, std::uint16_t)> {
  using type = C;
};
template <auto Method>
using PointOwnerOf = typename PointOwner<decltype(Method)>::type;

// The owner class is a template parameter of its own, although Method implies it: GCC 12 gives
// an instantiation whose only argument is a pointer to a member of a class in an anonymous
// namespace external (weak) linkage, so two such classes of the same name in two files would
// share one thunk. A type argument of internal linkage keeps the thunk local to its file.
template <class Owner, auto Method>
void CallPoint(void* object, TData& data, std::uint16_t index) {
  (static_cast<Owner*>(object)->*Method)(data, index);
}

// The compiler's own text of this function's name, which spells out Method
// ("... [with auto Method = &juv::TOZHub::InEvent]" from GCC, "... [Method = &...]" from clang).
template <auto Method>
const char* PointSignature() {
#if defined(__GNUC__)
  return __PRETTY_FUNCTION__;
#else
  return __FUNCSIG__;
#endif
}
// "TOZHub::InEvent" out of such a text.
std::string_view MethodNameOf(std::string_view signature);

void RegisterPoint(TPointThunk code, std::string_view method, bool numbered);
// Stores `link` in `from`, which must hold no link yet: a second link to the same point would
// silently replace the first, so the network is not built at all.
void StoreLink(TPointLink& from, const TPointLink& link);

// Names Method's thunk the first time a link of this kind is stored; later calls only return it.
// Owner is a parameter of its own for the reason CallPoint gives.
template <class Owner, auto Method, bool Numbered>
TPointThunk NamedThunk() {
  constexpr TPointThunk code = &CallPoint<Owner, Method>;
  static const bool named =
      (RegisterPoint(code, MethodNameOf(PointSignature<Method>()), Numbered), true);
  (void)named;
  return code;
}

template <auto Method, bool Numbered>
void LinkNamed(TPointLink& from, PointOwnerOf<Method>* to, std::uint16_t index) {
  StoreLink(from, TPointLink{NamedThunk<PointOwnerOf<Method>, Method, Numbered>(), to, index});
}
}  // namespace detail

// The link that calls `Method` of `object` with `index`: MakeLink<&TOZHub::InEvent>(0, hub).
// It is a bare value: nothing checks where it is stored, and the wiring listing cannot name it.
template <auto Method>
TPointLink MakeLink(std::uint16_t index, detail::PointOwnerOf<Method>* object) {
  return TPointLink{&detail::CallPoint<detail::PointOwnerOf<Method>, Method>, object, index};
}

// One row of a link table: Link<&TOZHub::InEvent>(Key->OutClick, Hub) joins the output (or data
// input) on the left to the point method of the element on the right. A point takes one link:
// linking it again throws std::logic_error, so a doubled statement stops the network from being
// built. (Wiring.h has the form for a numbered family.)
template <auto Method>
void Link(TPointLink& from, detail::PointOwnerOf<Method>* to, std::uint16_t index = 0) {
  detail::LinkNamed<Method, false>(from, to, index);
}

void MakeInteger(TData& data, std::int32_t value);
void MakeReal(TData& data, double value);
void MakeString(TData& data, const SharedString& value);
void MakeArray(TData& data, TArrayRef* array);

// A fresh record of one kind, for settings and constants: ClearZero->Data = IntegerValue(0).
TData IntegerValue(std::int32_t value);
TData RealValue(double value);
TData StringValue(const SharedString& value);

// Firing an event output. FireValue hands the receiver the caller's own record, so what the
// receiver changes (a consumed value, for one) is visible to the caller afterwards.
inline void FireValue(const TPointLink& link, TData& value) {
  if (link.Code) link.Code(link.Object, value, link.Index);
}
void FireNull(const TPointLink& link);
void FireInteger(const TPointLink& link, std::int32_t value);
void FireReal(const TPointLink& link, double value);
void FireString(const TPointLink& link, const SharedString& value);

// Reading a data input. The operations taking `incoming` (the value that came with the current
// event) consume it when the input is not linked: the first unlinked operand of a handler takes
// the event value, every later one sees null and falls back to its default.
void PullRaw(const TPointLink& link, TData& result);
TData PullValue(TData& incoming, const TPointLink& link);
TData PullValue(TData& incoming, const TPointLink& link, const TData& defaultValue);
SharedString PullText(TData& incoming, const TPointLink& link,
                      const SharedString& defaultText = SharedString());
std::int32_t PullInteger(TData& incoming, const TPointLink& link, std::int32_t defaultValue = 0);
double PullReal(TData& incoming, const TPointLink& link, double defaultValue = 0.0);
TArrayRef* PullArray(const TPointLink& link);

// Conversions; they never fail.
SharedString AsText(const TData& value);
std::int32_t AsInteger(const TData& value);
double AsReal(const TData& value);
std::int32_t AsIndex(const TData& value);

std::string FormatInteger(std::int32_t value);
std::int32_t ParseInteger(std::string_view text);
std::string FormatReal(double value);
double ParseReal(std::string_view text);

}  // namespace juv
