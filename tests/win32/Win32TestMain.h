#pragma once
// The Win32 application of a gtest program that drives the real controls: made before its
// tests run and ended after them, by the program's main in Win32TestMain.cpp.

#include "platform/win32/Win32Application.h"

// The program's application; throws std::logic_error outside its main.
TWin32Application& TestApplication();
