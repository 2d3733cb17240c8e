#include "Border.h"

#include <algorithm>
#include <iostream>
#include <string>

void ReportFailure(std::ostream& Out, const char* Where, const std::exception_ptr& Error) {
  std::string Line = std::string("Кварелон: ") + Where + " failed";
  try {
    std::rethrow_exception(Error);
  } catch (const std::exception& Failure) {
    std::string What = Failure.what();
    std::replace_if(
        What.begin(), What.end(), [](char C) { return C == '\n' || C == '\r'; }, ' ');
    Line += ": " + What;
  } catch (...) {
  }
  Out << Line << '\n' << std::flush;
}

void ReportFailure(const char* Where, const std::exception_ptr& Error) noexcept {
  try {
    ReportFailure(std::cerr, Where, Error);
  } catch (...) {
    // Standard error itself failed: there is nowhere left to say so.
  }
}
