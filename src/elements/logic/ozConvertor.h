// TOZConvertor changes the kind of a value: integer to decimal text, text to integer, or text to
// real. The operand is ArgData when linked, otherwise the event's own value, which is then
// consumed. The result goes out through OutResult as a fresh record; nothing else changes, and
// a conversion never fails (text that is no number gives what the parsers make of it).
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZConvertor : public TObject {
 public:
  enum TMode : std::uint8_t { IntToStr, StrToInt, StrToReal };

  TMode Mode = IntToStr;
  TPointLink ArgData;    // data input
  TPointLink OutResult;  // event output
  void ListPoints(TPointList& list) const override {
    list.Point("ArgData", ArgData);
    list.Point("OutResult", OutResult);
  }

  void InConvert(TData& data, std::uint16_t index);
};

}  // namespace juv
