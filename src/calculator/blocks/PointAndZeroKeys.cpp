#include "calculator/blocks/PointAndZeroKeys.h"

namespace juv {

TPointAndZeroKeys::TPointAndZeroKeys() {
  Boundary = Create<TOZEditMulti>();
  AddPoint = Create<TOZMultiElement>();
  PointZerosX = Create<TOZGetData>();
  PointZerosHub = Create<TOZHub>();
  AddDoubleZero = Create<TOZMultiElement>();
  AddTripleZero = Create<TOZMultiElement>();

  Boundary->ExitCount = 1;
  Boundary->SetEntryCount(3);
  Boundary->ImportCount = 1;
  Boundary->SetExportCount(0);
  Link<&TOZMultiElement::InEntry, 1>(Boundary->OutEntry(1), AddPoint);
  Link<&TOZMultiElement::InEntry, 1>(Boundary->OutEntry(2), AddDoubleZero);
  Link<&TOZMultiElement::InEntry, 1>(Boundary->OutEntry(3), AddTripleZero);

  Nest<TAddPoint>(AddPoint);
  Link<&TOZHub::InEvent>(AddPoint->OutExit(1), PointZerosHub);
  Link<&TOZGetData::ValData, 1>(AddPoint->ArgImport(1), PointZerosX);

  Link<&TOZEditMulti::ValImport, 1>(PointZerosX->ArgData, Boundary);

  PointZerosHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, 1>(PointZerosHub->OutEvent(1), Boundary);

  Nest<TAddDoubleZero>(AddDoubleZero);
  Link<&TOZHub::InEvent>(AddDoubleZero->OutExit(1), PointZerosHub);
  Link<&TOZGetData::ValData, 2>(AddDoubleZero->ArgImport(1), PointZerosX);

  Nest<TAddTripleZero>(AddTripleZero);
  Link<&TOZHub::InEvent>(AddTripleZero->OutExit(1), PointZerosHub);
  Link<&TOZGetData::ValData, 3>(AddTripleZero->ArgImport(1), PointZerosX);
}

}  // namespace juv
