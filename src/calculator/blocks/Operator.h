// The operators of the two-operand keys, as the integers that travel through the network: the
// index OperatorIndex fires for a key, which PendingOperation stores and OperationEval uses as the
// line of its templates. "C" sends Clear, an index without a template, to complete a pending
// operation without choosing a new one.
#pragma once

#include <cstdint>

namespace juv {

enum class TOperator : std::int32_t {
  Plus = 0,
  Minus = 1,
  Multiply = 2,
  Divide = 3,
  D = 4,  // "D": Y less one, while X + 2 stays below Y
  O = 5,  // "O": the larger plus one, or Y + 2 when they are equal
  Clear = -1,
};

// The value that stands for `op` on a link.
constexpr std::int32_t IndexOf(TOperator op) {
  return static_cast<std::int32_t>(op);
}

// The input of a TOZChanelToIndex that fires op's index: channel k fires k - 1. Clear has none.
constexpr std::uint16_t ChannelOf(TOperator op) {
  return static_cast<std::uint16_t>(IndexOf(op) + 1);
}

}  // namespace juv
