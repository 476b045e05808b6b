// Formula test tables: each row runs through every path that evaluates a formula (the bare
// evaluator and the formula element), in radians and in degrees unless the row says otherwise.
// Every row sees the same arguments: %1 = 3, %2 = 4, %k(i) = 10 * i and %0 = 0.5.
#pragma once

#include <string>
#include <vector>

namespace juv::testing {

enum TModes { Radians = 1, Degrees = 2, Both = 3 };

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kArguments[] = {3.0, 4.0};
inline constexpr double kPrevious = 0.5;

struct ValueRow {
  std::string formula;
  double expected;
  double tolerance = 0.0;  // 0: exactly
  TModes modes = Both;
};

struct ErrorRow {
  std::string formula;
  int error;
  TModes modes = Both;
};

void RunValues(const std::vector<ValueRow>& rows);
void RunErrors(const std::vector<ErrorRow>& rows);

}  // namespace juv::testing
