#include "calculator/Calculator.h"

#include <memory>

#include "shell/Program.h"

namespace juv {

int RunCalculator(TPlatform& platform, const TNetworkReady& ready) {
  std::unique_ptr<TMainNetwork> network;
  return RunProgram(platform, [&](TOZMainForm& form, TTopLevelElements& elements) {
    network = std::make_unique<TMainNetwork>(form, elements);
    if (ready) ready(form, *network);
  });
}

}  // namespace juv
