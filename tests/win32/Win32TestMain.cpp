#include "Win32TestMain.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
TWin32Application* Application = nullptr;
}  // namespace

TWin32Application& TestApplication() {
  if (!Application) throw std::logic_error("no Win32 application outside the test program");
  return *Application;
}

int main(int argc, char** argv) {
  TWin32Application Running;
  Application = &Running;
  testing::InitGoogleTest(&argc, argv);
  const int Result = RUN_ALL_TESTS();
  Application = nullptr;
  return Result;
}
