// Telling the bridge's clients (Accessibility.h) what changed: each object's state is compared
// with what was last reported (TReported), after every FLTK event, timer pass and client action,
// so that what one user action did is told as one change, and two actions as two.
#pragma once

#include <atk/atk.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/Control.h"

class Fl_Window;

namespace juv {
class TFltkPlatform;
}

namespace juv::fltk {

// The objects handed out for the controls of one platform, and what their clients were told.
class TChangeReporter {
 public:
  // The controls are `platform`'s, until Stop.
  void Attach(TFltkPlatform& platform) { platform_ = &platform; }
  // The bridge is connecting: `root` is the application's object (the reporter's reference from
  // now on), and what changes is reported from now on.
  void Begin(AtkObject* root);
  // The bridge is connected: the forms on screen are what clients know first, and the focus is
  // told.
  void Introduce();
  // Nothing is reported any more: every object is detached and let go, the platform forgotten.
  void Stop();
  // Between Begin and Stop.
  bool On() const { return on_; }

  // The object of the control, made on first need (borrowed); null for the application window.
  AtkObject* AccessibleOf(TControl* control);
  AtkObject* Root() const { return root_; }
  // The platform's forms on screen.
  std::vector<TControl*> ShownForms() const;

  // Something of the control changed (its setting, or its text as the user typed).
  void Changed(TControl* control, TSetting setting);
  // The keyboard focus moved.
  void FocusMoved() { focusChanged_ = true; }
  // The window manager gave the top-level `window` the desktop's focus (`focused`), or took it
  // to another window: the window is reported activated or deactivated, with its focused
  // control, so that a screen reader names the window and the control again on the way back.
  void DesktopFocus(const Fl_Window* window, bool focused);
  // The form's window lost the desktop's focus and has not had it back (Away in
  // AccessibilityObjects.h).
  bool Away(const TControl* form) const;
  // The control is being destroyed.
  void Gone(TControl* control);

  // Tells clients what changed since the last report.
  void Flush();
  // Tells the focus anew, as if it had just come, for a client that missed it: the window took
  // the focus before the bridge had learnt who listens.
  void RetellFocus();

 private:
  AtkObject* Existing(TControl* control) const;
  void Mark(AtkObject* object);
  void MarkTree(TControl* control);
  std::vector<AtkObject*> RootChildrenNow();
  void ReportTree();
  void Report(AtkObject* object);
  void ReportAnnouncements();
  void ReportFocus();

  TFltkPlatform* platform_ = nullptr;
  bool on_ = false;
  AtkObject* root_ = nullptr;
  std::vector<AtkObject*> rootChildren_;  // as last reported, referenced
  std::unordered_map<TControl*, AtkObject*> objects_;
  std::vector<AtkObject*> dirty_;  // referenced
  // What controls announced since the last report: each control's object (referenced) and text.
  std::vector<std::pair<AtkObject*, std::string>> announcements_;
  bool treeChanged_ = false;
  bool focusChanged_ = false;
  AtkObject* focused_ = nullptr;       // referenced
  AtkObject* activeFrame_ = nullptr;   // referenced
  std::vector<const TControl*> away_;  // forms whose windows lost the desktop's focus
};

}  // namespace juv::fltk
