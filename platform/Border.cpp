#include "Border.h"

#include <algorithm>
#include <cstdio>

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

// Without iostreams, which would add their weight to the statically linked Windows program.
void ReportFailure(const char* Where, const std::exception_ptr& Error) noexcept {
  try {
    std::fputs(FailureLine(Where, Error).c_str(), stderr);
    std::fflush(stderr);
  } catch (...) {
    // No memory left for the line: there is nothing more to say it with.
  }
}
