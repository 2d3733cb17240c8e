#include "MyStrUnit.h"

#include <cstring>

int32_t FindLastStr(const std::string& SubStr, const std::string& S, int32_t Offset) {
  if (Offset < 0 || SubStr.empty() || S.empty()) return 0;
  // 64-bit, so that an Offset near the 32-bit limit cannot wrap the end limit.
  const int64_t M = static_cast<int64_t>(SubStr.size());
  const int64_t N = static_cast<int64_t>(S.size());
  int64_t E = int64_t{Offset} + M - 1;
  if (Offset == 0 || E > N) E = N;
  if (E - M + 1 <= 0) return 0;

  const char Last = SubStr[M - 1];
  for (int64_t P = E; P >= M; --P) {
    if (S[P - 1] != Last) continue;
    // Only where the last character matches is the rest compared, from its end.
    int64_t K = 1;
    while (K < M && SubStr[M - 1 - K] == S[P - 1 - K]) ++K;
    if (K == M) return static_cast<int32_t>(P - M + 1);
  }
  return 0;
}

int32_t FindCharFrom(char Ch, const std::string& S, int32_t FromPos) {
  if (S.empty() || FromPos < 1 || static_cast<size_t>(FromPos) > S.size()) return 0;
  const void* Hit = std::memchr(S.data() + FromPos - 1, static_cast<unsigned char>(Ch),
                                S.size() - static_cast<size_t>(FromPos - 1));
  if (Hit == nullptr) return 0;
  return static_cast<int32_t>(static_cast<const char*>(Hit) - S.data() + 1);
}

bool IsSameStr(const std::string& S1, const std::string& S2) {
  // The lengths decide before any character is read.
  if (S1.size() != S2.size()) return false;
  const size_t N = S1.size();
  size_t I = 0;
  for (; N - I >= 4; I += 4) {
    // memcpy, not a cast: the bytes carry no alignment and no uint32_t lives there.
    uint32_t W1;
    uint32_t W2;
    std::memcpy(&W1, S1.data() + I, sizeof W1);
    std::memcpy(&W2, S2.data() + I, sizeof W2);
    if (W1 != W2) return false;
  }
  for (; I < N; ++I) {
    if (S1[I] != S2[I]) return false;
  }
  return true;
}
