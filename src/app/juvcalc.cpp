// juvcalc: the calculator on the Linux desktop (the FLTK backend under X11).
//
//   juvcalc [/i]
//
// "/i" shows the information box instead of the calculator. Without an X display the program
// says so in one line on standard error and exits with 1. "--help" and "--version" are answered
// before any display is opened.
#include <cstdio>
#include <string>

#include "Options.h"
#include "calculator/Calculator.h"
#include "toolkit/fltk/Fltk.h"

namespace {

constexpr char kUsage[] =
    "Usage: juvcalc [/i]\n"
    "The JUV Calc desktop calculator.\n"
    "\n"
    "  /i         show the information box instead of the calculator\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  if (const int answered = juv::AnswerOptions(argc, argv, "juvcalc", kUsage); answered >= 0)
    return answered;
  std::string reason;
  if (!juv::TFltkPlatform::OpenDisplay(reason)) {
    std::fprintf(stderr, "juvcalc: %s\n", reason.c_str());
    return 1;
  }
  juv::TFltkPlatform platform(argc, argv);
  return juv::RunCalculator(platform);
}
