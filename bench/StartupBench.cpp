// Start-up of the real window (VexaStartup) against the bare one (BareStartup): the
// time from process start to the first painted frame, and the peak memory then.
//
// Process start is read here, in the parent, on the monotonic clock just before
// posix_spawn; the child reads the same clock at its first frame. The two programs run
// alternately (ABBA, so neither always goes first), after one unrecorded warm-up run of
// each, on the platform plugin that QT_QPA_PLATFORM names. Before timing, both windows
// are described and compared: a ratio between different windows would mean nothing.
//
// Usage: StartupBench [RUNS]   (runs of each program, 20 by default)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchTools.h"

extern char** environ;

namespace {
struct TOutcome {
  std::string Output;
  int64_t StartNs = 0;
};

// Runs Program with the one argument Argument (none when empty), its standard output
// captured and its standard error dropped; throws unless it exits with code 0.
TOutcome RunProgram(const std::string& Program, const std::string& Argument) {
  int Pipe[2];
  if (pipe2(Pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> Argv{const_cast<char*>(Program.c_str())};
  if (!Argument.empty()) Argv.push_back(const_cast<char*>(Argument.c_str()));
  Argv.push_back(nullptr);

  TOutcome Outcome;
  pid_t Child = 0;
  Outcome.StartNs = MonotonicNs();
  const int Failed = posix_spawn(&Child, Program.c_str(), &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  close(Pipe[1]);
  if (Failed != 0) {
    close(Pipe[0]);
    throw std::runtime_error("cannot start " + Program);
  }
  char Buffer[4096];
  for (ssize_t Got; (Got = read(Pipe[0], Buffer, sizeof Buffer)) > 0;) {
    Outcome.Output.append(Buffer, static_cast<std::size_t>(Got));
  }
  close(Pipe[0]);
  int Status = 0;
  waitpid(Child, &Status, 0);
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
    throw std::runtime_error(Program + " did not exit cleanly");
  }
  return Outcome;
}

struct TFrame {
  double StartupNs;
  double PeakKiB;
};

TFrame TimeOnce(const std::string& Program) {
  const TOutcome Outcome = RunProgram(Program, "");
  long long FrameNs = 0;
  long PeakKiB = 0;
  if (std::sscanf(Outcome.Output.c_str(), "frame_ns=%lld hwm_kib=%ld", &FrameNs, &PeakKiB) != 2) {
    throw std::runtime_error(Program + " reported no frame: " + Outcome.Output);
  }
  return {static_cast<double>(FrameNs - Outcome.StartNs), static_cast<double>(PeakKiB)};
}

// The first line where the two descriptions differ, or "" when they agree.
std::string FirstDifference(const std::string& Ours, const std::string& Bare) {
  std::istringstream A(Ours);
  std::istringstream B(Bare);
  std::string LineA;
  std::string LineB;
  while (true) {
    const bool HasA = static_cast<bool>(std::getline(A, LineA));
    const bool HasB = static_cast<bool>(std::getline(B, LineB));
    if (!HasA && !HasB) return "";
    if (!HasA || !HasB || LineA != LineB) {
      return "real: " + (HasA ? LineA : "(nothing)") + "\nbare: " + (HasB ? LineB : "(nothing)");
    }
  }
}
}  // namespace

int main(int argc, char** argv) {
  const int Runs = argc > 1 ? std::atoi(argv[1]) : 20;
  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  const std::string On = Platform && *Platform ? Platform : "default platform";
  try {
    const std::string Difference = FirstDifference(RunProgram(VEXA_STARTUP, "--describe").Output,
                                                   RunProgram(BARE_STARTUP, "--describe").Output);
    if (!Difference.empty()) {
      std::fprintf(stderr, "StartupBench: the two windows differ, no ratio taken\n%s\n",
                   Difference.c_str());
      return 1;
    }
    TimeOnce(VEXA_STARTUP);
    TimeOnce(BARE_STARTUP);
    std::vector<TFrame> Ours;
    std::vector<TFrame> Bare;
    for (int Run = 0; Run < Runs; ++Run) {
      if (Run % 2 == 0) {
        Ours.push_back(TimeOnce(VEXA_STARTUP));
        Bare.push_back(TimeOnce(BARE_STARTUP));
      } else {
        Bare.push_back(TimeOnce(BARE_STARTUP));
        Ours.push_back(TimeOnce(VEXA_STARTUP));
      }
    }
    const auto MedianOf = [](const std::vector<TFrame>& Frames, double TFrame::*Field) {
      std::vector<double> Values;
      for (const TFrame& Frame : Frames) Values.push_back(Frame.*Field);
      return Median(Values);
    };
    const double OursNs = MedianOf(Ours, &TFrame::StartupNs);
    const double BareNs = MedianOf(Bare, &TFrame::StartupNs);
    PrintRow("start-up to first frame, " + On + ", median of " + std::to_string(Runs),
             FormatNs(OursNs), FormatNs(BareNs), FormatRatio(OursNs / BareNs),
             AgainstGoal(OursNs / BareNs, 1.10));
    const double OursKiB = MedianOf(Ours, &TFrame::PeakKiB);
    const double BareKiB = MedianOf(Bare, &TFrame::PeakKiB);
    PrintRow("peak RSS (VmHWM) at first frame, " + On,
             std::to_string(std::lround(OursKiB)) + " KiB",
             std::to_string(std::lround(BareKiB)) + " KiB", FormatRatio(OursKiB / BareKiB),
             AgainstGoal(OursKiB / BareKiB, 1.10));
  } catch (const std::exception& Error) {
    std::fprintf(stderr, "StartupBench: %s\n", Error.what());
    return 1;
  }
  return 0;
}
