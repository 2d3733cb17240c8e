#include "Utf8.h"

#include "Cp1251.h"

namespace {
bool IsContinuation(char Byte) {
  return (static_cast<unsigned char>(Byte) & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead one.
int SequenceLength(unsigned char Lead) {
  if (Lead < 0x80) return 1;
  if (Lead >= 0xC2 && Lead <= 0xDF) return 2;
  if (Lead >= 0xE0 && Lead <= 0xEF) return 3;
  if (Lead >= 0xF0 && Lead <= 0xF4) return 4;
  return 0;
}
}  // namespace

std::string Cp1251FromUtf8(std::string_view Utf8) {
  std::string Result;
  Result.reserve(Utf8.size());
  for (size_t I = 0; I < Utf8.size();) {
    const auto Lead = static_cast<unsigned char>(Utf8[I]);
    const int Length = SequenceLength(Lead);
    bool Whole = Length > 0 && I + Length <= Utf8.size();
    for (int K = 1; Whole && K < Length; ++K) Whole = IsContinuation(Utf8[I + K]);
    if (!Whole) {
      Result += static_cast<char>(NoCp1251Byte);
      ++I;
      continue;
    }
    char32_t Code = Length == 1 ? Lead : Lead & (0x7F >> Length);
    for (int K = 1; K < Length; ++K) Code = (Code << 6) | (Utf8[I + K] & 0x3F);
    I += Length;
    // Characters beyond the basic plane take two code units, neither of them in the page.
    if (Code > 0xFFFF) {
      Result.append(2, static_cast<char>(NoCp1251Byte));
    } else {
      Result += static_cast<char>(Cp1251FromUtf16(static_cast<char16_t>(Code)));
    }
  }
  return Result;
}

std::string Utf8FromCp1251(std::string_view Bytes) {
  std::string Result;
  Result.reserve(Bytes.size() * 3);
  for (const char Byte : Bytes) {
    // Every unit of the code page lies in the basic plane: three UTF-8 bytes at most.
    const char16_t Unit = Utf16FromCp1251(static_cast<unsigned char>(Byte));
    if (Unit < 0x80) {
      Result += static_cast<char>(Unit);
      continue;
    }
    if (Unit < 0x800) {
      Result += static_cast<char>(0xC0 | (Unit >> 6));
    } else {
      Result += static_cast<char>(0xE0 | (Unit >> 12));
      Result += static_cast<char>(0x80 | ((Unit >> 6) & 0x3F));
    }
    Result += static_cast<char>(0x80 | (Unit & 0x3F));
  }
  return Result;
}
