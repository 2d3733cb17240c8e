#include "DecimalDigits.h"

#include <algorithm>

namespace DecimalDigitsDetail {

TBigDecimal::TBigDecimal(uint64_t Value) {
  for (; Value != 0; Value /= Base) FLimbs.push_back(static_cast<uint32_t>(Value % Base));
}

void TBigDecimal::MultiplyByPower(uint64_t Factor, long long Count) {
  constexpr uint64_t MostStep = uint64_t{1} << 32;
  while (Count > 0) {
    uint64_t Step = 1;
    // Step * Factor <= MostStep, written so that the product cannot wrap at Factor = 2^32.
    for (; Count > 0 && Step <= MostStep / Factor; --Count) Step *= Factor;
    MultiplyBy(Step);
  }
}

std::string TBigDecimal::Digits() const {
  std::string Text = std::to_string(FLimbs.back());
  for (auto Limb = FLimbs.rbegin() + 1; Limb != FLimbs.rend(); ++Limb) {
    const std::string Part = std::to_string(*Limb);
    Text += std::string(9 - Part.size(), '0') + Part;
  }
  return Text;
}

void TBigDecimal::MultiplyBy(uint64_t Factor) {
  uint64_t Carry = 0;
  for (uint32_t& Limb : FLimbs) {
    Carry += Limb * Factor;
    Limb = static_cast<uint32_t>(Carry % Base);
    Carry /= Base;
  }
  for (; Carry != 0; Carry /= Base) FLimbs.push_back(static_cast<uint32_t>(Carry % Base));
}

TDecimal ExactDecimal(Extended V) {
  TBigDecimal Whole(V.Significand());
  const long long BinaryExp = (V.SignExponent() & ExtendedExponentMask) - ExtendedBias - 63LL;
  if (BinaryExp >= 0) {
    Whole.MultiplyByPower(2, BinaryExp);
  } else {
    Whole.MultiplyByPower(5, -BinaryExp);
  }
  TDecimal Result{Whole.Digits(), 0};
  Result.Exponent = static_cast<int>(Result.Digits.size() + std::min(BinaryExp, 0LL));
  Result.Digits.erase(Result.Digits.find_last_not_of('0') + 1);
  return Result;
}

void RoundDigits(TDecimal& D, std::string::size_type Kept, bool HalfUp) {
  if (D.Digits.size() <= Kept) return;
  const char Next = D.Digits[Kept];
  const bool MoreBelow = D.Digits.find_first_not_of('0', Kept + 1) != std::string::npos;
  const bool OddLast = (D.Digits[Kept - 1] - '0') % 2 == 1;
  const bool Up = Next > '5' || (Next == '5' && (HalfUp || MoreBelow || OddLast));
  D.Digits.resize(Kept);
  if (Up) {
    auto Pos = Kept;
    while (Pos > 0 && D.Digits[Pos - 1] == '9') D.Digits[--Pos] = '0';
    if (Pos > 0) {
      ++D.Digits[Pos - 1];
    } else {
      D.Digits.insert(0, 1, '1');  // 999..9 rounds to 1000..0
      D.Digits.pop_back();
      ++D.Exponent;
    }
  }
  D.Digits.erase(D.Digits.find_last_not_of('0') + 1);
}

TDecimal RoundedDecimal(Extended V) {
  TDecimal Result = ExactDecimal(V);
  RoundDigits(Result, 18, false);
  RoundDigits(Result, 15, true);
  return Result;
}

}  // namespace DecimalDigitsDetail
