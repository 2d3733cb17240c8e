#pragma once
// Extended: the 80-bit extended numbers every calculation of the program is made in, with
// the x87 format and the x87's rounding on every processor. The build chooses the
// implementation (KVARELON_EXTENDED); both give the same bits for every operation.

#include "platform/ExtendedFormat.h"

// 1 when the build computes on the portable implementation, 0 on the x87 unit.
#ifndef KVARELON_EXTENDED_PORTABLE
#define KVARELON_EXTENDED_PORTABLE 0
#endif

#if KVARELON_EXTENDED_PORTABLE
#include "platform/ExtendedPortable.h"

using Extended = TExtendedPortable;

// Calculation(Inputs...). Integer arithmetic follows no floating-point rules of the processor,
// so a calculation needs no guard.
template <class TCalculation, class... TInputs>
auto Calculate(const TCalculation& Calculation, TInputs... Inputs) {
  return Calculation(Inputs...);
}
#else
#include "platform/ExtendedX87.h"

using Extended = TExtendedX87;

// Calculation(Inputs...) under the x87 unit's rules for Extended (X87Calculation): every
// routine of the program that computes in Extended runs its steps through this.
template <class TCalculation, class... TInputs>
auto Calculate(const TCalculation& Calculation, TInputs... Inputs) {
  return X87Calculation(Calculation, Inputs...);
}
#endif

using ExtendedLimits = TExtendedLimits<Extended>;
