// The command-line options every program answers alike: "--help" prints the usage on standard
// output, "--version" the program's name and version, both exiting 0; any other argument that
// starts with "-" is an unknown option, reported with the usage on standard error, exit 2.
// Arguments without a leading "-" ("/i", a script FILE) are the program's own business.
// A program that takes "--scale F" (or "--scale=F") asks for it: F must be a number from 1 to 4,
// else the program says so with the usage on standard error and exits 2.
// Options are answered before the program does anything else, so they work without a display.
#pragma once

#include <cstdio>
#include <string_view>

#include "Version.h"
#include "toolkit/Scale.h"

namespace juv {

// Returns the exit code when an option was answered, or -1 when the program should go on. With
// `scale`, --scale is taken and its value left there.
inline int AnswerOptions(int argc, char** argv, const char* program, const char* usage,
                         std::string_view* scale = nullptr) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.size() < 2 || argument[0] != '-') continue;
    if (scale && (argument == "--scale" || argument.starts_with("--scale="))) {
      const bool joined = argument != "--scale";
      if (!joined && i + 1 == argc) {
        std::fprintf(stderr, "%s: --scale needs a number from 1 to 4\n%s", program, usage);
        return 2;
      }
      const std::string_view value = joined ? argument.substr(8) : std::string_view(argv[++i]);
      if (!ParseScale(value)) {
        std::fprintf(stderr, "%s: --scale takes a number from 1 to 4, not \"%.*s\"\n%s", program,
                     static_cast<int>(value.size()), value.data(), usage);
        return 2;
      }
      *scale = value;
      continue;
    }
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
