// The root class of every network element.
//
// Ownership is written down once, here: whoever creates an element owns it (a container owns the
// elements of its inner network, the entry routine the top-level ones) and deletes it through this
// base. Links and references between elements never own.
#pragma once

namespace juv {

class TPointList;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // Reports each outgoing point (event output Out..., data input Arg...) under the name its class
  // declares, base class first, then in declaration order; the wiring listing reads the links
  // through it. An element without outgoing points reports none.
  virtual void ListPoints(TPointList& list) const { (void)list; }
};

}  // namespace juv
