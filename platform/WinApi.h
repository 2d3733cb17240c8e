#pragma once
// The few operating-system services the calculator uses: the system beep and the
// message that tells a program its user's session is ending.

#include <cstdint>
#include <functional>

// Sounds the system beep (the calculator always passes type 0).
void MessageBeep(unsigned Type);
// Sets what actually makes the sound (the toolkit installs one; until then a beep is
// silent) and gives back the one it replaces.
std::function<void()> SetBeepSound(std::function<void()> Sound);

// A window message, as a window's message handler receives it.
struct TMessage {
  unsigned Msg = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;  // what the sender gets back
};

// The user's session is ending (log-off or shut-down); WParam says whether it really ends.
constexpr unsigned WM_ENDSESSION = 0x0016;
