// How a container is written: the base classes that own a container's elements, and the
// one-line form of a link.
//
// A container's constructor reads like a list of links. Elements are created in declaration
// order with Create, the boundary (the TOZEditMulti through which the parent reaches in) first.
// Then, element by element, its settings are set, a standing element's container is built and
// attached with Nest at that element's turn, and its outgoing links are stored, one statement per
// link. PointAndZeroKeys, for instance, links
//   boundary OutEntry1 fires AddPoint InEntry1;   AddPoint OutExit1 fires PointZerosHub InEvent;
//   AddDoubleZero ArgImport1 reads PointZerosX ValData2;   PointZerosX ArgData reads boundary
//   ValImport1
// and writes them as
//   Link<&TOZMultiElement::InEntry, 1>(Boundary->OutEntry(1), AddPoint);
//   Link<&TOZHub::InEvent>(AddPoint->OutExit(1), PointZerosHub);
//   Link<&TOZGetData::ValData, 2>(AddDoubleZero->ArgImport(1), PointZerosX);
//   Link<&TOZEditMulti::ValImport, 1>(PointZerosX->ArgData, Boundary);
//
// A panel container's constructor takes the control to build on. It makes and initialises its
// panel before anything else, so that the container's keys and labels can be created on the
// panel's control; the panel still comes second in declaration order, after the boundary:
//   auto panel = MakePanel(parentControl, kPanelLook);
//   Boundary = Create<TOZEditMulti>();
//   DigitPadPanel = AdoptPanel(std::move(panel));
//   KeyEight = Create<TOZButton>(DigitPadPanel->Control());
//
// Points of a numbered family (OutExit1, OutExit2, ...) are written with their number, counted
// from 1 as in their names: on the source side through the accessor (OutExit(1), ArgImport(2),
// OutEvent(3)), on the target side as the second template argument (InExit1 is
// <&TOZEditMulti::InExit, 1>). A point that belongs to no family takes no number.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "containers/ozChildPanel.h"
#include "containers/ozEditMulti.h"
#include "containers/ozMultiElement.h"
#include "core/Object.h"
#include "core/Share.h"

namespace juv {

// One row of a link table whose target is member `Number` (counting from 1) of a numbered family
// of event inputs or data outputs; the link carries Number - 1.
template <auto Method, std::uint16_t Number>
void Link(TPointLink& from, detail::PointOwnerOf<Method>* to) {
  static_assert(Number >= 1, "numbered points count from 1");
  from = MakeLink<Method>(Number - 1, to);
}

// Builds container C for its standing element and attaches it: C's whole network, nested
// containers included, is built during this call. The caller keeps the container.
template <class C>
std::unique_ptr<C> BuildContainer(TOZMultiElement* standing) {
  auto container = std::make_unique<C>();
  standing->Attach(container->Boundary);
  return container;
}

// The same for a ChildPanel container: it is built on the standing element's ParentControl, and
// its panel is placed there once it is attached.
template <class C>
std::unique_ptr<C> BuildContainer(TOZChildPanel* standing) {
  auto container = std::make_unique<C>(standing->ParentControl());
  standing->Attach(container->Boundary);
  standing->AttachPanel(container->Panel());
  return container;
}

// The base of the container classes. Each container declares `TOZEditMulti* Boundary` as its first
// element; the parent reads it to attach the container. It owns the container's elements and
// destroys them in declaration order, then the containers nested in it in the order they were
// built. It holds no links and takes part in no event.
class TContainer : public TObject {
 public:
  ~TContainer() override {
    for (auto& element : elements_) element.reset();
    for (auto& nested : nested_) nested.reset();
  }

 protected:
  // The next element in declaration order.
  template <class T, class... Args>
  T* Create(Args&&... args) {
    return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
  }

  // An element made before its place in the declaration order: a ChildPanel container makes and
  // initialises its panel before anything else, but declares it second, after the boundary.
  template <class T>
  T* Adopt(std::unique_ptr<T> element) {
    T* raw = element.get();
    elements_.push_back(std::move(element));
    return raw;
  }

  // Builds and attaches the container that `standing` stands for, at the standing element's turn.
  template <class C, class Standing>
  C* Nest(Standing* standing) {
    std::unique_ptr<C> container = BuildContainer<C>(standing);
    C* raw = container.get();
    nested_.push_back(std::move(container));
    return raw;
  }

 private:
  std::vector<std::unique_ptr<TObject>> elements_;
  std::vector<std::unique_ptr<TObject>> nested_;
};

// The base of the containers that show a panel on their parent's window. The panel is made before
// the other elements (they are created on its control) and adopted second, after the boundary.
class TPanelContainer : public TContainer {
 public:
  // Read by the parent when it places the container.
  TOZPanel* Panel() const { return panel_; }

 protected:
  template <class T>
  T* AdoptPanel(std::unique_ptr<T> panel) {
    panel_ = panel.get();
    return Adopt(std::move(panel));
  }

 private:
  TOZPanel* panel_ = nullptr;
};

}  // namespace juv
