// juvcalc.exe: the calculator as a native 32-bit Windows program (the Win32 backend).
//
//   juvcalc.exe [/i]
//
// "/i" shows the information box instead of the calculator. The icon "ICON0" and the texts
// "Str1" to "Str3" come from the program file's own resources (juvcalc.rc).
#include "calculator/Calculator.h"
#include "toolkit/win32/Win32.h"

int main() {
  juv::TWin32Platform platform;
  return juv::RunCalculator(platform);
}
