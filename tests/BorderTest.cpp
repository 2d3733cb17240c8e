// The exception border's report: one line whatever the exception says.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/Border.h"

namespace {
std::string Reported(const std::exception_ptr& Error) {
  std::ostringstream Out;
  ReportFailure(Out, "a key press", Error);
  return Out.str();
}
}  // namespace

TEST(ReportFailure, IsOneLineNamingWhereAndWhat) {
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
    EXPECT_EQ(Reported(Row.Error), Row.Line) << Row.Case;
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
