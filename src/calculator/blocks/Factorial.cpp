/*
 * Computes a factorial by a loop that keeps its running product in a memory cell. A key event
 * converts X to an integer and stores it in FactN, whose output starts three tests in turn: above
 * the limit, zero, below zero. A number that passes them all starts the loop, and each step
 * multiplies the cell by the loop's index and stores the product back.
 */
#include "calculator/blocks/Factorial.h"

namespace juv {

TFactorial::TFactorial() {
  Boundary = Create<TOZEditMulti>("Boundary");
  FactInput = Create<TOZConvertor>("FactInput");
  FactDoneHub = Create<TOZHub>("FactDoneHub");
  FactLoop = Create<TOZFor>("FactLoop");
  FactMultiply = Create<TOZMath>("FactMultiply");
  FactProduct = Create<TOZMemory>("FactProduct");
  FactN = Create<TOZMemory>("FactN");
  FactNReader = Create<TOZGetData>("FactNReader");
  FactErrorHub = Create<TOZHub>("FactErrorHub");
  FactOne = Create<TOZDoData>("FactOne");
  FactResult = Create<TOZDoData>("FactResult");
  FactTooBigTest = Create<TOZIf_else>("FactTooBigTest");
  FactZeroTest = Create<TOZIf_else>("FactZeroTest");
  FactNegativeTest = Create<TOZIf_else>("FactNegativeTest");

  SetBoundaryCounts(*Boundary, kBoundary);
  Link<&TOZConvertor::InConvert>(Boundary->OutEntry(EntryKey), FactInput);

  FactInput->Mode = TOZConvertor::StrToInt;
  Link<&TOZMemory::InValue>(FactInput->OutResult, FactN);
  Link<&TOZEditMulti::ValImport, ImportX>(FactInput->ArgData, Boundary);

  FactDoneHub->SetOutCount(2);
  Link<&TOZEditMulti::InExit, ExitResult>(FactDoneHub->OutEvent(1), Boundary);
  // The product goes back to 1 after the result has left. Without this a second 3! would start
  // from 6 and give 36.
  Link<&TOZMemory::InClear>(FactDoneHub->OutEvent(2), FactProduct);

  FactLoop->Start = 1;
  FactLoop->End = 0;
  FactLoop->Step = 1;
  // The end itself must be a factor: n = 4 multiplies 1, 2, 3 and 4 to 24, and would stop at 6
  // without it.
  FactLoop->IncludeEnd = 1;
  Link<&TOZMath::InDoOperation>(FactLoop->OutEvent, FactMultiply);
  Link<&TOZDoData::InDoData>(FactLoop->OutStop, FactResult);
  Link<&TOZGetData::ValData, 4>(FactLoop->ArgEnd, FactNReader);

  FactMultiply->OpType = TOZMath::OpMultiply;
  FactMultiply->Op1 = 0.0;
  FactMultiply->Op2 = 0.0;
  // The product is a real because 13! = 6227020800 is already beyond a 32-bit integer.
  FactMultiply->ResultType = 1;
  FactMultiply->SetDefault(0.0);
  Link<&TOZMemory::InValue>(FactMultiply->OutResult, FactProduct);
  Link<&TOZMemory::ValValue>(FactMultiply->ArgOp1, FactProduct);
  Link<&TOZFor::ValIndex>(FactMultiply->ArgOp2, FactLoop);

  FactProduct->SetDefault(IntegerValue(1));

  FactN->SetDefault(IntegerValue(0));
  Link<&TOZIf_else::InCompare>(FactN->OutData, FactTooBigTest);

  Link<&TOZMemory::ValValue>(FactNReader->ArgData, FactN);

  FactErrorHub->SetOutCount(1);
  Link<&TOZEditMulti::InExit, ExitOutOfRange>(FactErrorHub->OutEvent(1), Boundary);

  FactOne->Data = IntegerValue(1);
  Link<&TOZHub::InEvent>(FactOne->OutData, FactDoneHub);

  FactResult->Data = RealValue(0.0);
  Link<&TOZHub::InEvent>(FactResult->OutData, FactDoneHub);
  // The result is the last multiplication's. For n = 0 the loop would have nothing to multiply,
  // which is why that case is answered earlier by FactOne.
  Link<&TOZMath::ValResult>(FactResult->ArgData, FactMultiply);

  FactTooBigTest->Type = CompareGreater;
  // 17 passes this test and 18 goes to the error exit before any multiplication.
  FactTooBigTest->Op2 = IntegerValue(kLargestFactorial);
  Link<&TOZHub::InEvent>(FactTooBigTest->OutTrue, FactErrorHub);
  Link<&TOZIf_else::InCompare>(FactTooBigTest->OutFalse, FactZeroTest);
  Link<&TOZGetData::ValData, 1>(FactTooBigTest->ArgOp1, FactNReader);

  FactZeroTest->Type = CompareEqual;
  FactZeroTest->Op2 = IntegerValue(0);
  Link<&TOZDoData::InDoData>(FactZeroTest->OutTrue, FactOne);
  Link<&TOZIf_else::InCompare>(FactZeroTest->OutFalse, FactNegativeTest);
  Link<&TOZGetData::ValData, 2>(FactZeroTest->ArgOp1, FactNReader);

  // A real 0.0, compared in the integer kind of n.
  FactNegativeTest->Type = CompareLess;
  FactNegativeTest->Op2 = RealValue(0.0);
  // -3 is neither above the limit nor zero, so it gets this far and is turned away before the
  // loop.
  Link<&TOZHub::InEvent>(FactNegativeTest->OutTrue, FactErrorHub);
  Link<&TOZFor::InFor>(FactNegativeTest->OutFalse, FactLoop);
  Link<&TOZGetData::ValData, 3>(FactNegativeTest->ArgOp1, FactNReader);
}

}  // namespace juv
