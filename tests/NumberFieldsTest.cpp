// The rules the windows' number fields share.

#include <gtest/gtest.h>

#include "fields/NumberFields.h"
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

}  // namespace
