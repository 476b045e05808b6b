#include "calculator/Calculator.h"

#include <memory>

#include "calculator/EntryNotes.h"
#include "calculator/Keyboard.h"
#include "shell/Program.h"

namespace juv {

int RunCalculator(TPlatform& platform, const TNetworkReady& ready) {
  std::unique_ptr<TMainNetwork> network;
  std::unique_ptr<TKeyboard> keyboard;
  std::unique_ptr<TEntryNotes> notes;
  return RunProgram(platform, [&](TOZMainForm& form, TTopLevelElements& elements) {
    network = std::make_unique<TMainNetwork>(form, elements);
    keyboard = std::make_unique<TKeyboard>(*form.FormControl(), *network);
    if (ready) ready(form, *network);
    // After `ready`, which may list the network's links as the wiring made them.
    notes = std::make_unique<TEntryNotes>(*network);
  });
}

}  // namespace juv
