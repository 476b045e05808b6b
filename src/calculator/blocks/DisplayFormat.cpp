/*
 * Makes display text in two stages joined by a memory cell: the nested cut stores its shortened
 * text there, and the cell's output starts the grouper, which reads the text back.
 */
#include "calculator/blocks/DisplayFormat.h"

namespace juv {

TDisplayFormat::TDisplayFormat() {
  Boundary = Create<TOZEditMulti>("Boundary");
  DisplayGrouper = Create<TOZJUVkordisp>("DisplayGrouper");
  DisplayText = Create<TOZMemory>("DisplayText");
  DisplayCut = Create<TOZMultiElement>("DisplayCut");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZMultiElement::InEntry, TDisplayCut::EntryValue>(Boundary->OutEntry(EntryValue),
                                                           DisplayCut);

  Link<&TOZEditMulti::InExit, ExitText>(DisplayGrouper->OutText, Boundary);
  Link<&TOZMemory::ValValue>(DisplayGrouper->ArgText, DisplayText);

  Link<&TOZJUVkordisp::InFormat>(DisplayText->OutData, DisplayGrouper);

  Nest<TDisplayCut>(DisplayCut);
  // Cutting comes before grouping, so separators do not count towards the 17 characters.
  Link<&TOZMemory::InValue>(DisplayCut->OutExit(TDisplayCut::ExitCutText), DisplayText);
}

}  // namespace juv
