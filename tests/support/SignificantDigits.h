#pragma once
// How far apart two results may be when they are to agree in their leading digits.

#include "platform/Extended.h"

// One unit of the Digits-th significant digit of Reference, give or take its rounding; 0 for
// a Reference of 0.
inline Extended DigitUnit(Extended Reference, int Digits) {
  const Extended Magnitude = Abs(Reference);
  if (Magnitude == 0) return 0;
  Extended Unit = 1;
  while (Unit * 10 <= Magnitude) Unit *= 10;
  while (Unit > Magnitude) Unit /= 10;
  for (int Digit = 1; Digit < Digits; ++Digit) Unit /= 10;
  return Unit;
}
