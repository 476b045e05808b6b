/*
 * Sends each of three entries to its own nested container and gathers their results in one hub,
 * which fires exit 1. The containers share the X on import 1, read through PointZerosX, and only
 * the one whose entry fired acts on it.
 */
#include "calculator/blocks/ozMultiElement_99846.h"

namespace juv {

TChildFor_ozMultiElement_99846::TChildFor_ozMultiElement_99846() {
  Edit = Create<TOZEditMulti>();
  AddPoint = Create<TOZMultiElement>();
  PointZerosX = Create<TOZGetData>();
  PointZerosHub = Create<TOZHub>();
  AddDoubleZero = Create<TOZMultiElement>();
  AddTripleZero = Create<TOZMultiElement>();

  Edit->ExitCount = 1;
  Edit->SetEntryCount(3);
  Edit->ImportCount = 1;
  Edit->SetExportCount(0);
  Link<&TOZMultiElement::InEntry, 1>(Edit->OutEntry(1), AddPoint);
  Link<&TOZMultiElement::InEntry, 1>(Edit->OutEntry(2), AddDoubleZero);
  Link<&TOZMultiElement::InEntry, 1>(Edit->OutEntry(3), AddTripleZero);

  // Nest builds the container's whole network and attaches it. This object owns the result and
  // destroys it after its own elements.
  Nest<TChildFor_ozMultiElement_7413>(AddPoint);
  Link<&TOZHub::InEvent>(AddPoint->OutExit(1), PointZerosHub);
  Link<&TOZGetData::ValData, 1>(AddPoint->ArgImport(1), PointZerosX);

  Link<&TOZEditMulti::ValImport, 1>(PointZerosX->ArgData, Edit);

  PointZerosHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, 1>(PointZerosHub->OutEvent(1), Edit);

  Nest<TChildFor_ozMultiElement_67246>(AddDoubleZero);
  Link<&TOZHub::InEvent>(AddDoubleZero->OutExit(1), PointZerosHub);
  // Each container reads X through its own ValData number, here 2.
  Link<&TOZGetData::ValData, 2>(AddDoubleZero->ArgImport(1), PointZerosX);

  Nest<TChildFor_ozMultiElement_24525>(AddTripleZero);
  Link<&TOZHub::InEvent>(AddTripleZero->OutExit(1), PointZerosHub);
  Link<&TOZGetData::ValData, 3>(AddTripleZero->ArgImport(1), PointZerosX);

  Boundary = Edit;
}

}  // namespace juv
