#pragma once
// What the benchmark programs share: a clock that two processes can compare, medians,
// peak memory, pasted junk, and the rows of the figures table they print.
//
// Every program prints its rows of one Markdown table whose columns are: the figure,
// Кварелон's value, the baseline's value, their ratio, the goal. A program measures the
// two sides in one run, alternating, so that the ratio is read under one machine load.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Nanoseconds on CLOCK_MONOTONIC: one clock for the whole machine, so a time read in a
// child process can be subtracted from one read by its parent.
int64_t MonotonicNs();

// Nanoseconds of CPU time that every thread of this process has used so far
// (CLOCK_PROCESS_CPUTIME_ID).
int64_t ProcessCpuNs();

// The median of Values: the middle one, or the mean of the middle two. Values must not
// be empty.
double Median(std::vector<double> Values);

// The peak resident set of this process so far (VmHWM of /proc/self/status) in KiB;
// -1 when the kernel does not report it.
long PeakRssKiB();

// Where the figures of pasted junk stand. Throughout, the cleaner has its 21 characters
// after the first few dozen and cuts the rest unread; at the end, it has to read and
// drop everything before them, the most work a text of that size can give it.
enum class TFigures { Throughout, AtEnd };

// Size bytes of single-line pasted junk in code page 1251: separators, minus and plus
// signs, blanks, Latin and Cyrillic letters and punctuation, with digits where Figures
// says (AtEnd: the junk ends in "0,9"). The same Seed gives the same text. There are no
// line breaks: a line edit would not keep them as they came.
std::string MixedJunk(std::size_t Size, unsigned Seed, TFigures Figures);

// A duration in the unit that suits it: "812 ns", "12.4 µs", "85.3 ms", "1.92 s".
std::string FormatNs(double Ns);
// A ratio with two decimals: "1.07".
std::string FormatRatio(double Ratio);
// "≤ 1.10: met" or "≤ 1.10: not met" for a ratio against the most it may be.
std::string AgainstGoal(double Ratio, double Most);

// "≤ 16.0 ms: met" or "≤ 16.0 ms: not met" for a time in nanoseconds against the most it
// may be.
std::string AgainstTime(double Ns, double MostNs);

// Prints one row of the figures table and flushes it, so rows show as they come.
void PrintRow(const std::string& Figure, const std::string& Ours, const std::string& Baseline = "",
              const std::string& Ratio = "", const std::string& Goal = "");
