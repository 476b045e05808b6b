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
//   Boundary = Create<TOZEditMulti>("Boundary");
//   DigitPadPanel = AdoptPanel("DigitPadPanel", "DigitPadPanel", std::move(panel));
//   KeyEight = Create<TOZButton>("KeyEight", "KeyEight", DigitPadPanel->Control());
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
#include "core/ElementList.h"
#include "core/Object.h"
#include "core/Share.h"

namespace juv {

// One row of a link table whose target is member `Number` (counting from 1) of a numbered family
// of event inputs or data outputs; the link carries Number - 1. Like the plain Link, it throws
// std::logic_error for a point that is already linked.
template <auto Method, std::uint16_t Number>
void Link(TPointLink& from, detail::PointOwnerOf<Method>* to) {
  static_assert(Number >= 1, "numbered points count from 1");
  detail::LinkNamed<Method, true>(from, to, Number - 1);
}

// How many points of each family a container's boundary has. A container names each of its
// points (EntryKey = 1, ExitNewX = 1, ...) and takes each count from the family's last name.
struct TBoundaryCounts {
  std::uint16_t Entries = 0;
  std::uint8_t Imports = 0;
  std::uint8_t Exits = 0;
  std::uint16_t Exports = 0;
};

inline void SetBoundaryCounts(TOZEditMulti& boundary, const TBoundaryCounts& counts) {
  boundary.ExitCount = counts.Exits;
  boundary.SetEntryCount(counts.Entries);
  boundary.ImportCount = counts.Imports;
  boundary.SetExportCount(counts.Exports);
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
    elements_.Release();
    for (TNested& nested : nested_) nested.Container.reset();
  }

  // The container's elements by name, in declaration order.
  const TElementList& Elements() const { return elements_; }
  // Calls visit(standing, container) for every nested container, in the order they were built.
  template <class Visit>
  void ForEachNested(Visit&& visit) const {
    for (const TNested& nested : nested_) visit(*nested.Standing, *nested.Container);
  }

 protected:
  // The next element in declaration order, under the name the wiring knows it by.
  template <class T, class... Args>
  T* Create(const char* name, Args&&... args) {
    return elements_.Create<T>(name, std::forward<Args>(args)...);
  }

  // An element made before its place in the declaration order: a ChildPanel container makes and
  // initialises its panel before anything else, but declares it second, after the boundary.
  template <class T>
  T* Adopt(const char* name, std::unique_ptr<T> element) {
    return elements_.Adopt(name, std::move(element));
  }

  // Builds and attaches the container that `standing` stands for, at the standing element's turn.
  template <class C, class Standing>
  C* Nest(Standing* standing) {
    std::unique_ptr<C> container = BuildContainer<C>(standing);
    C* raw = container.get();
    nested_.push_back({standing, std::move(container)});
    return raw;
  }

 private:
  struct TNested {
    const TObject* Standing;
    std::unique_ptr<TContainer> Container;
  };
  TElementList elements_;
  std::vector<TNested> nested_;
};

// The base of the containers that show a panel on their parent's window. The panel is made before
// the other elements (they are created on its control) and adopted second, after the boundary.
class TPanelContainer : public TContainer {
 public:
  // Read by the parent when it places the container.
  TOZPanel* Panel() const { return panel_; }

 protected:
  template <class T>
  T* AdoptPanel(const char* name, std::unique_ptr<T> panel) {
    panel_ = panel.get();
    return Adopt(name, std::move(panel));
  }

 private:
  TOZPanel* panel_ = nullptr;
};

}  // namespace juv
