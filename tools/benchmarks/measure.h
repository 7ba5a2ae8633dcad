#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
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

/// Prints a figure on a line of its own, beside the most that it should be, for Figures to gather.
void Report(const std::string& what, double value, const std::string& unit, double limit);
void Report(const std::string& what, double value, const std::string& unit);

/// The samples of each figure, in the order in which the figures first came.
class Figures {
 public:
  void Add(const std::string& what, double value, const std::string& unit,
           std::optional<double> limit = std::nullopt);
  /// Adds what a child printed with Report.
  void AddReported(std::string_view output);
  /// Prints each figure's median and range, and whether the median keeps within its limit.
  void Print() const;

 private:
  struct Figure {
    std::string what;
    std::string unit;
    std::optional<double> limit;
    std::vector<double> samples;
  };
  std::vector<Figure> figures_;
};

}  // namespace benchmarks
