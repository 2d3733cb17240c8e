#pragma once
// What the fuzz targets check and how they report a broken property. A broken property
// prints its name and the input that broke it, every byte readable, and aborts, so that
// libFuzzer keeps the input as a crash file.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "fields/MyOnFeild.h"
#include "platform/Extended.h"
#include "tests/support/FieldRules.h"

// Prints "broken property: Property" and Details on stderr, then aborts.
[[noreturn]] void Fail(std::string_view Property, const std::string& Details);

// Fails with Property unless Holds. Details() builds the report, and only on a failure,
// so that a check costs nothing on the inputs that pass it.
template <class TDetails>
void Require(bool Holds, std::string_view Property, const TDetails& Details) {
  if (!Holds) Fail(Property, Details());
}

// S between single quotes, with every byte outside printable ASCII (and the quote and the
// backslash) written as \xHH.
std::string Quoted(std::string_view S);
// Rec's text and selection: "'12,5' sel 3+0".
std::string Described(const TFeildRec& Rec);
std::string Described(const TFieldLimits& Limits);

bool IsDigit(char C);

// A DecSep: the comma, the full stop, or the slash, which stands for a locale whose
// separator is neither and which the cleaner therefore drops when it reads it back.
char ConsumeSep(FuzzedDataProvider& In);
// A count or a position: mostly between Least and Most, now and then any 32-bit value.
int32_t ConsumeCount(FuzzedDataProvider& In, int32_t Least, int32_t Most);
TFieldLimits ConsumeFieldLimits(FuzzedDataProvider& In);

// Why the zero at the start of the number in Text (caret SelStart) is one that the cleaner
// would have removed, or empty when there is none such. In a whole-number field a zero stays
// only as the last character. Otherwise it stays when it is the whole text, when the
// separator follows it, or when the caret stands right after it; never in front of a second
// zero.
std::string LeadingZeroFault(const std::string& Text, int32_t SelStart, const TFieldLimits& Limits);

// True when cleaning Incoming may uncover a zero that was read behind a separator: the first
// character the cleaner keeps is a separator, and a later one can take its place. Such a zero
// was not at the start when it was read, so the leading-zero rule did not see it.
bool MayUncoverZero(const std::string& Incoming, const TFieldLimits& Limits);

// Checks what the cleaner made of In (text and selection as it got them) in Out: a number
// text, no zero that it must remove, and a caret and selection that never moved right or grew.
void CheckCleaned(const TFeildRec& In, const TFeildRec& Out, const TFieldLimits& Limits);

// The numbers the windows' fields can hold: 21 characters, 20 decimals, no sign.
inline constexpr Extended LeastFieldNumber =
    Extended::FromBits(0x3FBC, 0xBCE5086492111AEB);  // 1e-20
inline constexpr Extended FieldNumberCeiling =
    Extended::FromBits(0x4044, 0xD8D726B7177A8000);  // 1e21
inline bool IsFieldNumber(Extended V) {
  return V >= LeastFieldNumber && V < FieldNumberCeiling;
}

// The floating-point control words, which the conversions must leave as they found them.
struct TFpControl {
  uint16_t X87 = 0;
  uint32_t Mxcsr = 0;  // without its exception flags
};

// Clears the floating-point exception flags and returns the control words in force.
TFpControl ClearFpFlags();
// What a call since ClearFpFlags left behind: the exception flags set and the control words
// changed, or empty when it left nothing.
std::string FpFault(const TFpControl& Before);

// An Extended of the next 10 bytes as its bits (significand first, least significant byte
// first), zeros where the input ends: any pattern, the x87's unsupported ones included.
Extended ConsumeExtendedBits(FuzzedDataProvider& In);

// The oracles the number conversions are held to: the C library on the x87 unit's own long
// double, which fuzzing (on x86-64 alone) always has, whichever implementation of Extended the
// build computes on.
//
// The value of the decimal text C ("-123e-45"), correctly rounded.
Extended CLibraryValue(const std::string& C);
// V's first 18 significant digits, correctly rounded, as "-d.ddddddddddddddddde+dddd".
std::string CLibraryDigits(Extended V);
