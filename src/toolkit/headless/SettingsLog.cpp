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

std::string Describe(const TControl* control, TSetting setting) {
  const auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
  switch (setting) {
    case TSetting::Text:
    case TSetting::WindowText:
      return control->Text().str();
    case TSetting::Left:
      return std::to_string(control->Left());
    case TSetting::Top:
      return std::to_string(control->Top());
    case TSetting::Width:
      return std::to_string(control->Width());
    case TSetting::Height:
      return std::to_string(control->Height());
    case TSetting::Align:
      return std::to_string(control->Align());
    case TSetting::Color:
      return Hex(control->Color());
    case TSetting::ThinBorder:
      return flag(control->ThinBorder());
    case TSetting::Transparent:
      return flag(control->Transparent());
    case TSetting::Enabled:
      return flag(control->Enabled());
    case TSetting::Visible:
      return flag(control->Visible());
    case TSetting::FontColor:
      return Hex(control->Font().Color);
    case TSetting::FontStyle:
      return std::to_string(control->Font().Style);
    case TSetting::FontName:
      return control->Font().Name.str();
    case TSetting::FontHeight:
      return std::to_string(control->Font().Height);
    case TSetting::TabStop:
      return flag(control->TabStop());
    case TSetting::TabOrder:
      return std::to_string(control->TabOrder());
    case TSetting::Style:
      return Hex(control->Style());
    case TSetting::ExStyle:
      return Hex(control->ExStyle());
    case TSetting::Margin:
      return std::to_string(control->Margin());
    case TSetting::Cursor:
      return Hex(static_cast<std::uint32_t>(control->Cursor()));
    case TSetting::RoleName:
      return control->RoleName().str();
    case TSetting::Parent:
      return control->Parent() ? KindName(control->Parent()->Kind()) + std::string("#") +
                                     std::to_string(control->Parent()->Serial())
                               : std::string("none");
    case TSetting::Icon:
      if (control->Kind() == TControlKind::Form) {
        return Hex(static_cast<std::uint32_t>(static_cast<const TFormWindow*>(control)->Icon()));
      }
      return Hex(static_cast<std::uint32_t>(static_cast<const TAppletWindow*>(control)->Icon()));
    case TSetting::WindowState:
      return std::to_string(static_cast<const TFormWindow*>(control)->WindowState());
    case TSetting::LayeredAlpha:
      return std::to_string(static_cast<const TFormWindow*>(control)->LayeredAlpha());
    case TSetting::TextAlign:
      if (control->Kind() == TControlKind::Panel) {
        return std::to_string(static_cast<const TPanelControl*>(control)->TextAlign());
      }
      return Hex(control->Style());
    case TSetting::VerticalAlign:
      return std::to_string(static_cast<const TPanelControl*>(control)->VerticalAlign());
    case TSetting::AutoSize:
      return flag(static_cast<const TLabelControl*>(control)->AutoSize());
    case TSetting::Checked:
      return flag(static_cast<const TRadioBoxControl*>(control)->Checked());
    case TSetting::Items:
      return std::to_string(static_cast<const TListBoxControl*>(control)->ItemCount());
    case TSetting::ItemIndex:
      return std::to_string(static_cast<const TListBoxControl*>(control)->ItemIndex());
    case TSetting::HorizontalExtent:
      return std::to_string(static_cast<const TListBoxControl*>(control)->HorizontalExtent());
    case TSetting::Selection: {
      const auto* edit = static_cast<const TEditControl*>(control);
      return std::to_string(edit->SelStart()) + ' ' + std::to_string(edit->SelLength());
    }
    case TSetting::TabNavigation:
    case TSetting::Invalidate:
    case TSetting::Focus:
    case TSetting::DragMove:
    case TSetting::Show:
    case TSetting::Hide:
    case TSetting::Close:
      return {};
  }
  return {};
}

}  // namespace

void TSettingsLog::Record(const TControl* control, TSetting setting) {
  if (setting == TSetting::Invalidate) ++invalidates_[control];
  if (!keep_) return;
  std::string entry = SettingName(setting);
  const std::string value = Describe(control, setting);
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
  return it == logs_.end() ? empty : it->second;
}

std::vector<std::string> TSettingsLog::LogNames(const TControl* control) const {
  std::vector<std::string> names;
  for (const std::string& entry : Log(control)) names.push_back(entry.substr(0, entry.find(' ')));
  return names;
}

void TSettingsLog::Clear(const TControl* control) {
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
