/*
 * Measures what a refused log call costs in time, in allocations and in arguments evaluated. The
 * replaced operator new feeds a counter that the benchmark reads before and after its loop, and
 * the second benchmark runs the same loop with another configuration added.
 */
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "sdk_core/runtime/logging/log.h"

namespace {
// Each thread has its own count, so what other threads allocate doesn't show in the benchmark's
// figure.
thread_local size_t allocations = 0;
}

// Counts every allocation of this program, for the benchmark below.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both forms of delete must hand it to free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace Halvex::Benchmarks {
namespace {

using namespace FilteredLogger;

struct RefusesThisNamespace : DefaultOutputConfig {
  std::vector<Config::CategoryConfig> Categories() const override {
    return {{"Halvex.Benchmarks", Severity::Error}};
  }
};

// The shipped configuration refuses every Info by its mask.
void LogRefusedBySeverity(benchmark::State& state) {
  // Made before the count is first read, so its own allocation is left out. At 100 letters, a copy
  // of it would have to allocate and would show.
  const std::string url(100, 'u');
  size_t formatted = 0;
  const size_t before = allocations;
  // `formatted` rises only when the logger calls the lambda, so it tells whether a refused message
  // had its arguments evaluated.
  for (auto _ : state) Log::InfoFormat("Fetching {0}, try {1}", url, [&] { return ++formatted; });
  const size_t allocated = allocations - before;
  state.counters["allocations"] = allocated;
  state.counters["formatted"] = formatted;
}

void LogRefusedByCategory(benchmark::State& state) {
  const auto config = std::make_shared<RefusesThisNamespace>();
  Log::AddConfig(config);
  LogRefusedBySeverity(state);
  // Left in place, the configuration would also apply to whatever runs next.
  Log::RemoveConfig(config);
}

BENCHMARK(LogRefusedBySeverity);
BENCHMARK(LogRefusedByCategory);

}  // namespace
}  // namespace Halvex::Benchmarks
