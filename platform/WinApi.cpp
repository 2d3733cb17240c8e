#include "WinApi.h"

#include <utility>

namespace {
std::function<void()>& BeepSound() {
  static std::function<void()> Sound;
  return Sound;
}
}  // namespace

void MessageBeep(unsigned /*Type*/) {
  if (BeepSound()) BeepSound()();
}

std::function<void()> SetBeepSound(std::function<void()> Sound) {
  return std::exchange(BeepSound(), std::move(Sound));
}
