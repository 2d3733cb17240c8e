#pragma once
// Every operation of the Extended interface, applied to operands given as bits and
// answering in bits, so that two implementations can be compared operation by operation
// and a difference named by the patterns that showed it. Free of any test framework.

#include <cstdint>
#include <string>

#include "platform/Extended.h"

enum class TExtendedOperation {
  Add,
  Subtract,
  Multiply,
  Divide,
  Negate,
  Compare,
  Sqrt,
  Ldexp,
  Frexp,
  RoundToInt,
  ToInt64,
  FromInt,
  FromInt64,
  FromUInt64,
};
inline constexpr TExtendedOperation ExtendedOperations[] = {
    TExtendedOperation::Add,        TExtendedOperation::Subtract,  TExtendedOperation::Multiply,
    TExtendedOperation::Divide,     TExtendedOperation::Negate,    TExtendedOperation::Compare,
    TExtendedOperation::Sqrt,       TExtendedOperation::Ldexp,     TExtendedOperation::Frexp,
    TExtendedOperation::RoundToInt, TExtendedOperation::ToInt64,   TExtendedOperation::FromInt,
    TExtendedOperation::FromInt64,  TExtendedOperation::FromUInt64};

// The operands of one operation: two values by their bits and a whole number, the scale of
// Ldexp and the source of the conversions (FromInt takes its low 32 bits).
struct TExtendedOperands {
  uint16_t ASignExponent = 0;
  uint64_t ASignificand = 0;
  uint16_t BSignExponent = 0;
  uint64_t BSignificand = 0;
  int64_t N = 0;
};

// What an operation gave: a value by its bits, and a whole number (the exponent of Frexp,
// the result of ToInt64, the six comparisons of Compare as bits: ==, !=, <, <=, >, >=).
struct TExtendedOutcome {
  uint16_t SignExponent = 0;
  uint64_t Significand = 0;
  int64_t Whole = 0;
  friend bool operator==(const TExtendedOutcome&, const TExtendedOutcome&) = default;
};

// "Add 3fff:8000000000000000 c000:c000000000000000": the operation and its operands.
std::string Described(TExtendedOperation Operation, const TExtendedOperands& Operands);
// "7fff:c000000000000000 whole 0": an outcome.
std::string Described(const TExtendedOutcome& Outcome);
const char* OperationName(TExtendedOperation Operation);

// Operation on T, an implementation of Extended.
template <CExtended T>
TExtendedOutcome Apply(TExtendedOperation Operation, const TExtendedOperands& Operands) {
  const T A = T::FromBits(Operands.ASignExponent, Operands.ASignificand);
  const T B = T::FromBits(Operands.BSignExponent, Operands.BSignificand);
  const auto Value = [](T V, int64_t Whole = 0) {
    return TExtendedOutcome{V.SignExponent(), V.Significand(), Whole};
  };
  const int N = static_cast<int>(static_cast<uint32_t>(Operands.N));
  switch (Operation) {
    case TExtendedOperation::Add:
      return Value(A + B);
    case TExtendedOperation::Subtract:
      return Value(A - B);
    case TExtendedOperation::Multiply:
      return Value(A * B);
    case TExtendedOperation::Divide:
      return Value(A / B);
    case TExtendedOperation::Negate:
      return Value(-A);
    case TExtendedOperation::Compare: {
      const bool Results[] = {A == B, A != B, A<B, A <= B, A> B, A >= B};
      int64_t Bits = 0;
      for (const bool Result : Results) Bits = Bits << 1 | (Result ? 1 : 0);
      return {0, 0, Bits};
    }
    case TExtendedOperation::Sqrt:
      return Value(Sqrt(A));
    case TExtendedOperation::Ldexp:
      return Value(Ldexp(A, N));
    case TExtendedOperation::Frexp: {
      int Exponent = -1;
      const T Fraction = Frexp(A, &Exponent);
      return Value(Fraction, Exponent);
    }
    case TExtendedOperation::RoundToInt:
      return Value(RoundToInt(A));
    case TExtendedOperation::ToInt64:
      return {0, 0, ToInt64(A)};
    case TExtendedOperation::FromInt:
      return Value(T(N));
    case TExtendedOperation::FromInt64:
      return Value(T(static_cast<long long>(Operands.N)));
    case TExtendedOperation::FromUInt64:
      return Value(T(static_cast<unsigned long long>(Operands.N)));
  }
  return {};
}
