/*
 * Wires both entries into one hub whose single output fires the exit, so a value from either
 * source takes the same path out.
 */
#include "calculator/blocks/ResultMerge.h"

namespace juv {

TResultMerge::TResultMerge() {
  Boundary = Create<TOZEditMulti>("Boundary");
  MergeHub = Create<TOZHub>("MergeHub");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntrySetX), MergeHub);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryFormulaResult), MergeHub);

  MergeHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitNewX>(MergeHub->OutEvent(1), Boundary);
}

}  // namespace juv
