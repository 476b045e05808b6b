/*
 * Joins two entries into one exit through a single hub, so whatever is linked to exit 1 need not
 * know which entry the value came from.
 */
#include "calculator/blocks/ozMultiElement_51230.h"

namespace juv {

TChildFor_ozMultiElement_51230::TChildFor_ozMultiElement_51230() {
  Edit = Create<TOZEditMulti>();
  MergeHub = Create<TOZHub>();

  Edit->ExitCount = 1;
  Edit->SetEntryCount(2);
  Edit->ImportCount = 0;
  Edit->SetExportCount(0);
  Link<&TOZHub::InEvent>(Edit->OutEntry(1), MergeHub);
  Link<&TOZHub::InEvent>(Edit->OutEntry(2), MergeHub);

  MergeHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, 1>(MergeHub->OutEvent(1), Edit);

  Boundary = Edit;
}

}  // namespace juv
