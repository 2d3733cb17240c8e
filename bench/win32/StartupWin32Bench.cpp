// Start-up of the Windows program against the bare Win32 window with the same controls:
// from CreateProcess until the program waits for input with its window shown and painted
// (WaitForInputIdle: the first time its message loop finds nothing to do). The two
// programs start in turn, Rounds times each; the medians and their ratio make one row of
// the benchmark table.
// Usage: StartupWin32Bench KVARELON.exe BARE.exe [Rounds]

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
double Seconds() {
  LARGE_INTEGER Count;
  LARGE_INTEGER Frequency;
  QueryPerformanceCounter(&Count);
  QueryPerformanceFrequency(&Frequency);
  return static_cast<double>(Count.QuadPart) / static_cast<double>(Frequency.QuadPart);
}

// Milliseconds from start to idle; negative when the program did not come up.
double StartUp(const char* Program) {
  std::string CommandLine = std::string("\"") + Program + "\"";
  STARTUPINFOA Startup = {};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process = {};
  const double Start = Seconds();
  if (!CreateProcessA(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &Startup, &Process)) {
    return -1;
  }
  const bool Idle = WaitForInputIdle(Process.hProcess, 30000) == 0;
  const double Elapsed = (Seconds() - Start) * 1000;
  TerminateProcess(Process.hProcess, 0);
  WaitForSingleObject(Process.hProcess, 30000);
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  return Idle ? Elapsed : -1;
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: StartupWin32Bench KVARELON.exe BARE.exe [Rounds]\n");
    return 2;
  }
  const int Rounds = argc > 3 ? std::atoi(argv[3]) : 20;
  std::vector<double> Real;
  std::vector<double> Bare;
  // One start of each first, unmeasured: the first start of a program loads what later ones find.
  StartUp(argv[1]);
  StartUp(argv[2]);
  for (int Round = 0; Round < Rounds; ++Round) {
    Real.push_back(StartUp(argv[1]));
    Bare.push_back(StartUp(argv[2]));
    if (Real.back() < 0 || Bare.back() < 0) {
      std::fprintf(stderr, "StartupWin32Bench: a program did not come up\n");
      return 1;
    }
  }
  const double RealMedian = Median(Real);
  const double BareMedian = Median(Bare);
  std::printf(
      "| Windows start-up to the first painted window under Wine (median of %d) | %.1f ms | "
      "%.1f ms (bare Win32 window) | %.2f | <= 1.05 |\n",
      Rounds, RealMedian, BareMedian, RealMedian / BareMedian);
  return 0;
}
