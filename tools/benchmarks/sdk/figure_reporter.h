#pragma once

#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "benchmarks/measure.h"

namespace benchmarks {

/// Gathers every repetition of each benchmark, and of each of its counters, and prints their
/// medians and ranges once all have run.
class FigureReporter : public benchmark::BenchmarkReporter {
 public:
  /// Takes the most that the figures of these names should be.
  explicit FigureReporter(std::map<std::string, double> limits) : limits_(std::move(limits)) {}

  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override { figures_.Print(); }

 private:
  void Add(const std::string& what, double value, const std::string& unit);

  std::map<std::string, double> limits_;
  Figures figures_;
};

}  // namespace benchmarks
