#include "WinApi.h"

#include <utility>

namespace {
long Beeps = 0;
std::function<void()>& BeepSound() {
  static std::function<void()> Sound;
  return Sound;
}
}  // namespace

void MessageBeep(unsigned /*Type*/) {
  ++Beeps;
  if (BeepSound()) BeepSound()();
}

long BeepCount() {
  return Beeps;
}

void SetBeepSound(std::function<void()> Sound) {
  BeepSound() = std::move(Sound);
}
