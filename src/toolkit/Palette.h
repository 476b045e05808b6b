// The colours a control is drawn in. Normally its own: the background and font colours its look
// gave it. In high contrast (TPlatform::HighContrast) every part takes instead the system colour
// for what it paints, so that text always stands on the background the system pairs it with,
// whatever colours the calculator chose: a backend then draws system colours only (Windows its
// high-contrast scheme, the desktop backend its black-and-white one). The model keeps its own
// colours either way; only what is drawn changes.
//
// Deliberately not here: the values of the system colours, which each backend resolves.
#pragma once

#include <cstdint>

#include "toolkit/Control.h"

namespace juv {

// What a colour paints, each use with its system colour in high contrast.
enum class TColorUse : std::uint8_t {
  Window,      // the background of a field: a label, panel, entry field or list
  WindowText,  // text on a field
  Face,        // the background of a form and of what stands on it as a button does
  FaceText,    // text on a face: a key's caption, a radio box's
};

// The system colour of `use`.
TColor SystemColorOf(TColorUse use);
// `own`, or in high contrast the system colour of `use`.
TColor PaletteColor(TColor own, TColorUse use, bool highContrast);

// The control's background and text as drawn. A transparent control shows its parent's
// background, so its text takes the text use of that background.
TColor BackgroundColor(const TControl& control);
TColor TextColor(const TControl& control);

}  // namespace juv
