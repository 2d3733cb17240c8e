#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "strings/MyStrUnit.h"

namespace {

constexpr int32_t MaxPos = std::numeric_limits<int32_t>::max();
constexpr int32_t MinPos = std::numeric_limits<int32_t>::min();

struct TFindLastCase {
  std::string SubStr;
  std::string S;
  int32_t Offset;
  int32_t Expected;
};

TEST(FindLastStr, Table) {
  const TFindLastCase Cases[] = {
      // the limit is the latest start, 0 for none
      {"bc", "abcabc", 0, 5},
      {"bc", "abcabc", 4, 2},
      {"bc", "abcabc", 5, 5},
      {"bc", "abcabc", 6, 5},
      {"bc", "abcabc", 1000, 5},
      {"bc", "abcabc", MaxPos, 5},
      {"bc", "abcabc", 1, 0},
      {"bc", "abcabc", 2, 2},
      {"abc", "abcabc", 3, 1},
      {"abc", "abcabc", 4, 4},
      // an Offset of 1 tests the prefix
      {"ab", "abcabc", 1, 1},
      {"abcabc", "abcabc", 1, 1},
      // one character needs no comparison
      {"c", "abcabc", 3, 3},
      {"c", "abcabc", 1, 0},
      {"c", "abcabc", 0, 6},
      {"a", "abcabc", 3, 1},
      // overlapping occurrences count
      {"aa", "aaa", 0, 2},
      {"aa", "aaa", 1, 1},
      {"aa", "aaa", MaxPos, 2},
      // the last character matches but the rest does not
      {"xc", "abcabc", 0, 0},
      {"abd", "abcabdabc", 0, 4},
      // nothing to find
      {"bc", "abcabc", -1, 0},
      {"bc", "abcabc", MinPos, 0},
      {"", "abcabc", 0, 0},
      {"", "abcabc", 3, 0},
      {"", "abcabc", 7, 0},
      {"bc", "", 0, 0},
      {"bc", "", 1, 0},
      {"", "", 0, 0},
      {"abcabcd", "abcabc", 0, 0},
      {"abcabcd", "abcabc", 1, 0},
      {"abcabcd", "abcabc", MaxPos, 0},
      {"z", "abcabc", 0, 0},
      // bytes from 128 up compare as bytes
      {"\xE0\xE1", "a\xE0\xE1\xE0\xE1", 0, 4},
      {"\xC0", "\xE0", 0, 0},
  };
  for (const TFindLastCase& C : Cases) {
    EXPECT_EQ(FindLastStr(C.SubStr, C.S, C.Offset), C.Expected)
        << "FindLastStr('" << C.SubStr << "', '" << C.S << "', " << C.Offset << ")";
  }
}

struct TFindCharCase {
  char Ch;
  std::string S;
  int32_t FromPos;
  int32_t Expected;
};

TEST(FindCharFrom, Table) {
  const TFindCharCase Cases[] = {
      {'c', "abcabc", 1, 3},
      {'c', "abcabc", 3, 3},
      {'c', "abcabc", 4, 6},
      {'c', "abcabc", 6, 6},
      {'a', "abcabc", 5, 0},
      // out of range: not raised to 1, not cut to the length
      {'c', "abcabc", 7, 0},
      {'c', "abcabc", 0, 0},
      {'c', "abcabc", -5, 0},
      {'a', "abcabc", 0, 0},
      {'a', "abcabc", MinPos, 0},
      {'a', "abcabc", MaxPos, 0},
      {'z', "abcabc", 1, 0},
      // an empty string holds nothing
      {'c', "", 1, 0},
      {'c', "", 0, 0},
      {'\0', "", 1, 0},
      // code 0 and bytes from 128 up are ordinary bytes
      {'\0', std::string("ab\0c", 4), 1, 3},
      {'\xAA', "\xAA-\xAA", 2, 3},
  };
  for (const TFindCharCase& C : Cases) {
    EXPECT_EQ(FindCharFrom(C.Ch, C.S, C.FromPos), C.Expected)
        << "FindCharFrom(code " << int{static_cast<unsigned char>(C.Ch)} << ", '" << C.S << "', "
        << C.FromPos << ")";
  }
}

struct TSameCase {
  std::string S1;
  std::string S2;
  bool Expected;
};

TEST(IsSameStr, Table) {
  const TSameCase Cases[] = {
      {"", "", true},
      {"abcd", "abcd", true},
      {"abcdefgh", "abcdefgh", true},
      {"abcdefg", "abcdefg", true},
      {"a", "a", true},
      // a difference in the byte-wise tail after the first word
      {"abcde", "abcdE", false},
      // a difference in each byte of a word
      {"Xbcdef", "abcdef", false},
      {"aXcdef", "abcdef", false},
      {"abXdef", "abcdef", false},
      {"abcXef", "abcdef", false},
      {"abcdefgX", "abcdefgh", false},
      // lengths differ
      {"ab", "abc", false},
      {"abc", "ab", false},
      {"", "a", false},
      {"abcd", "abcd ", false},
      // case counts, bytes from 128 up too
      {"A", "a", false},
      {"\xC0\xC1\xC2\xC3\xC4", "\xC0\xC1\xC2\xC3\xC4", true},
      {"\xC0\xC1\xC2\xC3\xC4", "\xE0\xC1\xC2\xC3\xC4", false},
      {std::string("ab\0d", 4), std::string("ab\0d", 4), true},
      {std::string("ab\0d", 4), std::string("ab\0e", 4), false},
  };
  for (const TSameCase& C : Cases) {
    EXPECT_EQ(IsSameStr(C.S1, C.S2), C.Expected) << "IsSameStr('" << C.S1 << "', '" << C.S2 << "')";
  }
}

// Whatever the length, a difference in any byte, inside a word or in the tail, is seen.
TEST(IsSameStr, EveryDifferingByteIsSeen) {
  const std::string Base = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (size_t Length = 0; Length <= Base.size(); ++Length) {
    const std::string S1 = Base.substr(0, Length);
    EXPECT_TRUE(IsSameStr(S1, std::string(S1))) << "length " << Length;
    for (size_t I = 0; I < Length; ++I) {
      std::string S2 = S1;
      S2[I] = '#';
      EXPECT_FALSE(IsSameStr(S1, S2)) << "length " << Length << ", differing byte " << I;
    }
  }
}

}  // namespace
