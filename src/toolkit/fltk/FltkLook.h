// How the desktop backend looks: the classic Windows system colours, window frames and the faces
// of push buttons and radio boxes; the control fonts are in Fonts.h, the placement of text in
// TextLayout.h. Everything draws with FLTK into the current window. Rectangles are in the
// window's coordinates of the model; the helpers scale them by the backend's one scale (Scale.h)
// as they draw, and open fonts at the scaled size, so that text is drawn at its size rather than
// enlarged.
//
// Deliberately not here: which control draws what and when (Paint.cpp decides that), and any
// state. The scale and high contrast, set once at start-up, are the exception.
#pragma once

#include <FL/Enumerations.H>

#include <cstdint>
#include <string_view>

#include "toolkit/Control.h"
#include "toolkit/PanelPaint.h"
#include "toolkit/Scale.h"

namespace juv::fltk {

// The backend's scale: set before the first widget is made, and not changed after.
void SetScale(TScale scale);
const TScale& Scale();
// High contrast: the system colours are then those of a black-and-white scheme, and the keys'
// captions the system's button text. Set with the platform's (TPlatform::HighContrast).
void SetHighContrast(bool on);
bool HighContrast();

// A toolkit colour as FLTK draws it: 0x00BBGGRR, or a system colour from the classic Windows
// defaults, or in high contrast the black-and-white scheme, when the top bit is set (an unknown
// number is black, as GetSysColor gives).
Fl_Color ResolveColor(TColor color);
// One system colour of the scheme in use, as 0x00BBGGRR.
TColor SystemColorValue(std::uint8_t number);

// The frame a window's styles give it, drawn from `outer` inwards (a one-pixel border, then a
// sunken two-pixel client edge); returns the client rectangle. Agrees with ClientRect.
TPaintRect DrawWindowFrame(const TControl& control, const TPaintRect& outer);

// A one-pixel rectangle with its top and left edges in one colour and its bottom and right edges
// in another; the top-right corner belongs to the bottom-right colour, the bottom-left corner to
// the top-left one.
void FrameRect(const TPaintRect& rect, Fl_Color topLeft, Fl_Color bottomRight);
void FillRect(const TPaintRect& rect, Fl_Color color);
// The dotted rectangle of keyboard focus (solid in high contrast), in a colour that stands out
// from what it is drawn on.
void DrawFocusRect(const TPaintRect& rect, Fl_Color color);

// Carries out a panel's paint plan with its client rectangle placed at `client`.
void DrawPanelSteps(const TPanelControl& panel, const TPaintRect& client);

// The classic push button in its client rectangle: raised face, or pushed in.
void DrawPushButton(const TPaintRect& client, std::string_view caption, const TControlFont& font,
                    bool pushed, bool focused, bool enabled);
// The classic radio box: the round check mark on the left, the caption beside it in `color`.
void DrawRadioBox(const TPaintRect& client, std::string_view caption, const TControlFont& font,
                  Fl_Color background, Fl_Color color, bool transparent, bool checked, bool focused,
                  bool enabled);

}  // namespace juv::fltk
