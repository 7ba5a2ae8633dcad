/*
 * Sorts the runs that the benchmark library hands over into named figures, which Finalize prints
 * as a table. ReportRuns builds each name, and Add looks up a limit under exactly that name before
 * passing the sample on.
 */
#include "benchmarks/sdk/figure_reporter.h"

#include <fmt/format.h>

namespace benchmarks {

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    std::string name = run.run_name.function_name;
    // With its argument and a counter a name reads "Download/100000000 to_floor", and the keys of
    // limits_ must be spelt the same way.
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    if (run.error_occurred) {
      fmt::print(stderr, "{}: {}\n", name, run.error_message);
    } else if (run.run_type == Run::RT_Iteration) {
      // Means and other aggregates of the repetitions match no branch, since Figures works out its
      // own median.
      Add(name, run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit));
      for (const auto& [counter, value] : run.counters) {
        // A rate restates the time.
        if (!(value.flags & benchmark::Counter::kIsRate)) Add(name + " " + counter, value, "");
      }
    } else if (run.report_big_o) {
      Add(name + ": time per element", run.GetAdjustedRealTime(),
          benchmark::GetTimeUnitString(run.time_unit));
    } else if (run.report_rms) {
      // The library gives this as a fraction, so 0.05 becomes 5 %.
      Add(name + ": spread about that line", run.GetAdjustedRealTime() * 100, "%");
    }
  }
}

void FigureReporter::Add(const std::string& what, double value, const std::string& unit) {
  const auto limit = limits_.find(what);
  figures_.Add(what, value, unit,
               limit == limits_.end() ? std::nullopt : std::optional(limit->second));
}

}  // namespace benchmarks
