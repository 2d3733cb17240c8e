#pragma once
// The border where a toolkit calls into the program: an event handler, a slot, a window
// procedure. No toolkit can carry a C++ exception through its own frames, so every entry
// from one runs its work through AtBorder.

#include <exception>
#include <string>

// One line, its line break included: "Кварелон: <Where> failed: <what>", with every line
// break of what() made a space; an exception of no std::exception kind has no ": <what>".
std::string FailureLine(const char* Where, const std::exception_ptr& Error);
// Writes the failure's line on standard error.
void ReportFailure(const char* Where, const std::exception_ptr& Error) noexcept;

// Runs Work so that no exception leaves it: one that escapes Work is reported in one line
// on standard error, and the rest of the event is dropped: Failed is then the answer.
// Whatever Work changed before it threw stays, so a text box keeps itself consistent at
// every point where a handler it calls may throw (see TextBoxCore.h).
template <class TWork, class TResult>
TResult AtBorder(const char* Where, TWork&& Work, TResult Failed) noexcept {
  try {
    return Work();
  } catch (...) {
    ReportFailure(Where, std::current_exception());
    return Failed;
  }
}

template <class TWork>
void AtBorder(const char* Where, TWork&& Work) noexcept {
  try {
    Work();
  } catch (...) {
    ReportFailure(Where, std::current_exception());
  }
}
