// The command-line options every program answers alike: "--help" prints the usage on standard
// output, "--version" the program's name and version, both exiting 0; any other argument that
// starts with "-" is an unknown option, reported with the usage on standard error, exit 2.
// Arguments without a leading "-" ("/i", a script FILE) are the program's own business.
// Options are answered before the program does anything else, so they work without a display.
#pragma once

#include <cstdio>
#include <string_view>

#include "Version.h"

namespace juv {

// Returns the exit code when an option was answered, or -1 when the program should go on.
inline int AnswerOptions(int argc, char** argv, const char* program, const char* usage) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.size() < 2 || argument[0] != '-') continue;
    if (argument == "--help") {
      std::fputs(usage, stdout);
      return 0;
    }
    if (argument == "--version") {
      std::printf("%s %s\n", program, JUV_VERSION);
      return 0;
    }
    std::fprintf(stderr, "%s: unknown option \"%s\"\n%s", program, argv[i], usage);
    return 2;
  }
  return -1;
}

}  // namespace juv
