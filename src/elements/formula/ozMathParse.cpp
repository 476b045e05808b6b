/*
 * Evaluates the formula on each calculation event and fires either the result or an error code.
 * InCalc keeps a copy of the event and clears the read marks, then Read fills the argument cache
 * as the scan asks. An argument used twice is therefore pulled once per calculation, while indexed
 * reads pull afresh.
 */
#include "elements/formula/ozMathParse.h"

#include <algorithm>

namespace juv {

void TOZMathParse::SetArgCount(std::int32_t count) {
  argCount_ = std::max(count, 0);
  const auto n = static_cast<std::size_t>(argCount_);
  // Changing the count drops the existing argument links, so links are made afterwards.
  args_.assign(n, TPointLink{});
  cached_.assign(n, 0.0);
  read_.assign(n, 0);
}

void TOZMathParse::SetDefault(double value) {
  default_ = value;
  result_ = value;
  lastFailed_ = false;
}

void TOZMathParse::SetAngleMode(std::uint8_t mode) {
  angleMode_ = mode;
  angleFactor_ = mode == 0 ? 1.0 : kDegreeFactor;
}

void TOZMathParse::InMathStr(TData& data, std::uint16_t) {
  if (data.Kind == KindString) formula_.SetText(data.StrValue.view());
}

void TOZMathParse::ValMathStr(TData& data, std::uint16_t) {
  MakeString(data, SharedString(formula_.Text()));
}

void TOZMathParse::InCalc(TData& data, std::uint16_t) {
  event_ = data;
  std::fill(read_.begin(), read_.end(), 0);
  // After a failure the old result stays until the next calculation, which starts from the
  // default.
  if (lastFailed_) result_ = default_;

  double value;
  if (!formula_.Evaluate(arguments_, value)) {
    lastFailed_ = true;
    FireInteger(OutError, formula_.ErrorCode());
    return;
  }
  result_ = value;
  lastFailed_ = false;
  if (ResultType == 1) {
    FireReal(OutResult, value);
  } else {
    TData real;
    MakeReal(real, value);
    FireInteger(OutResult, AsInteger(real));
  }
}

bool TOZMathParse::TArguments::Read(std::int32_t k, double& value) {
  // k counts from 1 and must not exceed the argument count; nothing here checks it.
  const auto i = static_cast<std::size_t>(k - 1);
  if (owner_.read_[i]) {
    value = owner_.cached_[i];
    return true;
  }
  const TData pulled = PullValue(owner_.event_, owner_.args_[i]);
  if (pulled.Kind == KindNull) return false;
  value = AsReal(pulled);
  owner_.cached_[i] = value;
  owner_.read_[i] = 1;
  return true;
}

bool TOZMathParse::TArguments::ReadIndexed(std::int32_t k, double index, double& value) {
  // The record carries the index out and brings the value back.
  TData record;
  MakeReal(record, index);
  PullRaw(owner_.args_[static_cast<std::size_t>(k - 1)], record);
  if (record.Kind == KindNull) return false;
  value = AsReal(record);
  return true;
}

}  // namespace juv
