// The rules the windows' number fields share.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fields/NumberFields.h"
#include "platform/SysUtils.h"
#include "tests/support/TestHooks.h"

namespace {

TEST(FixSepTest, UnifiesSeparatorsAndKeepsTheLength) {
  SetDecSepOverride(',');
  EXPECT_EQ(FixSep("1.5"), "1,5");
  EXPECT_EQ(FixSep(".,a."), ",,a,");
  SetDecSepOverride('.');
  EXPECT_EQ(FixSep("1,5,"), "1.5.");
  SetDecSepOverride(0);
  EXPECT_EQ(FixSep(""), "");
}

// A number as a field can hold it: plain digits, at most 20 decimals and 21 characters.
TEST(FieldTextTest, WritesPlainDigitsWithinTheFieldsLimits) {
  SetDecSepOverride(',');
  const struct {
    const char* Value;
    std::optional<std::string> Text;
  } Cases[] = {
      {"4,24", "4,24"},
      {"0", "0"},
      {"12345678901234,5678", "12345678901234,6"},  // FloatToStr's 15 digits
      {"123456789012345", "123456789012345"},
      {"1E20", "100000000000000000000"},  // 21 characters, the most a field holds
      {"1,5E-5", "0,000015"},
      // Cut to the decimals that 21 characters leave, the first digit cut off rounding half
      // up, also through a carry.
      {"1,05700043402346E-13", "0,0000000000001057"},
      {"1,05700053402346E-13", "0,0000000000001057001"},
      {"9,99999999999999E-20", "0,0000000000000000001"},
      {"9,99999999999999E-6", "0,00001"},
      {"1234567890,12345", "1234567890,12345"},
      {"1E21", std::nullopt},   // 22 characters
      {"4E-20", std::nullopt},  // nothing of it would remain
      {"-1", std::nullopt},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(FieldText(StrToFloat(Case.Value)), Case.Text) << Case.Value;
  }
  SetDecSepOverride('.');
  EXPECT_EQ(FieldText(StrToFloat("1.5E-5")), "0.000015");
  SetDecSepOverride(0);
}

}  // namespace
