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

#include <cstdint>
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
}  // namespace detail

// The link that calls `Method` of `object` with `index`: MakeLink<&TOZHub::InEvent>(0, hub).
template <auto Method>
TPointLink MakeLink(std::uint16_t index, detail::PointOwnerOf<Method>* object) {
  return TPointLink{&detail::CallPoint<detail::PointOwnerOf<Method>, Method>, object, index};
}

// One row of a link table: Link<&TOZHub::InEvent>(Key->OutClick, Hub, 0) joins the output (or
// data input) on the left to the point method of the element on the right.
template <auto Method>
void Link(TPointLink& from, detail::PointOwnerOf<Method>* to, std::uint16_t index = 0) {
  from = MakeLink<Method>(index, to);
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
