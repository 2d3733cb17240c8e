#include "BenchTools.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

int64_t MonotonicNs() {
  timespec Now{};
  clock_gettime(CLOCK_MONOTONIC, &Now);
  return int64_t{Now.tv_sec} * 1'000'000'000 + Now.tv_nsec;
}

int64_t ProcessCpuNs() {
  timespec Used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Used);
  return int64_t{Used.tv_sec} * 1'000'000'000 + Used.tv_nsec;
}

double Median(std::vector<double> Values) {
  const std::size_t Middle = Values.size() / 2;
  std::nth_element(Values.begin(), Values.begin() + static_cast<std::ptrdiff_t>(Middle),
                   Values.end());
  const double Upper = Values[Middle];
  if (Values.size() % 2 == 1) return Upper;
  const double Lower =
      *std::max_element(Values.begin(), Values.begin() + static_cast<std::ptrdiff_t>(Middle));
  return (Lower + Upper) / 2;
}

long PeakRssKiB() {
  std::ifstream Status("/proc/self/status");
  std::string Line;
  while (std::getline(Status, Line)) {
    if (Line.rfind("VmHWM:", 0) == 0) return std::stol(Line.substr(6));
  }
  return -1;
}

std::string MixedJunk(std::size_t Size, unsigned Seed, TFigures Figures) {
  // Kinds of character with their weights: digits most, as pasted figures carry them.
  static constexpr std::string_view Separators = ",./";
  static constexpr std::string_view Signs = "-+eE";
  static constexpr std::string_view Blanks = " \t";
  static constexpr std::string_view Punctuation = "!\"#$%&'()*:;<=>?@[]_{|}~";
  std::mt19937 Random(Seed);
  const double DigitWeight = Figures == TFigures::Throughout ? 40 : 0;
  std::discrete_distribution<int> Kind({DigitWeight, 10, 5, 10, 12, 15, 8});
  const auto Pick = [&Random](std::string_view From) {
    return From[std::uniform_int_distribution<std::size_t>(0, From.size() - 1)(Random)];
  };
  const std::string_view Figure = Figures == TFigures::AtEnd ? "0,9" : "";
  std::string Junk;
  Junk.reserve(Size);
  while (Junk.size() + Figure.size() < Size) {
    switch (Kind(Random)) {
      case 0:
        Junk += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(Random));
        break;
      case 1:
        Junk += Pick(Separators);
        break;
      case 2:
        Junk += Pick(Signs);
        break;
      case 3:
        Junk += Pick(Blanks);
        break;
      case 4:
        Junk += static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(Random));
        break;
      case 5:
        // А to я, the Cyrillic letters of code page 1251.
        Junk += static_cast<char>(std::uniform_int_distribution<int>(0xC0, 0xFF)(Random));
        break;
      default:
        Junk += Pick(Punctuation);
        break;
    }
  }
  return Junk.append(Figure);
}

namespace {
std::string Fixed(double Value, int Decimals) {
  std::ostringstream Out;
  Out.setf(std::ios::fixed);
  Out.precision(Decimals);
  Out << Value;
  return Out.str();
}

// Three significant figures or all the whole digits, whichever is more.
std::string ThreeFigures(double Value) {
  return Fixed(Value, Value < 10 ? 2 : Value < 100 ? 1 : 0);
}
}  // namespace

std::string FormatNs(double Ns) {
  if (Ns < 1e3) return ThreeFigures(Ns) + " ns";
  if (Ns < 1e6) return ThreeFigures(Ns / 1e3) + " µs";
  if (Ns < 1e9) return ThreeFigures(Ns / 1e6) + " ms";
  return ThreeFigures(Ns / 1e9) + " s";
}

std::string FormatRatio(double Ratio) {
  return Fixed(Ratio, 2);
}

namespace {
std::string Met(bool Within) {
  return Within ? ": met" : ": not met";
}
}  // namespace

std::string AgainstGoal(double Ratio, double Most) {
  return "≤ " + Fixed(Most, 2) + Met(Ratio <= Most);
}

std::string AgainstTime(double Ns, double MostNs) {
  return "≤ " + FormatNs(MostNs) + Met(Ns <= MostNs);
}

void PrintRow(const std::string& Figure, const std::string& Ours, const std::string& Baseline,
              const std::string& Ratio, const std::string& Goal) {
  std::printf("| %s | %s | %s | %s | %s |\n", Figure.c_str(), Ours.c_str(), Baseline.c_str(),
              Ratio.c_str(), Goal.c_str());
  std::fflush(stdout);
}
