#include "toolkit/Palette.h"

#include "toolkit/Platform.h"

namespace juv {

namespace {

// A form and the controls Windows draws as buttons stand on the dialog face; the rest are
// fields.
TColorUse BackgroundUse(const TControl& control) {
  switch (control.Kind()) {
    case TControlKind::Applet:
    case TControlKind::Form:
    case TControlKind::Button:
    case TControlKind::RadioBox:
      return TColorUse::Face;
    default:
      return TColorUse::Window;
  }
}

// What the control's text is drawn on: the control itself, or through a transparent one, the
// first parent that is not.
const TControl& Ground(const TControl& control) {
  const TControl* ground = &control;
  while (ground->Transparent() && ground->Parent()) ground = ground->Parent();
  return *ground;
}

}  // namespace

TColor SystemColorOf(TColorUse use) {
  switch (use) {
    case TColorUse::Window:
      return SystemColor(ColorWindow);
    case TColorUse::WindowText:
      return SystemColor(ColorWindowText);
    case TColorUse::Face:
      return SystemColor(ColorButtonFace);
    case TColorUse::FaceText:
      return SystemColor(ColorButtonText);
  }
  return SystemColor(ColorWindowText);
}

TColor PaletteColor(TColor own, TColorUse use, bool highContrast) {
  return highContrast ? SystemColorOf(use) : own;
}

TColor BackgroundColor(const TControl& control) {
  return PaletteColor(control.Color(), BackgroundUse(control), control.Platform().HighContrast());
}

TColor TextColor(const TControl& control) {
  const TColorUse text = BackgroundUse(Ground(control)) == TColorUse::Face ? TColorUse::FaceText
                                                                           : TColorUse::WindowText;
  return PaletteColor(control.Font().Color, text, control.Platform().HighContrast());
}

}  // namespace juv
