/*
 * Walks a built network and turns each set link into a line of text or a callback. The walk
 * gathers a network's elements into a flat record, hands it to a visitor, then descends into
 * nested containers. Both public functions share that walk and the same point collector, so they
 * cover the same links in the same order. The records hold only pointers and views into live
 * elements, so the network must stay unchanged while a call runs.
 */
#include "containers/WiringListing.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "containers/Wiring.h"

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace juv {

namespace {

// One network: the path that heads its section, and its elements by name in listing order.
struct TNetwork {
  std::string Heading;
  std::vector<std::pair<std::string_view, const TObject*>> Elements;
};

// The class of `object` as its declaration spells it, without namespaces ("TPendingOperation").
std::string ClassName(const TObject& object) {
  std::string name = typeid(object).name();
#if __has_include(<cxxabi.h>)
  int status = 0;
  // The demangler allocates its result with malloc, hence the free deleter. If it fails, the raw
  // type name stays in use.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
  if (status == 0 && demangled) name = demangled.get();
#endif
  // The part after the last "::" outside template arguments and "(anonymous namespace)".
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    const char c = name[i];
    // Brackets raise the depth, so only a "::" at depth 0 moves the start. For "juv::(anonymous
    // namespace)::TPad" the start goes to 5, then to 28, leaving "TPad".
    depth += (c == '<' || c == '(' || c == '{') ? 1 : (c == '>' || c == ')' || c == '}') ? -1 : 0;
    if (depth == 0 && c == ':' && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

std::string_view NameIn(const TElementList& list, const TObject* element) {
  const std::string_view name = list.NameOf(element);
  return name.empty() ? std::string_view("?") : name;
}

void AddElements(const TElementList& list, TNetwork& network) {
  list.ForEach([&network](std::string_view name, const TObject& element) {
    network.Elements.emplace_back(name, &element);
  });
}

// A container's network and then, depth first, those nested in it.
void VisitContainer(const TContainer& container, const std::string& path,
                    const std::function<void(const TNetwork&)>& visit) {
  // The class goes into the heading only; the path handed down to nested containers stays free of
  // it.
  TNetwork network{path + " (" + ClassName(container) + ")", {}};
  AddElements(container.Elements(), network);
  visit(network);
  container.ForEachNested([&](const TObject& standing, const TContainer& nested) {
    VisitContainer(nested, path + "." + std::string(NameIn(container.Elements(), &standing)),
                   visit);
  });
}

// Every network of the program, in listing order.
void VisitNetworks(const TOZMainForm& form, const TTopLevelElements& elements,
                   std::string_view name, const std::function<void(const TNetwork&)>& visit) {
  // The form is not taken from the element list, so it is entered by hand. Being first, its own
  // links lead the section, and links that reach it find a name.
  TNetwork top{std::string(name) + " (top level)", {{"Form", &form}}};
  AddElements(elements.Elements(), top);
  visit(top);
  elements.ForEachKept([&](const TObject* standing, const TObject& kept) {
    // Kept objects that are not containers have no inner network and are passed over.
    if (const auto* container = dynamic_cast<const TContainer*>(&kept)) {
      VisitContainer(*container,
                     std::string(name) + "." + std::string(NameIn(elements.Elements(), standing)),
                     visit);
    }
  });
}

// The set links of one element's points, with their names.
class TSetPoints final : public TPointList {
 public:
  struct TPoint {
    std::string Name;
    const TPointLink* Link;
  };
  std::vector<TPoint> Points;

 private:
  void Visit(std::string_view name, std::size_t number, const TPointLink& link) override {
    if (!link.IsSet()) return;
    // A number of 0 leaves the name bare, while "OutEntry" with 2 becomes "OutEntry2".
    Points.push_back({std::string(name) + (number ? std::to_string(number) : ""), &link});
  }
};

// "Method", "Method3" or "Method (index 2)": the target's point method as the listing names it.
std::string TargetPoint(const TPointLink& link) {
  const TPointName* point = FindPointName(link.Code);
  if (!point) return "?";
  std::string_view method = point->Method;
  // Cuts the class off: in "TOZEditMulti::InExit" the colons stand at 12, so 14 characters go and
  // "InExit" remains.
  if (const std::size_t colons = method.rfind("::"); colons != std::string_view::npos)
    method.remove_prefix(colons + 2);
  std::string text(method);
  // Links count from 0 and member names from 1, so index 1 on InEntry prints "InEntry2".
  if (point->Numbered)
    text += std::to_string(link.Index + 1);
  else if (link.Index != 0)
    text += " (index " + std::to_string(link.Index) + ")";
  return text;
}

}  // namespace

std::string ListWiring(const TOZMainForm& form, const TTopLevelElements& elements,
                       std::string_view name) {
  std::string text;
  VisitNetworks(form, elements, name, [&text](const TNetwork& network) {
    std::map<const void*, std::string_view> names;
    // The whole map is filled before a line is written, because a link may reach an element
    // created later. Targets match by address within this one network.
    for (const auto& [elementName, element] : network.Elements) names[element] = elementName;
    if (!text.empty()) text += '\n';
    text += network.Heading + '\n';
    for (const auto& [elementName, element] : network.Elements) {
      // A fresh collector per element keeps one element's points from being listed again under the
      // next.
      TSetPoints points;
      element->ListPoints(points);
      for (const TSetPoints::TPoint& point : points.Points) {
        const auto target = names.find(point.Link->Object);
        text += "  " + std::string(elementName) + '.' + point.Name + " -> " +
                std::string(target == names.end() ? std::string_view("?") : target->second) + '.' +
                TargetPoint(*point.Link) + '\n';
      }
    }
  });
  return text;
}

void ForEachLink(const TOZMainForm& form, const TTopLevelElements& elements,
                 const std::function<void(const TPointLink& link)>& visit) {
  // The name may be empty because this visitor never reads the headings. It passes on the links
  // stored in the elements, not copies.
  VisitNetworks(form, elements, "", [&visit](const TNetwork& network) {
    for (const auto& [elementName, element] : network.Elements) {
      TSetPoints points;
      element->ListPoints(points);
      for (const TSetPoints::TPoint& point : points.Points) visit(*point.Link);
    }
  });
}

}  // namespace juv
