#include "TestHooks.h"

#include <functional>
#include <memory>
#include <utility>

#include "platform/SysUtils.h"
#include "platform/WinApi.h"

namespace {
long Beeps = 0;
bool Counting = false;

// The source DecSep had before the override, kept while an override is in force.
std::function<char()> LocaleSource;
bool Overridden = false;
}  // namespace

long BeepCount() {
  if (!Counting) {
    Counting = true;
    auto Sound = std::make_shared<std::function<void()>>();
    *Sound = SetBeepSound([Sound] {
      ++Beeps;
      if (*Sound) (*Sound)();
    });
  }
  return Beeps;
}

void SetDecSepOverride(char Sep) {
  if (Sep == 0) {
    if (Overridden) SetDecSepSource(std::exchange(LocaleSource, {}));
    Overridden = false;
    return;
  }
  std::function<char()> Previous = SetDecSepSource([Sep] { return Sep; });
  if (!Overridden) LocaleSource = std::move(Previous);
  Overridden = true;
}
