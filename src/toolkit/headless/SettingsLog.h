// The headless backend's read-back of what the controls were told: per control, the log of every
// setting applied to it in order, as "Name value" ("Left 20", "ThinBorder 1", ...), and how often
// it was marked for repainting.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SharedString.h"
#include "toolkit/Control.h"

namespace juv {

class TSettingsLog {
 public:
  // Whether settings are logged (they are unless switched off); repaint counts are kept either
  // way.
  void SetKeep(bool keep) { keep_ = keep; }
  const std::vector<std::string>& Log(const TControl* control) const;
  std::vector<std::string> LogNames(const TControl* control) const;
  void Clear(const TControl* control);
  int InvalidateCount(const TControl* control) const;

  // A setting was applied to the control.
  void Record(const TControl* control, TSetting setting);
  // A tooltip was attached to the control ("Tooltip"), or given a text ("TooltipText ...").
  void RecordTooltipCreated(const TControl* control);
  void RecordTooltip(const TControl* control, const SharedString& text);

 private:
  bool keep_ = true;
  std::map<const TControl*, std::vector<std::string>> logs_;
  std::map<const TControl*, int> invalidates_;
};

}  // namespace juv
