/*
 * Runs a formula text through the nested FormulaCalc in two steps. Storing the text from entry 1
 * fires FormulaStartHub, which starts a timer and hands the text to FormulaCalc at once; the
 * timer's tick then fires FormulaCalc again on its other entry.
 */
#include "calculator/blocks/ozMultiElement_6066.h"

namespace juv {

TChildFor_ozMultiElement_6066::TChildFor_ozMultiElement_6066() {
  Edit = Create<TOZEditMulti>();
  FormulaResultHub = Create<TOZHub>();
  FormulaStartHub = Create<TOZHub>();
  FormulaDelay = Create<TOZTimer>();
  FormulaSource = Create<TOZMemory>();
  FormulaCalc = Create<TOZMultiElement>();

  Edit->ExitCount = 3;
  Edit->SetEntryCount(2);
  Edit->ImportCount = 1;
  Edit->SetExportCount(0);
  Link<&TOZMemory::InValue>(Edit->OutEntry(1), FormulaSource);
  Link<&TOZMemory::InClear>(Edit->OutEntry(2), FormulaSource);

  FormulaResultHub->SetOutCount(2);
  // One result fires two exits, 1 and then 2, while exit 3 carries what FormulaCalc sends on its
  // second exit.
  Link<&TOZEditMulti::InExit, 1>(FormulaResultHub->OutEvent(1), Edit);
  Link<&TOZEditMulti::InExit, 2>(FormulaResultHub->OutEvent(2), Edit);

  // The third output stays unlinked.
  FormulaStartHub->SetOutCount(3);
  // Although the timer is started first, its tick comes later, so FormulaCalc sees entry 2 before
  // entry 1.
  Link<&TOZTimer::InStart>(FormulaStartHub->OutEvent(1), FormulaDelay);
  Link<&TOZMultiElement::InEntry, 2>(FormulaStartHub->OutEvent(2), FormulaCalc);

  FormulaDelay->SetInterval(60);
  // The timer is created idle and waits for InStart.
  FormulaDelay->SetEnabled(0);
  FormulaDelay->SetAutoStop(1);
  Link<&TOZMultiElement::InEntry, 1>(FormulaDelay->OutTimer, FormulaCalc);

  TData zeroText;
  MakeString(zeroText, "0");
  FormulaSource->SetDefault(zeroText);
  Link<&TOZHub::InEvent>(FormulaSource->OutData, FormulaStartHub);

  Nest<TChildFor_ozMultiElement_69696>(FormulaCalc);
  Link<&TOZHub::InEvent>(FormulaCalc->OutExit(1), FormulaResultHub);
  Link<&TOZEditMulti::InExit, 3>(FormulaCalc->OutExit(2), Edit);
  Link<&TOZEditMulti::ValImport, 1>(FormulaCalc->ArgImport(1), Edit);

  Boundary = Edit;
}

}  // namespace juv
