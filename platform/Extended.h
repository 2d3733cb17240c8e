#pragma once
// Extended: the 80-bit extended numbers every calculation of the program is made in, with
// the x87 format and the x87's rounding on every processor. The build chooses the
// implementation (KVARELON_EXTENDED): KVARELON_EXTENDED_PORTABLE is 1 for the one in
// integer arithmetic, 0 for the x87 unit's long double, which only compilers whose long
// double is the x87 format have. Both give the same bits for every operation.

#include <cfloat>

#include "platform/ExtendedFormat.h"

// 1 where the compiler's long double is the x87 format.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define KVARELON_X87_LONG_DOUBLE 1
#else
#define KVARELON_X87_LONG_DOUBLE 0
#endif
#if !defined(KVARELON_EXTENDED_PORTABLE) && KVARELON_X87_LONG_DOUBLE
#define KVARELON_EXTENDED_PORTABLE 0
#elif !defined(KVARELON_EXTENDED_PORTABLE)
#define KVARELON_EXTENDED_PORTABLE 1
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
