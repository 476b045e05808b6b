// The desktop backend: the platform layer on FLTK 1.3 under X11.
//
// Every control is an FLTK widget that draws the classic Windows look from the control's model
// state (FltkLook.h) and turns FLTK's pointer and key events into the control's User... actions,
// so the elements see what they would see on Windows: the keys as virtual-key codes, the click
// after the button comes up over the control, the focus moved only by the model (a click on a
// control that takes the focus, Tab through the form's tab stops). The entry field is FLTK's own
// input, which does its own editing and reports the new text. Forms are top-level windows whose
// client area is the form's size less the frame its styles give it; child controls are stacked
// as Windows stacks child windows, the earliest created on top. Timers are FLTK timeouts that
// collapse overdue periods into one tick. The local time is the system clock.
//
// Not done here: docking (Align other than 0), moving a form by dragging its client area, the
// DragMove system command, custom cursors, and maximising at the first show. Nothing above the
// platform layer sees a type of this backend.
//
// Open the display first; construct one platform; run the program on it; destroy it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Platform.h"
#include "toolkit/Scale.h"

class Fl_RGB_Image;
class Fl_Widget;

namespace juv {

// The command line rebuilt from the program's arguments: blanks between them, an argument that
// is empty or contains a blank in double quotes (so SplitCommandLine gives the arguments back).
std::string JoinCommandLine(int argc, const char* const* argv);

// The Windows virtual-key code of an FLTK key (Fl::event_key()); 0 for a key Windows has no
// code for.
std::int32_t VirtualKeyOf(int flKey);

class TFltkPlatform : public TPlatform {
 public:
  // Connects FLTK to the X display that DISPLAY names. False, with a one-line reason, when there
  // is none; nothing else of this backend may be used then.
  static bool OpenDisplay(std::string& reason);
  // The desktop's resolution, the Xft.dpi resource of the open display; empty when it has none.
  static std::string DesktopDpi();
  // The desktop's high-contrast setting (GNOME's, on a GNOME-like desktop where its schema is
  // installed) is on. Read through the accessibility module, on a thread of its own from
  // ReadDesktopHighContrast on; DesktopHighContrast waits for that read (AccessibilityLoader.cpp).
  static void ReadDesktopHighContrast();
  static bool DesktopHighContrast();

  // Everything the platform shows is drawn at `scale` (Scale.h).
  TFltkPlatform(int argc, const char* const* argv, TScale scale = TScale());
  ~TFltkPlatform() override;

  SharedString CommandLine() override { return commandLine_; }
  // A plain modal box with the text and one OK button, centred on the screen; always OK.
  int MessageBox(TControl* owner, const SharedString& text, const SharedString& caption,
                 std::uint32_t style) override;
  // "ICON0" is the program's own icon; any other name has none.
  TIconHandle LoadIcon(std::string_view name) override;
  void ReleaseCapture() override {}
  // The clipboard Ctrl+V pastes from (not the primary selection, which belongs to selected
  // text).
  void CopyToClipboard(const SharedString& text) override;
  // xdg-open, the desktop's opener (Opener.cpp).
  bool OpenDocument(const SharedString& path, TMethod failed) override;
  // The entry field's own selection.
  bool HasSelection(TEditControl& edit) override;
  // The window manager's frame around the scaled client area (Controls.cpp).
  TPaintRect OnScreen(TFormWindow& form) override;
  void SetOnScreen(TFormWindow& form, const TPaintRect& r) override;
  TPaintRect WorkArea(TFormWindow& form) override;
  // In the black-and-white scheme (Paint.cpp).
  void SetHighContrast(bool on) override;
  void RunMessageLoop(TAppletWindow* applet) override;

  // Called by this backend's own objects.
  void ApplySetting(TControl* control, TSetting setting);
  // The Tab key in the focused control (or the form when nothing has the focus).
  void TabKey(bool backwards);
  // Marks the control's area of its window for repainting.
  void Repaint(const TControl* control);
  // The widget of a new control, made, placed on its parent's and tied to the control (WidgetOf
  // finds it from then on); null for the application window, which has none. DropWidget undoes it.
  Fl_Widget* MakeWidget(TControl* control);
  void DropWidget(const TControl* control, Fl_Widget* widget);
  // Puts the control's widget, and its children's, where the control's bounds say.
  void Place(TControl* control);

 protected:
  std::unique_ptr<TAppletWindow> NewApplet(const SharedString& caption) override;
  std::unique_ptr<TFormWindow> NewForm(TControl* parent, const SharedString& caption) override;
  std::unique_ptr<TButtonControl> NewButton(TControl* parent, const SharedString& text,
                                            std::uint32_t style) override;
  std::unique_ptr<TLabelControl> NewLabel(TControl* parent, const SharedString& text,
                                          std::uint32_t style) override;
  std::unique_ptr<TEditControl> NewEdit(TControl* parent, std::uint32_t style) override;
  std::unique_ptr<TPanelControl> NewPanel(TControl* parent, const TBevel& bevel) override;
  std::unique_ptr<TRadioBoxControl> NewRadioBox(TControl* parent, const SharedString& text,
                                                std::uint32_t style) override;
  std::unique_ptr<TListBoxControl> NewListBox(TControl* parent, std::uint32_t style) override;
  std::unique_ptr<TTooltip> NewTooltip(TControl* control) override;
  std::unique_ptr<TWindowTimer> NewTimer(std::uint32_t interval) override;
  void QuitMessageLoop() override { quit_ = true; }
  void FocusMoved(TControl* control) override;

 private:
  void ShowForm(TFormWindow* form);
  struct TScreenPlace;
  TScreenPlace ScreenPlace(TFormWindow& form);

  // The openers started and not yet ended, collected from the message loop (Opener.cpp).
  class TOpeners {
   public:
    TOpeners() = default;
    TOpeners(const TOpeners&) = delete;
    TOpeners& operator=(const TOpeners&) = delete;
    ~TOpeners();
    void Add(int pid, TMethod failed);

   private:
    struct TChild {
      int Pid;
      TMethod Failed;
    };
    static void Collect(void* self);
    std::vector<TChild> children_;
  };

  SharedString commandLine_;
  std::unique_ptr<Fl_RGB_Image> icon_;
  bool quit_ = false;
  TOpeners openers_;
};

}  // namespace juv
