// The main of the browser's test programs: the application object the program would
// make (the beep and the browser language's separator in place), the tests, and the exit
// code handed to the driver, which the page has no other way to tell.

#include <gtest/gtest.h>

#include "platform/web/WebApplication.h"
#include "web/WebDriver.h"

int main(int argc, char** argv) {
  TWebApplication Application;
  testing::InitGoogleTest(&argc, argv);
  const int Result = RUN_ALL_TESTS();
  Finish(Result);
  return Result;
}
