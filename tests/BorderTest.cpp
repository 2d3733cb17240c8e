// The exception border's report: one line whatever the exception says.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Border.h"

TEST(FailureLine, IsOneLineNamingWhereAndWhat) {
  const struct {
    const char* Case;
    std::exception_ptr Error;
    std::string Line;
  } Rows[] = {
      {"a standard exception", std::make_exception_ptr(std::runtime_error("no memory left")),
       "Кварелон: a key press failed: no memory left\n"},
      {"line breaks in what()", std::make_exception_ptr(std::logic_error("one\ntwo\r\nthree")),
       "Кварелон: a key press failed: one two  three\n"},
      {"no standard exception", std::make_exception_ptr(42), "Кварелон: a key press failed\n"},
  };
  for (const auto& Row : Rows) {
    EXPECT_EQ(FailureLine("a key press", Row.Error), Row.Line) << Row.Case;
  }
}

TEST(AtBorder, GivesWorksAnswerOrFailedAndLetsNothingOut) {
  EXPECT_EQ(AtBorder(
                "a message", [] { return 7; }, 0),
            7);
  EXPECT_EQ(AtBorder(
                "a message", []() -> int { throw std::runtime_error("failed"); }, -1),
            -1);
  bool Ran = false;
  AtBorder("a slot", [&Ran] {
    Ran = true;
    throw 1;
  });
  EXPECT_TRUE(Ran);
}
