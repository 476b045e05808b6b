/*
 * Stores the text and lets the store's own event do the rest: FormulaStartHub starts the timer and
 * hands the formula to FormulaCalc, and the tick later asks FormulaCalc to evaluate. Results are
 * doubled by FormulaResultHub, while errors go straight to the boundary.
 */
#include "calculator/blocks/FormulaEval.h"

namespace juv {

TFormulaEval::TFormulaEval() {
  Boundary = Create<TOZEditMulti>("Boundary");
  FormulaResultHub = Create<TOZHub>("FormulaResultHub");
  FormulaStartHub = Create<TOZHub>("FormulaStartHub");
  FormulaDelay = Create<TOZTimer>("FormulaDelay");
  FormulaSource = Create<TOZMemory>("FormulaSource");
  FormulaCalc = Create<TOZMultiElement>("FormulaCalc");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZMemory::InValue>(Boundary->OutEntry(EntryFormula), FormulaSource);
  Link<&TOZMemory::InClear>(Boundary->OutEntry(EntryReset), FormulaSource);

  FormulaResultHub->SetOutCount(2);
  Link<&TOZEditMulti::InExit, ExitResult>(FormulaResultHub->OutEvent(1), Boundary);
  Link<&TOZEditMulti::InExit, ExitResultAgain>(FormulaResultHub->OutEvent(2), Boundary);

  // The third output stays unlinked.
  FormulaStartHub->SetOutCount(3);
  Link<&TOZTimer::InStart>(FormulaStartHub->OutEvent(1), FormulaDelay);
  Link<&TOZMultiElement::InEntry, TFormulaCalc::EntryFormula>(FormulaStartHub->OutEvent(2),
                                                              FormulaCalc);

  FormulaDelay->SetInterval(60);
  // The timer is idle until a text arrives and stops itself after a tick, so one start gives one
  // evaluation.
  FormulaDelay->SetEnabled(0);
  FormulaDelay->SetAutoStop(1);
  Link<&TOZMultiElement::InEntry, TFormulaCalc::EntryEvaluate>(FormulaDelay->OutTimer, FormulaCalc);

  TData zeroText;
  MakeString(zeroText, "0");
  // The value InClear goes back to. FormulaSource fires OutData after a reset as after a store, so
  // entry 2 needs no path of its own to the calculator.
  FormulaSource->SetDefault(zeroText);
  Link<&TOZHub::InEvent>(FormulaSource->OutData, FormulaStartHub);

  Nest<TFormulaCalc>(FormulaCalc);
  Link<&TOZHub::InEvent>(FormulaCalc->OutExit(TFormulaCalc::ExitResult), FormulaResultHub);
  Link<&TOZEditMulti::InExit, ExitError>(FormulaCalc->OutExit(TFormulaCalc::ExitError), Boundary);
  Link<&TOZEditMulti::ValImport, ImportDegrees>(FormulaCalc->ArgImport(TFormulaCalc::ImportDegrees),
                                                Boundary);
}

}  // namespace juv
