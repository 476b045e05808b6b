// libFuzzer target: arbitrary bytes as a script for juvcalc-script, run through the driver's own
// code on a freshly started calculator.
//
// A wait is bounded (10 s of virtual time, ten clock ticks) so that one input stays short; any
// longer wait is a bad line like any other. Lines are bounded at 200 bytes, so that the inputs
// reach the limit the driver puts on a line. Beyond what the sanitizers catch: the driver ends
// with 0 (or the calculator's own exit code after "close") and says nothing on standard error,
// or it ends with 2 and one short message, free of control characters, that names a line of the
// input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/ScriptDriver.h"

namespace {

// The number of lines as the driver counts them (std::getline).
std::size_t LineCount(std::string_view text) {
  std::size_t lines = 0;
  for (std::size_t start = 0; start < text.size(); ++lines) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      ++lines;
      break;
    }
    start = end + 1;
  }
  return lines;
}

// "juvcalc-script: line N: ..." with 1 <= N <= lines, on one line of at most 240 bytes (an
// excerpt of the input with every control character escaped is at most 160 bytes).
bool NamesALine(const std::string& message, std::size_t lines) {
  constexpr std::string_view kPrefix = "juvcalc-script: line ";
  if (message.rfind(kPrefix, 0) != 0 || message.size() > 240 || message.back() != '\n')
    return false;
  for (std::size_t i = 0; i + 1 < message.size(); ++i) {
    const auto c = static_cast<unsigned char>(message[i]);
    if (c < 0x20 || c == 0x7f) return false;
  }
  std::size_t at = kPrefix.size();
  std::size_t line = 0;
  while (at < message.size() && message[at] >= '0' && message[at] <= '9' && line <= lines)
    line = line * 10 + static_cast<std::size_t>(message[at++] - '0');
  return line >= 1 && line <= lines && message.compare(at, 2, ": ") == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  std::istringstream in(script);
  std::ostringstream out, err;
  juv::TScriptLimits limits;
  limits.MaxWait = 10'000;
  limits.MaxLine = 200;
  const int exitCode = juv::RunScript(in, out, err, limits);
  if (exitCode == 2) {
    if (!NamesALine(err.str(), LineCount(script))) std::abort();
  } else if (exitCode != 0 || !err.str().empty()) {
    std::abort();
  }
  return 0;
}
