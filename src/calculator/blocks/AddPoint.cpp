/*
 * Answers the decimal point key with two tests, so that X does not get a second point. The key
 * event first searches X for "."; when there is none, X is compared with "0" to choose between a
 * fixed text and appending. All three outcomes meet in one hub and leave by the same exit.
 */
#include "calculator/blocks/AddPoint.h"

namespace juv {

TAddPoint::TAddPoint() {
  Boundary = Create<TOZEditMulti>("Boundary");
  PointZeroTest = Create<TOZIf_else>("PointZeroTest");
  PointX = Create<TOZGetData>("PointX");
  PointHub = Create<TOZHub>("PointHub");
  PointFoundTest = Create<TOZIf_else>("PointFoundTest");
  PointZeroText = Create<TOZDoData>("PointZeroText");
  PointKeep = Create<TOZDoData>("PointKeep");
  PointSearch = Create<TOZPosition>("PointSearch");
  PointAppend = Create<TOZStrCat>("PointAppend");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZPosition::InSearch>(Boundary->OutEntry(EntryKey), PointSearch);

  PointZeroTest->Type = CompareEqual;
  MakeString(PointZeroTest->Op2, "0");
  Link<&TOZDoData::InDoData>(PointZeroTest->OutTrue, PointZeroText);
  Link<&TOZStrCat::InStrCat>(PointZeroTest->OutFalse, PointAppend);
  Link<&TOZGetData::ValData, 2>(PointZeroTest->ArgOp1, PointX);

  Link<&TOZEditMulti::ValImport, ImportX>(PointX->ArgData, Boundary);

  PointHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitNewX>(PointHub->OutEvent(1), Boundary);

  // Position 0 means "no point in X yet".
  PointFoundTest->Type = CompareEqual;
  MakeInteger(PointFoundTest->Op2, 0);
  Link<&TOZIf_else::InCompare>(PointFoundTest->OutTrue, PointZeroTest);
  // For "2.5" the search gives position 2, which is not 0, so X goes out as it came.
  Link<&TOZDoData::InDoData>(PointFoundTest->OutFalse, PointKeep);
  Link<&TOZPosition::ValPosition>(PointFoundTest->ArgOp1, PointSearch);

  MakeString(PointZeroText->Data, "0.");
  Link<&TOZHub::InEvent>(PointZeroText->OutData, PointHub);

  Link<&TOZHub::InEvent>(PointKeep->OutData, PointHub);
  Link<&TOZGetData::ValData, 4>(PointKeep->ArgData, PointX);

  // Every search starts from the first character, and a miss is reported as 0.
  PointSearch->SubStr = ".";
  PointSearch->StartPos = 1;
  PointSearch->SkipNotFound = 0;
  PointSearch->ResetPos = 1;
  // A miss has to arrive here as an event too, since both ways of adding a point start from
  // position 0.
  Link<&TOZIf_else::InCompare>(PointSearch->OutSearch, PointFoundTest);
  Link<&TOZGetData::ValData, 1>(PointSearch->ArgStr, PointX);

  // "12" has no point and is not zero, so it leaves as "12.".
  PointAppend->Str2 = ".";
  Link<&TOZHub::InEvent>(PointAppend->OutStrCat, PointHub);
  Link<&TOZGetData::ValData, 3>(PointAppend->ArgStr1, PointX);
}

}  // namespace juv
