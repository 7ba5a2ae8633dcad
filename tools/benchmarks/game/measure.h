#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace benchmarks {

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

/// The value that this share of the samples stay within: 0.5 gives the median.
double Percentile(std::vector<double> samples, double share);

/// Of this process.
double ResidentMegabytes();
double HeapMegabytesInUse();
double ProcessorSeconds();

struct ChildRun {
  /// From starting it until it printed its first line.
  double millisecondsToFirstLine;
  double peakMegabytes;
  std::string output;
};

/// Runs a program to its end. Throws if it fails.
ChildRun RunChild(std::vector<std::string> command);

/// Prints a figure beside the most that it should be.
void Report(const std::string& what, double value, const std::string& unit, double limit);
void Report(const std::string& what, double value, const std::string& unit);

}  // namespace benchmarks
