#pragma once
// The x87 unit's precision control, which tests of the arithmetic hold in place: the program
// expects 64-bit significands whatever the caller left set. The portable type has none.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Extended.h"

#if !KVARELON_EXTENDED_PORTABLE
// Whether the unit rounds to 64 significant bits, as every calculation expects on entry.
inline bool RoundsTo64Bits() {
  return (TX87Environment::ControlWord() & 0x0300) == 0x0300;
}

// Calculation() with the unit rounding to 53 bits, as Windows may start a program; the
// caller's setting is put back afterwards.
template <class TCalculation>
auto RoundingTo53Bits(const TCalculation& Calculation) {
  const uint16_t Callers = TX87Environment::ControlWord();
  TX87Environment::SetControlWord(static_cast<uint16_t>((Callers & ~0x0300) | 0x0200));
  auto Result = Calculation();
  TX87Environment::SetControlWord(Callers);
  return Result;
}

// Expects Calc(Row) to give the same results for every row of Rows when the caller left the
// unit rounding to 53 bits; Describe(Row) names a row that does not.
template <class TRow, class TCalc, class TDescribe>
void ExpectTheSameAt53Bits(const std::vector<TRow>& Rows, const TCalc& Calc,
                           const TDescribe& Describe) {
  const auto Rounded = RoundingTo53Bits([&] {
    std::vector<decltype(Calc(Rows.front()))> Results;
    for (const TRow& Row : Rows) Results.push_back(Calc(Row));
    return Results;
  });
  for (std::size_t I = 0; I < Rows.size(); ++I) {
    EXPECT_EQ(Rounded[I], Calc(Rows[I])) << "inputs" << Describe(Rows[I]);
  }
}
#endif
