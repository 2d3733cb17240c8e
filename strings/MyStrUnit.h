#pragma once
// Searching and comparing the calculator's byte strings. Positions count from 1 and
// are signed 32-bit; 0 means not found. No routine allocates, copies or fails.

#include <cstdint>
#include <string>

// The start of the last occurrence of SubStr in S that starts at or before Offset
// (anywhere in S when Offset is 0); overlapping occurrences count. A negative Offset,
// an empty SubStr or an empty S gives 0.
int32_t FindLastStr(const std::string& SubStr, const std::string& S, int32_t Offset);

// The position of the first Ch in S at or after FromPos; 0 when there is none or
// FromPos lies outside 1..length of S.
int32_t FindCharFrom(char Ch, const std::string& S, int32_t FromPos);

// True when S1 and S2 hold the same bytes in the same order.
bool IsSameStr(const std::string& S1, const std::string& S2);
