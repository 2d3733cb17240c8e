#include "Border.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

namespace {
std::string FailureLine(const char* Where, const std::exception_ptr& Error) {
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
  return Line + '\n';
}
}  // namespace

void ReportFailure(std::ostream& Out, const char* Where, const std::exception_ptr& Error) {
  Out << FailureLine(Where, Error) << std::flush;
}

// Through C's standard error, not std::cerr: a program that reports this way alone (the
// browser's) then carries no iostreams, which are a third of its size.
void ReportFailure(const char* Where, const std::exception_ptr& Error) noexcept {
  try {
    std::fputs(FailureLine(Where, Error).c_str(), stderr);
  } catch (...) {
    // Standard error itself failed: there is nowhere left to say so.
  }
}
