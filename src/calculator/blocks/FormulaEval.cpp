#include "calculator/blocks/FormulaEval.h"

namespace juv {

TFormulaEval::TFormulaEval() {
  Boundary = Create<TOZEditMulti>();
  FormulaResultHub = Create<TOZHub>();
  FormulaStartHub = Create<TOZHub>();
  FormulaDelay = Create<TOZTimer>();
  FormulaSource = Create<TOZMemory>();
  FormulaCalc = Create<TOZMultiElement>();

  Boundary->ExitCount = 3;
  Boundary->SetEntryCount(2);
  Boundary->ImportCount = 1;
  Boundary->SetExportCount(0);
  Link<&TOZMemory::InValue>(Boundary->OutEntry(1), FormulaSource);
  Link<&TOZMemory::InClear>(Boundary->OutEntry(2), FormulaSource);

  FormulaResultHub->SetOutCount(2);
  Link<&TOZEditMulti::InExit, 1>(FormulaResultHub->OutEvent(1), Boundary);
  Link<&TOZEditMulti::InExit, 2>(FormulaResultHub->OutEvent(2), Boundary);

  // The third output stays unlinked.
  FormulaStartHub->SetOutCount(3);
  Link<&TOZTimer::InStart>(FormulaStartHub->OutEvent(1), FormulaDelay);
  Link<&TOZMultiElement::InEntry, 2>(FormulaStartHub->OutEvent(2), FormulaCalc);

  FormulaDelay->SetInterval(60);
  FormulaDelay->SetEnabled(0);
  FormulaDelay->SetAutoStop(1);
  Link<&TOZMultiElement::InEntry, 1>(FormulaDelay->OutTimer, FormulaCalc);

  TData zeroText;
  MakeString(zeroText, "0");
  FormulaSource->SetDefault(zeroText);
  Link<&TOZHub::InEvent>(FormulaSource->OutData, FormulaStartHub);

  Nest<TFormulaCalc>(FormulaCalc);
  Link<&TOZHub::InEvent>(FormulaCalc->OutExit(1), FormulaResultHub);
  Link<&TOZEditMulti::InExit, 3>(FormulaCalc->OutExit(2), Boundary);
  Link<&TOZEditMulti::ValImport, 1>(FormulaCalc->ArgImport(1), Boundary);
}

}  // namespace juv
