#include "calculator/blocks/DisplayCut.h"

namespace juv {

namespace {
// The display's width in characters.
constexpr std::int32_t kDisplayWidth = 17;
}  // namespace

TDisplayCut::TDisplayCut() {
  Boundary = Create<TOZEditMulti>("Boundary");
  CutTextReader = Create<TOZGetData>("CutTextReader");
  CutInHub = Create<TOZHub>("CutInHub");
  CutLen = Create<TOZMemory>("CutLen");
  CutLength = Create<TOZLength>("CutLength");
  CutCountReader = Create<TOZGetData>("CutCountReader");
  CutText = Create<TOZMemory>("CutText");
  CutPosition = Create<TOZMath>("CutPosition");
  CutDelete = Create<TOZDelete>("CutDelete");
  CutCount = Create<TOZMath>("CutCount");
  CutLimitReader = Create<TOZGetData>("CutLimitReader");
  CutLimit = Create<TOZMemory>("CutLimit");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZHub::InEvent>(Boundary->OutEntry(EntryValue), CutInHub);
  Link<&TOZGetData::ValData, 3>(Boundary->ArgExport(ExportValue), CutTextReader);
  Link<&TOZGetData::ValData, 2>(Boundary->ArgExport(ExportBeyondLimit), CutCountReader);

  Link<&TOZMemory::ValValue>(CutTextReader->ArgData, CutText);

  // The position first: the cut reads it as it stands.
  CutInHub->SetOutCount(2);
  Link<&TOZMath::InDoOperation>(CutInHub->OutEvent(1), CutPosition);
  Link<&TOZMemory::InValue>(CutInHub->OutEvent(2), CutText);

  TData noLength;
  MakeInteger(noLength, 0);
  CutLen->SetDefault(noLength);
  Link<&TOZMath::InDoOperation>(CutLen->OutData, CutCount);

  Link<&TOZMemory::InValue>(CutLength->OutLength, CutLen);
  Link<&TOZGetData::ValData, 1>(CutLength->ArgStr, CutTextReader);

  Link<&TOZMath::ValResult>(CutCountReader->ArgData, CutCount);

  Link<&TOZLength::InLength>(CutText->OutData, CutLength);

  // Where the cut starts: limit + 1, the first character beyond the limit. Its result goes
  // nowhere; the cut reads it through ValResult.
  CutPosition->OpType = TOZMath::OpAdd;
  CutPosition->Op1 = 0.0;
  CutPosition->Op2 = 1.0;
  CutPosition->ResultType = 0;
  CutPosition->SetDefault(0.0);
  Link<&TOZGetData::ValData, 2>(CutPosition->ArgOp1, CutLimitReader);

  // Both properties give way to the linked position and count.
  CutDelete->Position = 19;
  CutDelete->Count = 0;
  Link<&TOZEditMulti::InExit, ExitCutText>(CutDelete->OutResult, Boundary);
  Link<&TOZGetData::ValData, 2>(CutDelete->ArgStr, CutTextReader);
  Link<&TOZMath::ValResult>(CutDelete->ArgPosition, CutPosition);
  Link<&TOZGetData::ValData, 1>(CutDelete->ArgCount, CutCountReader);

  // How many characters lie beyond the limit: length - limit. Its result fires the cut.
  CutCount->OpType = TOZMath::OpSubtract;
  CutCount->Op1 = 0.0;
  CutCount->Op2 = 18.0;
  CutCount->ResultType = 0;
  CutCount->SetDefault(0.0);
  Link<&TOZDelete::InDelete>(CutCount->OutResult, CutDelete);
  Link<&TOZMemory::ValValue>(CutCount->ArgOp1, CutLen);
  Link<&TOZGetData::ValData, 1>(CutCount->ArgOp2, CutLimitReader);

  Link<&TOZMemory::ValValue>(CutLimitReader->ArgData, CutLimit);

  TData width;
  MakeInteger(width, kDisplayWidth);
  CutLimit->SetDefault(width);
}

}  // namespace juv
