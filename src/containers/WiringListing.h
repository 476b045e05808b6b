// The wiring of a built network as text, read from the live links themselves: whatever the
// wiring code stored is what the listing shows, so a changed, added or removed link shows up as a
// changed line. docs/wiring.txt is the calculator's listing, and a test holds it against the
// network the program builds.
//
// The listing is one section per network: the top level first, then every container nested in
// it, depth first in the order they were built. A section opens with the network's path of
// standing-element names and, for a container, its class; then comes one line per link, element
// by element in creation order and point by point in the order the element reports them:
//
//   MainNetwork (top level)
//     KeyPlus.OutClick -> OperatorIndex.InChannel1
//     DigitPad.OutExit1 -> DigitHub.InEvent
//
//   MainNetwork.DigitPad (TDigitPad)
//     Boundary.ArgExport1 -> ...
//
// A source is named "Element.Point" as the element's class declares the point (OutEvent2 is a
// hub's second output). A target is the element of the same network the link reaches, by its
// name there ("Boundary" for the container's boundary, "Form" for the main form), and the point
// method it calls: a member of a numbered family with its number (InEntry2, ValData3), any other
// by its name alone, followed by " (index N)" in the rare case that the link hands it a number
// N other than 0. A "?" stands for what the network cannot name: an element outside it, or a
// point method no Link named (an observer spliced in later, see NetworkTaps).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Share.h"
#include "shell/Program.h"
#include "shell/ozMainForm.h"

namespace juv {

// The listing of the network built on `form` from `elements`; `name` heads the top level and
// starts the path of every container.
std::string ListWiring(const TOZMainForm& form, const TTopLevelElements& elements,
                       std::string_view name = "MainNetwork");

// Calls visit(link) for every link the listing shows, in the listing's order.
void ForEachLink(const TOZMainForm& form, const TTopLevelElements& elements,
                 const std::function<void(const TPointLink& link)>& visit);

}  // namespace juv
