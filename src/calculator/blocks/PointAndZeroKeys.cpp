/*
 * Sends each key to its nested block and gathers the results again in PointZerosHub, so a single
 * exit link serves all three. X flows the other way: a nested block asks for it through
 * PointZerosX, which in turn asks the boundary's import.
 */
#include "calculator/blocks/PointAndZeroKeys.h"

namespace juv {

TPointAndZeroKeys::TPointAndZeroKeys() {
  Boundary = Create<TOZEditMulti>("Boundary");
  AddPoint = Create<TOZMultiElement>("AddPoint");
  PointZerosX = Create<TOZGetData>("PointZerosX");
  PointZerosHub = Create<TOZHub>("PointZerosHub");
  AddDoubleZero = Create<TOZMultiElement>("AddDoubleZero");
  AddTripleZero = Create<TOZMultiElement>("AddTripleZero");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZMultiElement::InEntry, TAddPoint::EntryKey>(Boundary->OutEntry(EntryPoint), AddPoint);
  Link<&TOZMultiElement::InEntry, TAddDoubleZero::EntryKey>(Boundary->OutEntry(EntryDoubleZero),
                                                            AddDoubleZero);
  Link<&TOZMultiElement::InEntry, TAddTripleZero::EntryKey>(Boundary->OutEntry(EntryTripleZero),
                                                            AddTripleZero);

  Nest<TAddPoint>(AddPoint);
  Link<&TOZHub::InEvent>(AddPoint->OutExit(TAddPoint::ExitNewX), PointZerosHub);
  // Points 1 to 3 of PointZerosX go to one nested block each and lead to the same import, so the
  // three keys work on the same X.
  Link<&TOZGetData::ValData, 1>(AddPoint->ArgImport(TAddPoint::ImportX), PointZerosX);

  Link<&TOZEditMulti::ValImport, ImportX>(PointZerosX->ArgData, Boundary);

  // One output is enough, since the hub is here to join three links into one; the exit does not
  // tell which key the new X came from.
  PointZerosHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitNewX>(PointZerosHub->OutEvent(1), Boundary);

  Nest<TAddDoubleZero>(AddDoubleZero);
  Link<&TOZHub::InEvent>(AddDoubleZero->OutExit(TAddDoubleZero::ExitNewX), PointZerosHub);
  Link<&TOZGetData::ValData, 2>(AddDoubleZero->ArgImport(TAddDoubleZero::ImportX), PointZerosX);

  Nest<TAddTripleZero>(AddTripleZero);
  Link<&TOZHub::InEvent>(AddTripleZero->OutExit(TAddTripleZero::ExitNewX), PointZerosHub);
  Link<&TOZGetData::ValData, 3>(AddTripleZero->ArgImport(TAddTripleZero::ImportX), PointZerosX);
}

}  // namespace juv
