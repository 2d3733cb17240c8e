#include "FuzzChecks.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

void Fail(std::string_view Property, const std::string& Details) {
  std::fprintf(stderr, "\n==== broken property: %.*s\n%s\n\n", static_cast<int>(Property.size()),
               Property.data(), Details.c_str());
  std::abort();
}

std::string Quoted(std::string_view S) {
  std::string Out = "'";
  for (const char C : S) {
    const auto Byte = static_cast<unsigned char>(C);
    if (Byte >= 32 && Byte < 127 && C != '\'' && C != '\\') {
      Out += C;
    } else {
      char Hex[5];
      std::snprintf(Hex, sizeof Hex, "\\x%02X", Byte);
      Out += Hex;
    }
  }
  return Out + "'";
}

std::string Described(const TFeildRec& Rec) {
  return Quoted(Rec.Text) + " sel " + std::to_string(Rec.SelStart) + "+" +
         std::to_string(Rec.SelLength);
}

std::string Described(const TFieldLimits& Limits) {
  std::ostringstream Out;
  Out << Limits;
  return Out.str();
}

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

char ConsumeSep(FuzzedDataProvider& In) {
  return In.PickValueInArray({',', '.', '/'});
}

int32_t ConsumeCount(FuzzedDataProvider& In, int32_t Least, int32_t Most) {
  if (In.ConsumeIntegralInRange(0, 7) == 0) return In.ConsumeIntegral<int32_t>();
  return In.ConsumeIntegralInRange(Least, Most);
}

TFieldLimits ConsumeFieldLimits(FuzzedDataProvider& In) {
  TFieldLimits Limits;
  Limits.Sep = ConsumeSep(In);
  Limits.MaxLen = ConsumeCount(In, -2, 40);
  Limits.Decimals = ConsumeCount(In, -2, 24);
  Limits.AllowMinus = In.ConsumeBool();
  return Limits;
}

std::string LeadingZeroFault(const std::string& Text, int32_t SelStart,
                             const TFieldLimits& Limits) {
  const size_t Zero = !Text.empty() && Text[0] == '-' ? 1 : 0;
  if (Zero >= Text.size() || Text[Zero] != '0') return {};
  // SelStart counts from 0, so the caret right after the zero is the zero's 1-based position.
  const bool CaretAfterZero = SelStart == static_cast<int64_t>(Zero) + 1;
  if (Zero + 1 == Text.size()) {
    if (Limits.Decimals <= 0 || Zero == 0 || CaretAfterZero) return {};
    return "'-0' with the caret not right after the zero";
  }
  if (Limits.Decimals <= 0) return "a zero in front of other digits of a whole number";
  const char Next = Text[Zero + 1];
  if (Next == Limits.Sep) return {};
  if (Next == '0') return "a second zero right after the leading zero";
  if (!CaretAfterZero) return "a zero in front of other digits, the caret not right after it";
  return {};
}

bool MayUncoverZero(const std::string& Incoming, const TFieldLimits& Limits) {
  if (Limits.Decimals <= 0) return false;
  const auto IsSepKey = [](char C) { return C == ',' || C == '.'; };
  const auto FirstKept = std::find_if(Incoming.begin(), Incoming.end(), [&](char C) {
    return IsDigit(C) || IsSepKey(C) || (C == '-' && Limits.AllowMinus);
  });
  return FirstKept != Incoming.end() && IsSepKey(*FirstKept) &&
         std::count_if(Incoming.begin(), Incoming.end(), IsSepKey) >= 2;
}

void CheckCleaned(const TFeildRec& In, const TFeildRec& Out, const TFieldLimits& Limits) {
  const auto Details = [&](const std::string& Fault) {
    return (Fault.empty() ? "" : Fault + "\n") + "in  " + Described(In) + "\nout " +
           Described(Out) + "\n" + Described(Limits);
  };
  const std::string TextFault = NumberTextFault(Out.Text, Limits);
  Require(TextFault.empty(), "the cleaner leaves a number text",
          [&] { return Details(TextFault); });
  if (!MayUncoverZero(In.Text, Limits)) {
    const std::string ZeroFault = LeadingZeroFault(Out.Text, Out.SelStart, Limits);
    Require(ZeroFault.empty(), "the cleaner leaves no zero that it must remove",
            [&] { return Details(ZeroFault); });
  }
  Require(Out.SelStart <= std::max(In.SelStart, 0) && Out.SelLength <= std::max(In.SelLength, 0),
          "the cleaner never moves the caret right nor widens the selection",
          [&] { return Details({}); });
}

namespace {

constexpr uint32_t MxcsrFlags = 0x3F;

TFpControl FpControl() {
  TFpControl Control;
  __asm__ volatile("fnstcw %0" : "=m"(Control.X87));
  Control.Mxcsr = _mm_getcsr() & ~MxcsrFlags;
  return Control;
}

}  // namespace

TFpControl ClearFpFlags() {
  std::feclearexcept(FE_ALL_EXCEPT);
  return FpControl();
}

std::string FpFault(const TFpControl& Before) {
  const int Flags = std::fetestexcept(FE_ALL_EXCEPT);
  const TFpControl After = FpControl();
  std::string Fault;
  const std::pair<int, const char*> Names[] = {{FE_INVALID, " FE_INVALID"},
                                               {FE_DIVBYZERO, " FE_DIVBYZERO"},
                                               {FE_OVERFLOW, " FE_OVERFLOW"},
                                               {FE_UNDERFLOW, " FE_UNDERFLOW"},
                                               {FE_INEXACT, " FE_INEXACT"}};
  for (const auto& [Flag, Name] : Names) {
    if ((Flags & Flag) != 0) Fault += Name;
  }
  if (!Fault.empty()) Fault = "exception flags left set:" + Fault;
  char Words[96];
  if (After.X87 != Before.X87 || After.Mxcsr != Before.Mxcsr) {
    std::snprintf(Words, sizeof Words, "%scontrol words x87 %04X -> %04X, MXCSR %08X -> %08X",
                  Fault.empty() ? "" : "; ", Before.X87, After.X87, Before.Mxcsr, After.Mxcsr);
    Fault += Words;
  }
  return Fault;
}

namespace {

struct TX87Bits {
  uint64_t Significand;
  uint16_t SignExponent;
  uint16_t Padding[3];
};
static_assert(sizeof(TX87Bits) == sizeof(long double));

}  // namespace

Extended ConsumeExtendedBits(FuzzedDataProvider& In) {
  std::vector<uint8_t> Bytes = In.ConsumeBytes<uint8_t>(10);
  Bytes.resize(10);
  uint64_t Significand = 0;
  for (int Byte = 7; Byte >= 0; --Byte) Significand = Significand << 8 | Bytes[Byte];
  return Extended::FromBits(static_cast<uint16_t>(Bytes[9] << 8 | Bytes[8]), Significand);
}

Extended CLibraryValue(const std::string& C) {
  const long double Value = std::strtold(C.c_str(), nullptr);
  TX87Bits Bits;
  std::memcpy(&Bits, &Value, sizeof Bits);
  return Extended::FromBits(Bits.SignExponent, Bits.Significand);
}

std::string CLibraryDigits(Extended V) {
  const TX87Bits Bits{V.Significand(), V.SignExponent(), {}};
  long double Value;
  std::memcpy(&Value, &Bits, sizeof Value);
  char Text[64];
  std::snprintf(Text, sizeof Text, "%.17Le", Value);
  return Text;
}
