// The command-line options every program answers alike: "--help" prints the usage on standard
// output, "--version" the program's name and version, both exiting 0; any other argument that
// starts with "-" is an unknown option, reported with the usage on standard error, exit 2.
// Arguments without a leading "-" ("/i", a script FILE) are the program's own business.
// A program that takes "--scale F" (or "--scale=F") asks for it: F must be a number from 1 to 4,
// else the program says so with the usage on standard error and exits 2.
// A program that keeps state asks for "--state-dir DIR" (or "--state-dir=DIR") and, where it has
// a default folder, "--no-state"; DIR must not be empty. A desktop program asks for
// "--high-contrast".
// Options are answered before the program does anything else, so they work without a display.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Version.h"
#include "state/StateFormat.h"
#include "toolkit/Scale.h"

namespace juv {

// Where the kept state goes, as the command line says.
struct TStateOption {
  bool NoStateAllowed = false;  // in: the program takes --no-state
  bool Given = false;           // out: --state-dir DIR or --no-state was given
  std::string Folder;           // out: DIR; empty with --no-state
};

// A help text with "{kept}" and "{kept or}" spelt out from the kept settings' table: "the
// history, M and the angle mode", "the history, M or the angle mode".
inline std::string Usage(std::string_view text) {
  std::string usage(text);
  for (const auto& [mark, conjunction] :
       {std::pair{"{kept}", "and"}, std::pair{"{kept or}", "or"}}) {
    for (std::size_t at; (at = usage.find(mark)) != std::string::npos;)
      usage.replace(at, std::string_view(mark).size(), KeptThings(conjunction));
  }
  return usage;
}

// Returns the exit code when an option was answered, or -1 when the program should go on. With
// `scale`, --scale is taken and its value left there; with `state`, --state-dir and --no-state;
// with `highContrast`, --high-contrast sets it. The other arguments, in their order, go to
// `rest` when it is given.
inline int AnswerOptions(int argc, char** argv, const char* program, const char* usage,
                         std::string_view* scale = nullptr, TStateOption* state = nullptr,
                         std::vector<std::string>* rest = nullptr, bool* highContrast = nullptr) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.size() < 2 || argument[0] != '-') {
      if (rest) rest->emplace_back(argument);
      continue;
    }
    if (state && (argument == "--state-dir" || argument.starts_with("--state-dir="))) {
      const bool joined = argument != "--state-dir";
      const std::string_view value =
          joined ? argument.substr(12) : (i + 1 < argc ? std::string_view(argv[++i]) : "");
      if (value.empty()) {
        std::fprintf(stderr, "%s: --state-dir needs a folder\n%s", program, usage);
        return 2;
      }
      state->Given = true;
      state->Folder = value;
      continue;
    }
    if (state && state->NoStateAllowed && argument == "--no-state") {
      state->Given = true;
      state->Folder.clear();
      continue;
    }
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
    if (highContrast && argument == "--high-contrast") {
      *highContrast = true;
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
