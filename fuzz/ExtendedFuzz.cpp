// The portable extended numbers against the x87 unit's own, on arbitrary bit patterns:
// every operation must give the same bits, the whole numbers it gives included. An input
// is two 80-bit patterns, each a 16-bit sign and exponent after its 64-bit significand,
// then a 64-bit whole number (the scale of Ldexp, the source of the conversions), all
// little-endian; missing bytes read as 0. At exit the program prints how many operations of
// each kind it compared.

#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "FuzzChecks.h"
#include "platform/ExtendedPortable.h"
#include "platform/ExtendedX87.h"
#include "tests/support/ExtendedOperations.h"

namespace {

// The operations compared, by kind, printed when the program ends.
class TComparedCounts {
 public:
  ~TComparedCounts() {
    for (size_t Kind = 0; Kind < std::size(ExtendedOperations); ++Kind) {
      std::fprintf(stderr, "compared %-10s %12" PRIu64 " operations, 0 differences\n",
                   OperationName(ExtendedOperations[Kind]), FCounts[Kind]);
    }
  }
  void Count(size_t Kind) { ++FCounts[Kind]; }

 private:
  uint64_t FCounts[std::size(ExtendedOperations)] = {};
};

TComparedCounts Compared;

// Reads Size bytes of Data from Offset on as a little-endian number, 0 past the end.
template <class T>
T Read(const uint8_t* Data, size_t Size, size_t Offset) {
  uint8_t Bytes[sizeof(T)] = {};
  if (Offset < Size) std::memcpy(Bytes, Data + Offset, std::min(sizeof(T), Size - Offset));
  T Value = 0;
  for (size_t I = sizeof(T); I-- > 0;) Value = static_cast<T>(Value << 8 | Bytes[I]);
  return Value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const TExtendedOperands Operands = {
      Read<uint16_t>(Data, Size, 8), Read<uint64_t>(Data, Size, 0), Read<uint16_t>(Data, Size, 18),
      Read<uint64_t>(Data, Size, 10), static_cast<int64_t>(Read<uint64_t>(Data, Size, 20))};
  for (size_t Kind = 0; Kind < std::size(ExtendedOperations); ++Kind) {
    const TExtendedOperation Operation = ExtendedOperations[Kind];
    const TExtendedOutcome X87 = Apply<TExtendedX87>(Operation, Operands);
    const TExtendedOutcome Portable = Apply<TExtendedPortable>(Operation, Operands);
    Require(Portable == X87, "the portable type gives the x87 unit's bits", [&] {
      return Described(Operation, Operands) + "\nx87      " + Described(X87) + "\nportable " +
             Described(Portable);
    });
    Compared.Count(Kind);
  }
  return 0;
}
