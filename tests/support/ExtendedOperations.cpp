#include "tests/support/ExtendedOperations.h"

#include <cinttypes>
#include <cstdio>

namespace {

std::string Bits(uint16_t SignExponent, uint64_t Significand) {
  char Text[32];
  std::snprintf(Text, sizeof Text, "%04x:%016" PRIx64, SignExponent, Significand);
  return Text;
}

}  // namespace

const char* OperationName(TExtendedOperation Operation) {
  switch (Operation) {
    case TExtendedOperation::Add:
      return "Add";
    case TExtendedOperation::Subtract:
      return "Subtract";
    case TExtendedOperation::Multiply:
      return "Multiply";
    case TExtendedOperation::Divide:
      return "Divide";
    case TExtendedOperation::Negate:
      return "Negate";
    case TExtendedOperation::Compare:
      return "Compare";
    case TExtendedOperation::Sqrt:
      return "Sqrt";
    case TExtendedOperation::Ldexp:
      return "Ldexp";
    case TExtendedOperation::Frexp:
      return "Frexp";
    case TExtendedOperation::RoundToInt:
      return "RoundToInt";
    case TExtendedOperation::ToInt64:
      return "ToInt64";
    case TExtendedOperation::FromInt:
      return "FromInt";
    case TExtendedOperation::FromInt64:
      return "FromInt64";
    case TExtendedOperation::FromUInt64:
      return "FromUInt64";
  }
  return "?";
}

std::string Described(TExtendedOperation Operation, const TExtendedOperands& Operands) {
  return std::string(OperationName(Operation)) + " " +
         Bits(Operands.ASignExponent, Operands.ASignificand) + " " +
         Bits(Operands.BSignExponent, Operands.BSignificand) + " n " + std::to_string(Operands.N);
}

std::string Described(const TExtendedOutcome& Outcome) {
  return Bits(Outcome.SignExponent, Outcome.Significand) + " whole " +
         std::to_string(Outcome.Whole);
}
