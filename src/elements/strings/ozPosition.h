// Searches SubStr in a string and fires the 1-based position of the match (0 for none).
//
// With ResetPos 1 every search starts at StartPos; with ResetPos 0 each search continues after
// the previous match, and starts over from the beginning after a miss. ValPosition gives the
// search position as it stands after the last search. It does not search for an empty SubStr.
//
// Its point methods ignore the index a link hands them.
#pragma once

#include <cstdint>

#include "core/Object.h"
#include "core/Share.h"

namespace juv {

class TOZPosition : public TObject {
 public:
  SharedString SubStr;
  std::int32_t StartPos = 0;
  std::uint8_t SkipNotFound = 0;  // 1: a miss fires nothing
  std::uint8_t ResetPos = 0;      // 1: every search starts at StartPos

  TPointLink ArgStr;
  TPointLink ArgSubStr;
  TPointLink ArgStartPos;
  TPointLink OutSearch;
  void ListPoints(TPointList& list) const override {
    list.Point("ArgStr", ArgStr);
    list.Point("ArgSubStr", ArgSubStr);
    list.Point("ArgStartPos", ArgStartPos);
    list.Point("OutSearch", OutSearch);
  }

  void InSearch(TData& data, std::uint16_t index);
  void ValPosition(TData& data, std::uint16_t index);

 private:
  std::int32_t SearchPos = 0;
};

}  // namespace juv
