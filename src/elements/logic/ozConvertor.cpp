/*
 * Reads the operand as the mode's source kind, converts it and fires the outcome.
 */
#include "elements/logic/ozConvertor.h"

namespace juv {

void TOZConvertor::InConvert(TData& data, std::uint16_t /*index*/) {
  TData result;
  switch (Mode) {
    case IntToStr:
      MakeString(result, FormatInteger(PullInteger(data, ArgData)));
      break;
    case StrToInt:
      MakeInteger(result, ParseInteger(PullText(data, ArgData)));
      break;
    case StrToReal:
      MakeReal(result, ParseReal(PullText(data, ArgData)));
      break;
  }
  // A Mode outside the three cases still fires, with the record left null.
  FireValue(OutResult, result);
}

}  // namespace juv
