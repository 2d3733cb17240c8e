#pragma once
// The border where Qt calls into the program: event handlers, slots, the signal notifier.

#include <QtGlobal>
#include <exception>

// Runs Work so that no exception crosses into Qt's event loop, which cannot carry one:
// one that escapes Work is reported on standard error and the event is dropped.
template <class TWork>
void AtQtBorder(const char* Where, TWork&& Work) noexcept {
  try {
    Work();
  } catch (const std::exception& Error) {
    qCritical("Кварелон: %s failed: %s", Where, Error.what());
  } catch (...) {
    qCritical("Кварелон: %s failed", Where);
  }
}
