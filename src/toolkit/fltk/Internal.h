// What the pieces of the desktop backend share: the widgets behind the controls and the pointer
// state they keep. Each widget's work is spread over the pieces by job, the same way the Windows
// backend is split:
//
//   Fltk.cpp        the platform: display, message loop, timers, icon, command line
//   Controls.cpp    making the widgets, placing them and applying the controls' settings
//   Events.cpp      FLTK's pointer and key events turned into the controls' user actions
//   Paint.cpp       drawing the controls' faces and the entry field's frame
//   MessageBox.cpp  the message box
//   Opener.cpp      files opened with the desktop's program for them (xdg-open)
//
// Nothing outside this directory includes this header.
#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>

// X.h, which the pieces include before this header, names a close-down mode DestroyAll; the
// platform's method of that name is meant here.
#undef DestroyAll

#include <cstdint>
#include <string_view>

#include "toolkit/fltk/Fltk.h"
#include "toolkit/fltk/FltkLook.h"
#include "toolkit/fltk/Fonts.h"
#include "toolkit/fltk/TextLayout.h"

namespace juv::fltk {

// The widget of a control of this backend; none for another control, or while its widget is being
// made. Every change of a setting goes this way, so it is a lookup in the table MakeWidget and
// DropWidget keep rather than a cross-cast to the half of the control that holds the widget,
// which cost more than the rest of the change.
Fl_Widget* WidgetOf(const TControl* control);

// The control's rectangle and its client rectangle in its window's coordinates, in the model's
// pixels (the widgets stand at these scaled); a form's is its client area.
TPaintRect OnWindow(const TControl& control);
TPaintRect ClientOnWindow(const TControl& control);

// The frame box types of the entry field, registered once with FLTK; FrameBox picks the one the
// control's styles ask for.
void RegisterFrameBoxes();
Fl_Boxtype FrameBox(const TControl& control);

// The font of the message box, its button and the tooltips.
TControlFont DialogFont();

// The pointer over one control, turned into the control's mouse actions.
class TPointer {
 public:
  explicit TPointer(TControl* control) : control_(control) {}

  // Whether the pushed look applies: the left button went down here and is over the control.
  bool Held() const { return held_ && inside_; }

  void Press(const Fl_Widget& widget);
  void Drag(const Fl_Widget& widget);
  // Returns whether the release completes a click.
  bool Release(const Fl_Widget& widget);
  void Over(const Fl_Widget& widget);
  void Gone();
  // After a group has handed an entering or moving pointer to a child under it: over the widget
  // when it is still the one below the mouse, else gone from it.
  void Track(const Fl_Widget& widget);

 private:
  TMouseInfo Info(const Fl_Widget& widget, std::uint8_t button, std::uint32_t shift) const;

  TControl* control_;
  bool hovering_ = false;
  bool held_ = false;
  bool inside_ = false;
};

// Every control but the form and the edit: draws its kind's look from the control's state. A
// group, so that any control can hold others (the panels hold the keys).
class TControlWidget final : public Fl_Group {
 public:
  TControlWidget(TFltkPlatform& platform, TControl* control);
  // The children belong to their own controls, which delete them.
  ~TControlWidget() override;

  // The backend places the children itself.
  void resize(int x, int y, int w, int h) override { Fl_Widget::resize(x, y, w, h); }

  void draw() override;
  int handle(int event) override;

 private:
  int KeyDown();
  int KeyUp();
  // The user picks the item under the pointer.
  void SelectAt(int y);
  // A list's scroll bar under a pressed button: true when the press was on it, which scrolls or
  // takes hold of the thumb.
  bool ScrollBarPush();

  void DrawFace(const TPaintRect& client);
  void DrawLabel(const TPaintRect& client);
  void DrawList(const TPaintRect& client, bool focused);
  void DrawScrollBar(const TPaintRect& client);

  TFltkPlatform& platform_;
  TControl* control_;
  TPointer pointer_;
  bool spaceDown_ = false;
  int thumbHold_ = -1;  // while the thumb is dragged: the pointer's height above its top
};

// The entry field: FLTK's input edits the text itself and reports each change of it; the keys
// reach the control first, so that a key-down handler may take a key away from the field.
class TEditWidget final : public Fl_Input {
 public:
  TEditWidget(TFltkPlatform& platform, TEditControl* control);

  // Takes the control's looks: frame, colours, password masking; the font when it is next
  // needed, so that no face is opened before the control's own is set.
  void Refresh();
  void ShowText(std::string_view text);
  // FL_PASTE: the clipboard's or the primary selection's text, as the model's TakePaste makes
  // it, in place of the selection; nothing for a text of several lines.
  int Paste();

  void draw() override;
  int handle(int event) override;

 private:
  void TakeFont();
  static void Edited(Fl_Widget* widget, void*);

  TFltkPlatform& platform_;
  TEditControl* control_;
  TPointer pointer_;
  bool fontStale_ = true;
};

// A form: a top-level window whose client area is the form's.
class TFormWidget final : public Fl_Double_Window {
 public:
  TFormWidget(TFltkPlatform& platform, TFormWindow* form);
  ~TFormWidget() override;

  std::uint8_t windowState = 0;
  // Inside the model's answer to the window manager's resize: the window already stands where
  // the model is being moved to, so placing it again is left out.
  bool Following() const { return following_; }

  int handle(int event) override;
  // The window manager resizes the window: the model follows.
  void resize(int x, int y, int w, int h) override;

 private:
  int Key(int event);
  static void CloseBox(Fl_Widget*, void* data);

  TFltkPlatform& platform_;
  TFormWindow* form_;
  TPointer pointer_;
  bool following_ = false;
};

}  // namespace juv::fltk
