/*
 * Wires three keys that read X and send a real out through one result hub. Sign and square drive a
 * multiplication directly, while the square root goes through a nested evaluator that is given a
 * line number and the argument. An output point takes one link, as a second Link on it throws
 * std::logic_error, so hubs split a result that must reach two exits.
 */
#include "calculator/blocks/UnaryOps.h"

namespace juv {

TUnaryOps::TUnaryOps() {
  Boundary = Create<TOZEditMulti>("Boundary");
  UnaryResultHub = Create<TOZHub>("UnaryResultHub");
  SqrtResultHub = Create<TOZHub>("SqrtResultHub");
  SqrtIndex = Create<TOZChanelToIndex>("SqrtIndex");
  UnaryDoneHub = Create<TOZHub>("UnaryDoneHub");
  UnaryX = Create<TOZGetData>("UnaryX");
  NegateMath = Create<TOZMath>("NegateMath");
  SquareResultHub = Create<TOZHub>("SquareResultHub");
  SquareMath = Create<TOZMath>("SquareMath");
  SqrtEval = Create<TOZMultiElement>("SqrtEval");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZMath::InDoOperation>(Boundary->OutEntry(EntrySign), NegateMath);
  Link<&TOZMath::InDoOperation>(Boundary->OutEntry(EntrySquare), SquareMath);
  // The link carries 1 - 1 = 0 for channel 1; SqrtIndex turns the channel that fired into the line
  // number SqrtEval expects.
  Link<&TOZChanelToIndex::InChannel, 1>(Boundary->OutEntry(EntrySqrt), SqrtIndex);

  UnaryResultHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitResult>(UnaryResultHub->OutEvent(1), Boundary);

  SqrtResultHub->SetOutCount(2);
  // The result is on output 1 and the start-number signal on output 2, so that the result leaves
  // first.
  Link<&TOZHub::InEvent>(SqrtResultHub->OutEvent(1), UnaryResultHub);
  Link<&TOZHub::InEvent>(SqrtResultHub->OutEvent(2), UnaryDoneHub);

  Link<&TOZMultiElement::InEntry, TFunctionTemplateEval::EntryLine>(SqrtIndex->OutIndex, SqrtEval);

  UnaryDoneHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitStartNumber>(UnaryDoneHub->OutEvent(1), Boundary);

  Link<&TOZEditMulti::ValImport, ImportX>(UnaryX->ArgData, Boundary);

  // Op1 is -1, never 0, so the key's own value is not taken as an operand.
  NegateMath->OpType = TOZMath::OpMultiply;
  NegateMath->Op1 = -1.0;
  NegateMath->Op2 = 0.0;
  NegateMath->ResultType = 1;
  NegateMath->SetDefault(0.0);
  // This bypasses UnaryDoneHub, which keeps exit 2 silent: X = 12 leaves as -1 * 12 = -12 and
  // nothing more fires.
  Link<&TOZHub::InEvent>(NegateMath->OutResult, UnaryResultHub);
  Link<&TOZGetData::ValData, 4>(NegateMath->ArgOp2, UnaryX);

  SquareResultHub->SetOutCount(2);
  Link<&TOZHub::InEvent>(SquareResultHub->OutEvent(1), UnaryResultHub);
  Link<&TOZHub::InEvent>(SquareResultHub->OutEvent(2), UnaryDoneHub);

  SquareMath->OpType = TOZMath::OpMultiply;
  SquareMath->Op1 = 0.0;
  SquareMath->Op2 = 0.0;
  SquareMath->ResultType = 1;
  SquareMath->SetDefault(0.0);
  Link<&TOZHub::InEvent>(SquareMath->OutResult, SquareResultHub);
  // Both operands read the same X, so 5 gives 5 * 5 = 25.
  Link<&TOZGetData::ValData, 1>(SquareMath->ArgOp1, UnaryX);
  Link<&TOZGetData::ValData, 2>(SquareMath->ArgOp2, UnaryX);

  Nest<TFunctionTemplateEval>(SqrtEval);
  Link<&TOZHub::InEvent>(SqrtEval->OutExit(TFunctionTemplateEval::ExitResult), SqrtResultHub);
  Link<&TOZEditMulti::InExit, ExitError>(SqrtEval->OutExit(TFunctionTemplateEval::ExitError),
                                         Boundary);
  Link<&TOZGetData::ValData, 3>(SqrtEval->ArgImport(TFunctionTemplateEval::ImportArgument), UnaryX);
}

}  // namespace juv
