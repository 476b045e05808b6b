// The calculator program: the entry routine with the calculator's network as its wiring. The
// desktop programs and the script driver all start the calculator through here, so they are
// wired and started alike, with the same keyboard (Keyboard.h) and the same notes beside the entry
// field (EntryNotes.h).
#pragma once

#include <functional>

#include "calculator/MainNetwork.h"
#include "shell/ozMainForm.h"
#include "toolkit/Platform.h"

namespace juv {

// Called once the network is built, before the form starts; the names it gets stay valid until
// RunCalculator returns.
using TNetworkReady = std::function<void(TOZMainForm& form, TMainNetwork& network)>;

// The whole life of the calculator on `platform`; returns the process exit code.
int RunCalculator(TPlatform& platform, const TNetworkReady& ready = nullptr);

}  // namespace juv
