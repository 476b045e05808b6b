// The settings a control reports to its backend through Apply, and the table they all come from.
#pragma once

#include <cstddef>
#include <cstdint>

// What changed, as Apply reports it and as the headless backend logs it. Some entries are
// actions rather than settings (Invalidate, Focus, DragMove, Show, Hide, Close).
//
// The table of them, one line each in TSetting's order: the name, which is the enumerator and
// what the headless log writes first, then the value that log writes after it, an expression of
// the control `c` (Hex, Flag, As<kind> and the ...Of helpers are the log's own, in
// headless/SettingsLog.cpp); {} for an action, which the log names alone. The enum, SettingName
// and the log all expand this table, so a new setting needs its line here and nothing more for
// its name and its log entry.
#define JUV_SETTING_TABLE(X)                                                     \
  X(Text, c.Text().str())                                                        \
  X(WindowText, c.Text().str())                                                  \
  X(Left, std::to_string(c.Left()))                                              \
  X(Top, std::to_string(c.Top()))                                                \
  X(Width, std::to_string(c.Width()))                                            \
  X(Height, std::to_string(c.Height()))                                          \
  X(Align, std::to_string(c.Align()))                                            \
  X(Color, Hex(c.Color()))                                                       \
  X(ThinBorder, Flag(c.ThinBorder()))                                            \
  X(Transparent, Flag(c.Transparent()))                                          \
  X(Enabled, Flag(c.Enabled()))                                                  \
  X(Visible, Flag(c.Visible()))                                                  \
  X(FontColor, Hex(c.Font().Color))                                              \
  X(FontStyle, std::to_string(c.Font().Style))                                   \
  X(FontName, c.Font().Name.str())                                               \
  X(FontHeight, std::to_string(c.Font().Height))                                 \
  X(TabStop, Flag(c.TabStop()))                                                  \
  X(TabOrder, std::to_string(c.TabOrder()))                                      \
  X(Style, Hex(c.Style()))                                                       \
  X(ExStyle, Hex(c.ExStyle()))                                                   \
  X(Margin, std::to_string(c.Margin()))                                          \
  X(Cursor, Hex(static_cast<std::uint32_t>(c.Cursor())))                         \
  X(RoleName, c.RoleName().str())                                                \
  X(Parent, ParentOf(c))                                                         \
  X(Icon, IconOf(c))                                                             \
  X(WindowState, std::to_string(As<TFormWindow>(c).WindowState()))               \
  X(LayeredAlpha, std::to_string(As<TFormWindow>(c).LayeredAlpha()))             \
  X(TextAlign, TextAlignOf(c))                                                   \
  X(VerticalAlign, std::to_string(As<TPanelControl>(c).VerticalAlign()))         \
  X(AutoSize, Flag(As<TLabelControl>(c).AutoSize()))                             \
  X(Checked, Flag(As<TRadioBoxControl>(c).Checked()))                            \
  X(Items, std::to_string(As<TListBoxControl>(c).ItemCount()))                   \
  X(ItemIndex, std::to_string(As<TListBoxControl>(c).ItemIndex()))               \
  X(HorizontalExtent, std::to_string(As<TListBoxControl>(c).HorizontalExtent())) \
  X(TopIndex, std::to_string(As<TListBoxControl>(c).TopIndex()))                 \
  X(Selection, SelectionOf(c))                                                   \
  X(AccessibleName, c.AccessibleName().str())                                    \
  X(AccessibleDescription, c.AccessibleDescription().str())                      \
  X(Announcement, c.Announcement().str())                                        \
  X(TabNavigation, {})                                                           \
  X(Invalidate, {})                                                              \
  X(Focus, {})                                                                   \
  X(DragMove, {})                                                                \
  X(Show, {})                                                                    \
  X(Hide, {})                                                                    \
  X(Close, {})

namespace juv {

enum class TSetting : std::uint8_t {
#define JUV_SETTING_ENUMERATOR(name, value) name,
  JUV_SETTING_TABLE(JUV_SETTING_ENUMERATOR)
#undef JUV_SETTING_ENUMERATOR
};
#define JUV_SETTING_ONE(name, value) +1
inline constexpr std::size_t kSettingCount = 0 JUV_SETTING_TABLE(JUV_SETTING_ONE);
#undef JUV_SETTING_ONE
const char* SettingName(TSetting setting);

}  // namespace juv
