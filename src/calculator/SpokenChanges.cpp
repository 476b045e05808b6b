#include "calculator/SpokenChanges.h"

#include <string>

#include "calculator/MemoryKeys.h"

namespace juv {

TSpokenChanges::TSpokenChanges(TMainNetwork& network) {
  // "Memory 25": the M panel's name and its text, as a reader would read the panel.
  taps_.Splice(network.MemoryKeys->OutExit(TMemoryKeys::ExitNewM),
               [&network](TData&, TNetworkTaps::TPass pass) {
                 pass();
                 TControl& panel = *network.MemoryPanel->Panel()->Control();
                 panel.Announce(panel.AccessibleName().str() + ' ' + panel.Text().str());
               });
  // "G: Degrees": what the box shows and what it means.
  for (TOZRadioButton* radio : {network.RadioR, network.RadioG}) {
    taps_.Splice(radio->OutClick, [&network](TData&, TNetworkTaps::TPass pass) {
      pass();
      TRadioBoxControl& checked = network.RadioG->RadioControl()->Checked()
                                      ? *network.RadioG->RadioControl()
                                      : *network.RadioR->RadioControl();
      checked.Announce(checked.Text().str() + ": " + checked.AccessibleName().str());
    });
  }
}

}  // namespace juv
