// Turns a number text as the calculator keeps it (-1234567.891) into the display's text
// (-1'234'567,891): integer digits grouped by three with "'", a comma for the decimal point, and a
// trailing point when the text has no decimal point.
//
// It works on characters only: it neither checks nor rounds the number, and keeps no state.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZJUVkordisp : public TObject {
 public:
  TPointLink ArgText;  // the number text; unlinked: the event value
  TPointLink OutText;
  void ListPoints(TPointList& list) const override {
    list.Point("ArgText", ArgText);
    list.Point("OutText", OutText);
  }

  void InFormat(TData& data, std::uint16_t index);
};

}  // namespace juv
