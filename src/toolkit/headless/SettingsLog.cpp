/*
 * Keeps a text history of settings per control, and apart from it a count of the Invalidate
 * settings. Record is given only which setting changed and reads the value back from the control,
 * so the control must already hold the new value when it is called. Describe picks the value
 * through the setting table and the small helpers turn it into text. Switching the log off stops
 * new entries but leaves the old ones readable.
 */
#include "toolkit/headless/SettingsLog.h"

#include <cstdio>
#include <utility>

#include "toolkit/Form.h"

namespace juv {

namespace {

std::string Hex(std::uint32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", value);
  return buffer;
}

std::string Flag(bool value) {
  return value ? "1" : "0";
}

// The control as the kind the setting belongs to: a setting of one kind reaches only that kind.
template <class TKind>
const TKind& As(const TControl& c) {
  // The cast is unchecked, so a setting may only be recorded for a control of the kind it belongs
  // to.
  return static_cast<const TKind&>(c);
}

std::string ParentOf(const TControl& c) {
  return c.Parent() ? KindName(c.Parent()->Kind()) + std::string("#") +
                          std::to_string(c.Parent()->Serial())
                    : std::string("none");
}

// Both kinds of window carry an icon.
std::string IconOf(const TControl& c) {
  if (c.Kind() == TControlKind::Form) {
    return Hex(static_cast<std::uint32_t>(As<TFormWindow>(c).Icon()));
  }
  return Hex(static_cast<std::uint32_t>(As<TAppletWindow>(c).Icon()));
}

// A panel aligns its text itself; a label's alignment is its style's type bits.
std::string TextAlignOf(const TControl& c) {
  if (c.Kind() == TControlKind::Panel) {
    return std::to_string(As<TPanelControl>(c).TextAlign());
  }
  return Hex(c.Style());
}

std::string SelectionOf(const TControl& c) {
  const auto& edit = As<TEditControl>(c);
  return std::to_string(edit.SelStart()) + ' ' + std::to_string(edit.SelLength());
}

// The value the log writes after the setting's name.
std::string Describe(const TControl& c, TSetting setting) {
  switch (setting) {
#define JUV_SETTING_VALUE(name, value) \
  case TSetting::name:                 \
    return value;
    JUV_SETTING_TABLE(JUV_SETTING_VALUE)
#undef JUV_SETTING_VALUE
  }
  return {};
}

}  // namespace

void TSettingsLog::Record(const TControl* control, TSetting setting) {
  // Counted before the keep_ test, so that the count goes on while logging is off.
  if (setting == TSetting::Invalidate) ++invalidates_[control];
  if (!keep_) return;
  std::string entry = SettingName(setting);
  const std::string value = Describe(*control, setting);
  // A setting with an empty value is logged as its bare name, without a trailing space.
  if (!value.empty()) entry += ' ' + value;
  logs_[control].push_back(std::move(entry));
}

void TSettingsLog::RecordTooltip(const TControl* control, const SharedString& text) {
  if (!keep_) return;
  logs_[control].push_back("TooltipText " + text.str());
}

const std::vector<std::string>& TSettingsLog::Log(const TControl* control) const {
  static const std::vector<std::string> empty;
  const auto it = logs_.find(control);
  // Asking about a control without entries adds nothing to the map.
  return it == logs_.end() ? empty : it->second;
}

std::vector<std::string> TSettingsLog::LogNames(const TControl* control) const {
  std::vector<std::string> names;
  // Without a space, find gives npos and the whole entry is kept: "Left 20" becomes "Left",
  // "Tooltip" stays as it is.
  for (const std::string& entry : Log(control)) names.push_back(entry.substr(0, entry.find(' ')));
  return names;
}

void TSettingsLog::Clear(const TControl* control) {
  // Only the entries go; the repaint count stays.
  logs_.erase(control);
}

int TSettingsLog::InvalidateCount(const TControl* control) const {
  const auto it = invalidates_.find(control);
  return it == invalidates_.end() ? 0 : it->second;
}

void TSettingsLog::RecordTooltipCreated(const TControl* control) {
  if (keep_) logs_[control].push_back("Tooltip");
}

}  // namespace juv
