/*
 * Converts coordinates between model and screen in whole quarters, and picks the scale from texts.
 * Each text passes PositiveNumber, then Quarters, which rounds it into the range TScale holds.
 */
#include "toolkit/Scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace juv {

namespace {

// Division rounding down (towards minus infinity), for a positive divisor.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  // Plain division rounds towards zero: -5 / 4 is -1, while this gives -((5 + 3) / 4) = -2.
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// A whole text that is a finite positive number.
std::optional<double> PositiveNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Trailing characters fail ("2x"), and so does "inf", which from_chars accepts.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value <= 0) {
    return std::nullopt;
  }
  return value;
}

int Quarters(double factor) {
  return static_cast<int>(
      std::lround(std::clamp(factor, 1.0, 4.0) * 4));  // clamped first: no overflow
}

}  // namespace

TScale::TScale(int quarters) : quarters_(std::clamp(quarters, kMinQuarters, kMaxQuarters)) {}

std::int32_t TScale::Px(std::int32_t model) const {
  // Adding 2, half the divisor, rounds halves up: at 5 quarters, 2 gives 12 / 4 = 3. The 64-bit
  // product cannot overflow.
  return static_cast<std::int32_t>(FloorDiv(std::int64_t{model} * quarters_ + 2, 4));
}

TPaintRect TScale::Px(const TPaintRect& r) const {
  return {Px(r.Left), Px(r.Top), Px(r.Right), Px(r.Bottom)};
}

// At 5 quarters, screen pixel 3 gives 13 / 5 = 2, and Px(2) is 3 again.
std::int32_t TScale::Model(std::int32_t screen) const {
  // The largest m with Px(m) <= screen: m * quarters + 2 < 4 * (screen + 1).
  return static_cast<std::int32_t>(FloorDiv(std::int64_t{screen} * 4 + 1, quarters_));
}

TPaintRect TScale::Model(const TPaintRect& r) const {
  return {Model(r.Left), Model(r.Top), Model(r.Right), Model(r.Bottom)};
}

std::optional<TScale> ParseScale(std::string_view text) {
  const std::optional<double> factor = PositiveNumber(text);
  // Tested before rounding, so 0.99 is refused although it would round to 1.
  if (!factor || *factor < 1 || *factor > 4) return std::nullopt;
  return TScale(Quarters(*factor));
}

TScale ResolveScale(const TScaleSources& sources) {
  // A positive number out of range still decides: "8" gives 4.
  if (const auto factor = PositiveNumber(sources.Option)) return TScale(Quarters(*factor));
  if (const auto factor = PositiveNumber(sources.Environment)) return TScale(Quarters(*factor));
  // For example, 120 / 96 is 1.25, or 5 quarters.
  if (const auto dpi = PositiveNumber(sources.Dpi)) return TScale(Quarters(*dpi / 96));
  if (const auto factor = PositiveNumber(sources.GdkScale)) return TScale(Quarters(*factor));
  return TScale();
}

}  // namespace juv
