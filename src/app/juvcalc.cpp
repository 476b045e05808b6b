// juvcalc: the calculator on the Linux desktop (the FLTK backend under X11).
//
//   juvcalc [/i]
//
// "/i" shows the information box instead of the calculator. Without an X display the program
// says so in one line on standard error and exits with 1.
#include <cstdio>
#include <string>

#include "calculator/Calculator.h"
#include "toolkit/fltk/Fltk.h"

int main(int argc, char** argv) {
  std::string reason;
  if (!juv::TFltkPlatform::OpenDisplay(reason)) {
    std::fprintf(stderr, "juvcalc: %s\n", reason.c_str());
    return 1;
  }
  juv::TFltkPlatform platform(argc, argv);
  return juv::RunCalculator(platform);
}
