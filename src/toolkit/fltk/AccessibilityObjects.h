// The ATK objects of the accessibility bridge (Accessibility.h): one per control a client has
// asked about, the application's root, a list's items and a frame's result notification.
//
// An object asks the bridge (Accessibility.cpp) for what depends on the whole tree and hands it
// the actions a client requests; what changed is compared against what was last reported here,
// so the bridge can tell clients just that.
#pragma once

#include <atk/atk.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Control.h"

namespace juv::fltk {

// What was last reported to clients of one control's object.
struct TReported {
  std::string Name, Description, Text;
  std::uint64_t States = 0;  // bit n: AtkStateType n
  int Caret = 0, SelectionStart = 0, SelectionEnd = 0;
  int ItemIndex = -1;
  // The children handed out (each referenced), once a client asked for them.
  std::vector<AtkObject*> Children;
  bool ChildrenKnown = false;
  // A list's items, made as clients ask, by position (null where none was asked for).
  std::vector<AtkObject*> Items;
  // The frame's notification, once something was announced on it.
  AtkObject* Notification = nullptr;
};

// A new object for the control (one reference, the caller's).
AtkObject* NewControlAccessible(TControl* control);
AtkObject* NewRootAccessible();
// Null when the object is no control's, or its control is gone.
TControl* ControlOf(AtkObject* object);
TReported* ReportedOf(AtkObject* object);
// The control is gone: the object answers as defunct from now on.
void DetachAccessible(AtkObject* object);
// The states the object has now, as TReported::States.
std::uint64_t StatesOf(AtkObject* object);
// A list's item object, made on first need (borrowed).
AtkObject* ItemAccessible(AtkObject* list, int index);
// The list's items were replaced: the item objects handed out so far are defunct.
void DropItems(AtkObject* list);
// The frame's notification: made on first need (borrowed), given `text` and made to appear anew.
void Notify(AtkObject* frame, const std::string& text);
// Valid UTF-8 for clients: bytes that are not become U+FFFD.
std::string Utf8(std::string_view text);

// Provided by the bridge (Accessibility.cpp).
// The object of the control, made on first need (borrowed); null for the application window.
AtkObject* AccessibleOf(TControl* control);
AtkObject* RootAccessible();
// The forms on screen, and a control's children as clients see them, in reading order
// (ReadingOrder.h): both the count and each child's index come from these.
std::vector<TControl*> ShownForms();
std::vector<TControl*> ExposedChildren(TControl* control);
// The form's window lost the desktop's focus to another window and has not had it back: it is
// not active, and its control with the model's focus is not focused.
bool Away(const TControl* form);
// Runs `action` from FLTK's loop, after GLib's dispatch has returned.
void Defer(std::function<void()> action);

}  // namespace juv::fltk
