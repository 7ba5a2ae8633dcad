/*
 * Takes the benchmarks' readings, of this process through the system's counters and of other
 * programs by running them as children, and prints figures in aligned columns.
 */
#include "benchmarks/game/measure.h"

#include <algorithm>
#include <fstream>
#include <optional>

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

// Picks the nearest sample without interpolating: for 0.5, five samples give index 2, the middle
// one, and four also give index 2, the upper of the middle two.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1) + 0.5));
}

double ResidentMegabytes() {
  double allPages = 0, residentPages = 0;
  // The file counts in pages: 25,600 resident pages of 4,096 bytes make 100 MB.
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * getpagesize() / kMegabyte;
}

double HeapMegabytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the heap proper and counted apart, so both are added.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

// Sums all threads, so it can grow faster than the clock on the wall.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

ChildRun RunChild(std::vector<std::string> command) {
  std::vector<char*> argv;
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
  // The read below ends only when no write end is open, so this copy has to go.
  close(ends[1]);
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);

  ChildRun run{};
  for (char letter = 0; read(ends[0], &letter, 1) == 1; run.output += letter) {
    // Taken at the first character; it stays 0 for a child that prints nothing.
    if (run.output.empty()) run.millisecondsToFirstLine = stopwatch.Milliseconds();
  }
  close(ends[0]);
  int status = 0;
  rusage usage{};
  // Waiting comes after reading, or a child that filled the pipe would never finish. The usage is
  // this child's alone.
  wait4(child, &status, 0, &usage);
  if (status != 0) throw std::runtime_error(fmt::format("{} failed", fmt::join(command, " ")));
  // Linux gives the peak in kilobytes: 133,120 becomes 130 MB.
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
  return run;
}

// A value equal to the limit is still "ok", and "OVER" is only printed: nothing fails.
void Report(const std::string& what, double value, const std::string& unit, double limit) {
  Report(what, value,
         fmt::format("{:<6} at most {:<5} {}", unit, limit, value <= limit ? "ok" : "OVER"));
}

void Report(const std::string& what, double value, const std::string& unit) {
  fmt::print("{:<64}{:>9.3f} {}\n", what, value, unit);
  std::fflush(stdout);
}

}  // namespace benchmarks
