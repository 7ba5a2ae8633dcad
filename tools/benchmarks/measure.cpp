/*
 * Times and weighs this process or a child process, and turns repeated samples into a table of
 * medians. Report prints a figure as one line of tab-separated fields, RunChild collects what a
 * child prints, and Figures::AddReported parses those lines back into samples. Report and
 * AddReported therefore share one format and have to change together. Samples gather under their
 * figure's name until Print sorts and judges them.
 */
#include "benchmarks/measure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace benchmarks {
namespace {

constexpr double kMegabyte = 1 << 20;

}  // namespace

// Sorts its own copy and picks the nearest rank instead of interpolating. With four samples and a
// share of 0.5 the index is 0.5 * 3 + 0.5 = 2, the upper of the middle two. The samples must not
// be empty, as size() - 1 would wrap round.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1) + 0.5));
}

double ResidentMegabytes() {
  double allPages = 0, residentPages = 0;
  // The kernel counts these in pages, the whole address space first and the resident part second.
  // Both stay 0 if the file can't be read.
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * getpagesize() / kMegabyte;
}

double HeapMegabytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside malloc's arenas and counted apart, so both counts are needed.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

ChildRun RunChild(std::vector<std::string> command) {
  std::vector<char*> argv;
  // The pointers lead into the strings of `command`, which must stay unchanged until the child is
  // spawned. posix_spawn doesn't search PATH, so the first word has to be a path.
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  int ends[2];
  if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category());
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);

  const Stopwatch stopwatch;
  pid_t child = 0;
  const int error = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // The loop below ends at end of file, which never comes while this process holds a writing end
  // open.
  close(ends[1]);
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);

  ChildRun run{};
  for (char letter = 0; read(ends[0], &letter, 1) == 1; run.output += letter) {
    // The time is taken at the first byte, while the output is still empty. It stays 0 if the
    // child prints nothing.
    if (run.output.empty()) run.millisecondsToFirstLine = stopwatch.Milliseconds();
  }
  close(ends[0]);
  int status = 0;
  rusage usage{};
  // Waiting after the output has ended means that the child can't be stuck on a full pipe. The
  // usage is that of this child alone, and a signal as well as an exit code makes the status
  // nonzero.
  wait4(child, &status, 0, &usage);
  if (status != 0) throw std::runtime_error(fmt::format("{} failed", fmt::join(command, " ")));
  // Linux gives the peak in kilobytes.
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
  return run;
}

void Report(const std::string& what, double value, const std::string& unit, double limit) {
  fmt::print("{}\t{}\t{}\t{}\n", what, value, unit, limit);
  std::fflush(stdout);
}

void Report(const std::string& what, double value, const std::string& unit) {
  // The last tab stays, so that the line still has four fields, the empty one meaning no limit.
  fmt::print("{}\t{}\t{}\t\n", what, value, unit);
  std::fflush(stdout);
}

void Figures::Add(const std::string& what, double value, const std::string& unit,
                  std::optional<double> limit) {
  auto figure = std::ranges::find(figures_, what, &Figure::what);
  // A new name goes at the end, which keeps the order of arrival. The unit and limit given first
  // stay, and later ones are ignored.
  if (figure == figures_.end()) figure = figures_.insert(figure, {what, unit, limit, {}});
  figure->samples.push_back(value);
}

void Figures::AddReported(std::string_view output) {
  for (const auto line : std::views::split(output, '\n')) {
    std::vector<std::string_view> fields;
    for (const auto field : std::views::split(std::string_view(line.begin(), line.end()), '\t'))
      fields.emplace_back(field.begin(), field.end());
    // Other lines that a child prints are passed over, unless they happen to have three tabs.
    if (fields.size() != 4) continue;
    const auto number = [](std::string_view text) {
      double value = 0;
      const char* end = text.data() + text.size();
      // The whole field must be a number: "12.5" passes, "12ms" throws.
      if (std::from_chars(text.data(), end, value).ptr != end) {
        throw std::runtime_error(fmt::format("\"{}\" is not a figure", text));
      }
      return value;
    };
    std::optional<double> limit;
    if (!fields[3].empty()) limit = number(fields[3]);
    Add(std::string(fields[0]), number(fields[1]), std::string(fields[2]), limit);
  }
}

void Figures::Print() const {
  // Four digits are plenty, and large numbers are shown whole.
  const auto shown = [](double value) {
    // So 1234.56 shows as 1235, and 12.3456 as 12.35.
    return std::abs(value) >= 1000 ? fmt::format("{:.0f}", value) : fmt::format("{:.4g}", value);
  };
  fmt::print("{:<64}{:>8}  {:<22}{:<14}{}\n", "", "median", "range", "", "aim");
  for (const Figure& figure : figures_) {
    const double median = Percentile(figure.samples, 0.5);
    const auto [least, most] = std::ranges::minmax(figure.samples);
    const std::string aim = figure.limit ? fmt::format("at most {:<6} {}", shown(*figure.limit),
                                                       median <= *figure.limit ? "ok" : "OVER")
                                         : "";
    fmt::print("{:<64}{:>8}  {:<22}{:<14}{}\n", figure.what, shown(median),
               fmt::format("{} to {}", shown(least), shown(most)), figure.unit, aim);
  }
  std::fflush(stdout);
}

}  // namespace benchmarks
