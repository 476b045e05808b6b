// The tape's table: every exit of a block at which one of the user's calculations ends, where the
// entry's LEFT comes from and what its RESULT is. The tape (History.h) taps exactly these exits;
// a key that computes on its own has its notation in its row (Face.h, `.Tape`), and its block's
// exits are listed here with `TLeft::Key`. A key that shares a block with others but has no
// notation ("/-/" in UnaryOps) writes nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "calculator/blocks/Factorial.h"
#include "calculator/blocks/FormulaEval.h"
#include "calculator/blocks/PendingOperation.h"
#include "calculator/blocks/UnaryOps.h"

namespace juv::tape {

// Where LEFT comes from.
enum class TLeft : std::uint8_t {
  Operation,  // the pending operation's own formula, with the Y and X it used: "12+5", "8~3"
  Key,        // the notation in the row of the key clicked, with the X it took: "sqrt(9)"
  Formula,    // the formula typed into the entry field, as it was evaluated
};

// What RESULT is.
enum class TResult : std::uint8_t {
  Shown,  // the display's text once the exit has been passed on
  Error,  // "Error.", taken as the exit fires: the error text itself shows a step later
};

struct TExit {
  std::string_view Block;  // the standing element's name in the wiring
  std::uint16_t Exit;
  TLeft Left;
  TResult Result;
};

inline constexpr TExit kExits[] = {
    {"Arithmetic", TPendingOperation::ExitResult, TLeft::Operation, TResult::Shown},
    {"Arithmetic", TPendingOperation::ExitError, TLeft::Operation, TResult::Error},
    {"UnaryOps", TUnaryOps::ExitResult, TLeft::Key, TResult::Shown},
    {"UnaryOps", TUnaryOps::ExitError, TLeft::Key, TResult::Error},
    {"Factorial", TFactorial::ExitResult, TLeft::Key, TResult::Shown},
    // Outside 0 to 17: the error text shows at once.
    {"Factorial", TFactorial::ExitOutOfRange, TLeft::Key, TResult::Shown},
    {"FormulaEval", TFormulaEval::ExitResult, TLeft::Formula, TResult::Shown},
    {"FormulaEval", TFormulaEval::ExitError, TLeft::Formula, TResult::Error},
};

}  // namespace juv::tape
