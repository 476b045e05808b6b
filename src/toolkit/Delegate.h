// A bound method with arguments: the code and the object, two words, no allocation. The toolkit
// uses it for the notifications a control hands to its element (mouse, keys, messages, close
// query); parameterless notifications use TMethod from the core.
#pragma once

#include "core/Helpers.h"

namespace juv {

template <class Signature>
struct TDelegate;

template <class R, class... Args>
struct TDelegate<R(Args...)> {
  R (*Code)(void* object, Args... args) = nullptr;
  void* Object = nullptr;

  explicit operator bool() const noexcept { return Code != nullptr; }
  R operator()(Args... args) const { return Code(Object, args...); }
  friend bool operator==(const TDelegate&, const TDelegate&) = default;
};

namespace detail {
template <class Method>
struct DelegateTraits;
template <class C, class R, class... Args>
struct DelegateTraits<R (C::*)(Args...)> {
  using Owner = C;
  using Type = TDelegate<R(Args...)>;
  template <auto Method>
  static R Call(void* object, Args... args) {
    return (static_cast<C*>(object)->*Method)(args...);
  }
};
}  // namespace detail

// MakeDelegate<&TOZWin::MouseDown>(win): a virtual method is dispatched virtually.
template <auto Method>
typename detail::DelegateTraits<decltype(Method)>::Type MakeDelegate(
    typename detail::DelegateTraits<decltype(Method)>::Owner* object) {
  using Traits = detail::DelegateTraits<decltype(Method)>;
  return {&Traits::template Call<Method>, object};
}

inline bool operator==(const TMethod& a, const TMethod& b) {
  return a.Code == b.Code && a.Object == b.Object;
}

inline void Invoke(const TMethod& method) {
  if (method.Code) method.Code(method.Object);
}

}  // namespace juv
