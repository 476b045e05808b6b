// TOZMainForm: the element that stands for the program's top-level window. Besides the common
// windowed properties it owns the toolkit's application window (when none exists yet), sets the
// frame style, icon and caption, turns the form's keyboard, activation, show, move, resize,
// paint and close notifications into event outputs, and announces the start of the program
// through StartupList (OutCreate, once).
//
// The constructor makes the application window (if need be) and the form at once, on the
// installed platform, and adds the start-up entry to StartupList (nothing is added while no
// start-up list exists). Caption, icon and TaskbarHidden are set through setters and not stored.
// Init applies its own selection of properties; Ctl3D, Transparent, TabOrder and Hint do not
// apply to a form.
#pragma once

#include <cstdint>

#include "shell/Win.h"
#include "toolkit/Delegate.h"
#include "toolkit/Form.h"

namespace juv {

class TOZMainForm : public TOZWin {
 public:
  explicit TOZMainForm(TControl* parentControl);
  ~TOZMainForm() override;

  std::uint8_t CloseMode = 0;     // a form without the application window: 0 close hides it
  std::uint8_t DragByClient = 0;  // 1: a button pressed in the client area drags the window
  std::uint8_t AlphaBlend = 0;    // opacity, 255 opaque
  std::uint8_t WindowState = 0;   // applied at the first show: 1 minimized, 2 maximized
  std::uint8_t BorderStyle = 0;   // frame style 0..7, see Init
  // Called with 0 at the first show and with 1 whenever a close is not refused.
  TDelegate<void(std::uint8_t)> ShowHook;

  TPointLink ArgBlockClose;  // a non-zero integer refuses the close

  TPointLink OutActivate;    // null
  TPointLink OutDeactivate;  // null
  TPointLink OutKeyDown;     // integer virtual-key code
  TPointLink OutKeyUp;       // integer virtual-key code
  TPointLink OutResize;      // null
  TPointLink OutShow;        // null
  TPointLink OutCreate;      // null, once, from the start-up entry
  TPointLink OutMove;        // null, once Init has run
  TPointLink OutPaint;       // real: the form's window handle
  TPointLink OutClose;       // null, when a close is accepted
  void ListPoints(TPointList& list) const override {
    TOZWin::ListPoints(list);
    list.Point("ArgBlockClose", ArgBlockClose);
    list.Point("OutActivate", OutActivate);
    list.Point("OutDeactivate", OutDeactivate);
    list.Point("OutKeyDown", OutKeyDown);
    list.Point("OutKeyUp", OutKeyUp);
    list.Point("OutResize", OutResize);
    list.Point("OutShow", OutShow);
    list.Point("OutCreate", OutCreate);
    list.Point("OutMove", OutMove);
    list.Point("OutPaint", OutPaint);
    list.Point("OutClose", OutClose);
  }

  // Caption and icon go to the application window too when the form owns it.
  void SetCaption(const SharedString& caption);
  void SetIcon(TIconHandle icon);
  // 1 takes the owned application window off the task bar; any other value does nothing.
  void SetTaskbarHidden(std::uint8_t hidden);

  void Init() override;
  void MouseDown(const TMouseInfo& info) override;
  // Replaces the base handler: it fires no focus outputs, passes nothing on and returns 0.
  std::intptr_t HandleMessage(TMessage& message) override;

  // After the wiring: the application window's visibility follows Visible, then StartupList
  // runs.
  void Start();

  TFormWindow* FormControl() const { return static_cast<TFormWindow*>(Control()); }
  TAppletWindow* Applet() const { return applet_; }
  bool OwnsApplet() const { return ownsApplet_; }
  bool ShownOnce() const { return shownOnce_; }

 private:
  void KeyDown(std::int32_t& key);
  void KeyUp(std::int32_t& key);
  void Shown();
  void Resized();
  void CloseQuery(bool& accept);
  void Painted();
  void StartupEntry();

  TAppletWindow* applet_;
  bool ownsApplet_;
  bool shownOnce_ = false;
  bool paintInstalled_ = false;
};

}  // namespace juv
