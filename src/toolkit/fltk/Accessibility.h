// Screen readers' view of the desktop backend: the controls' model (names, roles, states, text)
// handed to assistive technologies over AT-SPI, through ATK and Debian's ATK bridge.
//
// The bridge connects once the first window is on screen, and only when an accessibility bus is
// found within a short deadline (NO_AT_BRIDGE=1 keeps it off); until then, and when it stays
// off, these calls cost a test of one flag. What changed is reported after every FLTK event and
// timer pass, so each user action is told on its own; actions that clients ask for (a click, a
// new text) run from FLTK's loop, as the user's own would.
//
// Only the backend's own pieces call these; nothing here exposes an ATK or GLib type.
#pragma once

#include "toolkit/Control.h"

namespace juv {
class TFltkPlatform;
}

namespace juv::fltk {

// Looks for the accessibility bus and connects once found; a second call does nothing.
void StartAccessibility(TFltkPlatform& platform);
// Disconnects and forgets every accessible object; before the controls go.
void StopAccessibility();
// Something of the control changed (its setting, or its text as the user typed).
void AccessibleChanged(TControl* control, TSetting setting);
// The control took the keyboard focus.
void AccessibleFocusMoved(TControl* control);
// The control is being destroyed.
void AccessibleGone(TControl* control);

}  // namespace juv::fltk
