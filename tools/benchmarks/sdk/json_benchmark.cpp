#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "sdk_core/runtime/mapping/json.h"

namespace {

constexpr size_t kMegabyte = 1 << 20;

// Like a server's queue of ads: records of strings and numbers, with a little nesting.
std::string Records() {
  std::string json = "[";
  for (int i = 0; json.size() < kMegabyte; ++i) {
    json += fmt::format(
        R"({{"app_id":"com.example.app{0}","name":"Caf\u00e9 \"{0}\"","rank":{0},"bid":0.{0},)"
        R"("live":true,"sizes":[320,50],"assets":{{"video":"http://127.0.0.1/films/{0}.mp4"}}}},)",
        i);
  }
  json.back() = ']';
  return json;
}

std::string WideObject(int64_t members) {
  std::string json = "{";
  for (int64_t i = 0; i < members; ++i) json += fmt::format(R"("key{0}":{0},)", i);
  json.back() = '}';
  return json;
}

void ParseOurs(benchmark::State& state, const std::string& json) {
  for (auto _ : state) benchmark::DoNotOptimize(Halvex::Json::GetPropertyTreeFromJson(json));
  state.SetBytesProcessed(state.iterations() * json.size());
}

void ParseNlohmann(benchmark::State& state, const std::string& json) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(json));
  state.SetBytesProcessed(state.iterations() * json.size());
}

void ParseOursByMembers(benchmark::State& state) {
  ParseOurs(state, WideObject(state.range()));
  state.SetComplexityN(state.range());
}

constexpr int64_t kMembersInAMegabyte = 62'000;

BENCHMARK_CAPTURE(ParseOurs, records, Records())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseNlohmann, records, Records())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseOurs, wide, WideObject(kMembersInAMegabyte))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseNlohmann, wide, WideObject(kMembersInAMegabyte))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOursByMembers)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
