/*
 * Shortens X in a chain of events: measure the text, store the length, cut at that position, then
 * test the length to choose what leaves. The length cell is shared: the cut takes its position
 * from it and the test its operand, so it must be written before either runs.
 */
#include "calculator/blocks/Backspace.h"

namespace juv {

TBackspace::TBackspace() {
  Boundary = Create<TOZEditMulti>("Boundary");
  BackspaceLength = Create<TOZLength>("BackspaceLength");
  BackspaceX = Create<TOZGetData>("BackspaceX");
  BackspaceCut = Create<TOZDelete>("BackspaceCut");
  BackspaceLongTest = Create<TOZIf_else>("BackspaceLongTest");
  BackspaceZero = Create<TOZDoData>("BackspaceZero");
  BackspaceLenReader = Create<TOZGetData>("BackspaceLenReader");
  BackspaceLen = Create<TOZMemory>("BackspaceLen");
  BackspaceHub = Create<TOZHub>("BackspaceHub");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZLength::InLength>(Boundary->OutEntry(EntryKey), BackspaceLength);

  Link<&TOZMemory::InValue>(BackspaceLength->OutLength, BackspaceLen);
  Link<&TOZGetData::ValData, 1>(BackspaceLength->ArgStr, BackspaceX);

  Link<&TOZEditMulti::ValImport, ImportX>(BackspaceX->ArgData, Boundary);

  // The position is replaced by the linked length; one character goes.
  BackspaceCut->Position = 1;
  BackspaceCut->Count = 1;
  Link<&TOZIf_else::InCompare>(BackspaceCut->OutResult, BackspaceLongTest);
  Link<&TOZGetData::ValData, 2>(BackspaceCut->ArgStr, BackspaceX);
  Link<&TOZGetData::ValData, 1>(BackspaceCut->ArgPosition, BackspaceLenReader);

  BackspaceLongTest->Type = CompareGreater;
  // "123" has length 3, so the shortened "12" passes on to the hub. At length 1 the cut leaves an
  // empty text, and the integer 0 takes its place.
  MakeInteger(BackspaceLongTest->Op2, 1);
  Link<&TOZHub::InEvent>(BackspaceLongTest->OutTrue, BackspaceHub);
  Link<&TOZDoData::InDoData>(BackspaceLongTest->OutFalse, BackspaceZero);
  Link<&TOZGetData::ValData, 2>(BackspaceLongTest->ArgOp1, BackspaceLenReader);

  MakeInteger(BackspaceZero->Data, 0);
  Link<&TOZHub::InEvent>(BackspaceZero->OutData, BackspaceHub);

  Link<&TOZMemory::ValValue>(BackspaceLenReader->ArgData, BackspaceLen);

  // The cut starts from the cell's output, not from the measuring element, so it reads the length
  // just stored.
  Link<&TOZDelete::InDelete>(BackspaceLen->OutData, BackspaceCut);

  BackspaceHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitNewX>(BackspaceHub->OutEvent(1), Boundary);
}

}  // namespace juv
