/*
 * Turns the text on entry 1 into its display form in two stages. The nested DisplayCut handles it
 * first; DisplayText then stores what comes out and fires DisplayGrouper, which reads the stored
 * text back and sends its own result to exit 1.
 */
#include "calculator/blocks/ozMultiElement_22303.h"

namespace juv {

TChildFor_ozMultiElement_22303::TChildFor_ozMultiElement_22303() {
  Edit = Create<TOZEditMulti>();
  DisplayGrouper = Create<TOZJUVkordisp>();
  DisplayText = Create<TOZMemory>();
  DisplayCut = Create<TOZMultiElement>();

  Edit->ExitCount = 1;
  Edit->SetEntryCount(1);
  Edit->ImportCount = 0;
  Edit->SetExportCount(0);
  Link<&TOZMultiElement::InEntry, 1>(Edit->OutEntry(1), DisplayCut);

  Link<&TOZEditMulti::InExit, 1>(DisplayGrouper->OutText, Edit);
  Link<&TOZMemory::ValValue>(DisplayGrouper->ArgText, DisplayText);

  Link<&TOZJUVkordisp::InFormat>(DisplayText->OutData, DisplayGrouper);

  Nest<TChildFor_ozMultiElement_74686>(DisplayCut);
  Link<&TOZMemory::InValue>(DisplayCut->OutExit(1), DisplayText);

  Boundary = Edit;
}

}  // namespace juv
