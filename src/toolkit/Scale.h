// The scale of the desktop programs: how many screen pixels one pixel of the model takes.
//
// The model (Control.h) keeps the pixels the network sets, whatever the scale; a backend
// multiplies them where it makes windows, opens fonts and draws, and divides the pointer's
// positions by it on the way back. The factor is a whole number of quarters from 1 to 4, so that
// every scaled coordinate is exact integer arithmetic and scale 1 is the identity.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "toolkit/PanelPaint.h"

namespace juv {

class TScale {
 public:
  static constexpr int kMinQuarters = 4;
  static constexpr int kMaxQuarters = 16;

  TScale() = default;
  // Clamped to 1 .. 4.
  explicit TScale(int quarters);

  int Quarters() const { return quarters_; }
  double Factor() const { return quarters_ / 4.0; }
  bool IsOne() const { return quarters_ == 4; }

  // A model coordinate on the screen, halves rounded up. Edges are scaled, not sizes: a right
  // edge is Px(left + width), so controls that touch in the model touch on the screen.
  std::int32_t Px(std::int32_t model) const;
  TPaintRect Px(const TPaintRect& model) const;
  // The model pixel a screen pixel lies in: Px(Model(p)) <= p < Px(Model(p) + 1). Gives back
  // the model coordinate of any scaled one.
  std::int32_t Model(std::int32_t screen) const;
  TPaintRect Model(const TPaintRect& screen) const;

  friend bool operator==(const TScale&, const TScale&) = default;

 private:
  int quarters_ = 4;
};

// The value of the --scale option: a number from 1 to 4, rounded to a quarter; nothing for
// anything else.
std::optional<TScale> ParseScale(std::string_view text);

// Where the scale comes from. The first source that holds a positive number decides; an empty or
// unreadable one is passed over. The option and JUVCALC_SCALE give the factor itself, the
// desktop its resolution in dots per inch (Xft.dpi, or LOGPIXELSX on Windows; 96 is 1), GDK_SCALE
// the factor again. The result is rounded to a quarter and kept within 1 .. 4; with no source at
// all it is 1.
struct TScaleSources {
  std::string_view Option;
  std::string_view Environment;
  std::string_view Dpi;
  std::string_view GdkScale;
};
TScale ResolveScale(const TScaleSources& sources);

}  // namespace juv
