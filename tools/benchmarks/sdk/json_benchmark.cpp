#include <climits>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "sdk_core/runtime/mapping/json.h"

namespace {

constexpr size_t kMegabyte = 1 << 20;

/// A JSON array of at least `bytes`, of the elements that `element(i)` writes for i = 0, 1, 2...
std::string ArrayOf(size_t bytes, auto element) {
  std::string json = "[";
  for (int i = 0; json.size() < bytes; ++i) {
    json += element(i);
    json += ',';
  }
  json.back() = ']';
  return json;
}

// Like a server's queue of ads: records of strings and numbers, with a little nesting.
std::string Records() {
  return ArrayOf(kMegabyte, [](int i) {
    return fmt::format(
        R"({{"app_id":"com.example.app{0}","name":"Caf\u00e9 \"{0}\"","rank":{0},"bid":0.{0},)"
        R"("live":true,"sizes":[320,50],"assets":{{"video":"http://127.0.0.1/films/{0}.mp4"}}}})",
        i);
  });
}

std::string WideObject(int64_t members) {
  std::string json = "{";
  for (int64_t i = 0; i < members; ++i) json += fmt::format(R"("key{0}":{0},)", i);
  json.back() = '}';
  return json;
}

// Integers and decimals, as a table of scores or a curve would hold them.
std::string Numbers(size_t bytes) {
  return ArrayOf(bytes, [](int i) {
    return i % 2 ? fmt::format("{}", i) : fmt::format("{}.{}", -i, i % 997);
  });
}

// Texts of eight kilobytes, as a layout or a message catalogue holds, with the odd escape.
std::string LongStrings(size_t bytes) {
  return ArrayOf(bytes, [](int) {
    constexpr size_t kLength = 8192;
    std::string text = "\"";
    for (size_t length = 0; length < kLength; length += 32) {
      text +=
          length % 1024 ? "Pull the thread through the eye. " : R"(\"\n\u00e9 a stitch in time \t)";
    }
    return text + '"';
  });
}

// Objects and arrays nested two hundred deep, one after another.
std::string DeepNesting(size_t bytes) {
  return ArrayOf(bytes, [](int) {
    constexpr int kDepth = 200;
    std::string nest;
    for (int depth = 0; depth < kDepth; ++depth) nest += depth % 2 ? "[" : R"({"a":)";
    nest += '1';
    for (int depth = kDepth - 1; depth >= 0; --depth) nest += depth % 2 ? "]" : "}";
    return nest;
  });
}

// Left alone, malloc gives one parser's memory back to the system between runs and keeps the
// other's, depending on the sizes of their blocks. Both are therefore measured both ways.
enum class Heap { Warm, Cold };

void Measure(benchmark::State& state, const std::string& json, Heap heap, auto parse) {
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  mallopt(M_MMAP_MAX, 0);
  for (auto _ : state) {
    if (heap == Heap::Cold) {
      state.PauseTiming();
      malloc_trim(0);
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(parse(json));
  }
  state.SetBytesProcessed(state.iterations() * json.size());
}

void ParseOurs(benchmark::State& state, const std::string& json, Heap heap) {
  Measure(state, json, heap, Halvex::Json::GetPropertyTreeFromJson);
}

void ParseNlohmann(benchmark::State& state, const std::string& json, Heap heap) {
  Measure(state, json, heap, [](const std::string& text) { return nlohmann::json::parse(text); });
}

void ParseOursByMembers(benchmark::State& state) {
  ParseOurs(state, WideObject(state.range()), Heap::Warm);
  state.SetComplexityN(state.range());
}

constexpr int64_t kMembersInAMegabyte = 62'000;
constexpr auto kUnit = benchmark::kMillisecond;

BENCHMARK_CAPTURE(ParseOurs, records, Records(), Heap::Warm)->Unit(kUnit);
BENCHMARK_CAPTURE(ParseNlohmann, records, Records(), Heap::Warm)->Unit(kUnit);
BENCHMARK_CAPTURE(ParseOurs, wide, WideObject(kMembersInAMegabyte), Heap::Warm)->Unit(kUnit);
BENCHMARK_CAPTURE(ParseNlohmann, wide, WideObject(kMembersInAMegabyte), Heap::Warm)->Unit(kUnit);
BENCHMARK_CAPTURE(ParseOurs, records_cold, Records(), Heap::Cold)->Unit(kUnit);
BENCHMARK_CAPTURE(ParseNlohmann, records_cold, Records(), Heap::Cold)->Unit(kUnit);
// Each shape at two sizes, to show that the time grows with the size and no faster.
#define SHAPE(name, make)                                                                 \
  BENCHMARK_CAPTURE(ParseOurs, name##_1MB, make(kMegabyte), Heap::Warm)->Unit(kUnit);     \
  BENCHMARK_CAPTURE(ParseNlohmann, name##_1MB, make(kMegabyte), Heap::Warm)->Unit(kUnit); \
  BENCHMARK_CAPTURE(ParseOurs, name##_4MB, make(4 * kMegabyte), Heap::Warm)->Unit(kUnit); \
  BENCHMARK_CAPTURE(ParseNlohmann, name##_4MB, make(4 * kMegabyte), Heap::Warm)->Unit(kUnit)
SHAPE(numbers, Numbers);
SHAPE(long_strings, LongStrings);
SHAPE(deep_nesting, DeepNesting);
#undef SHAPE
BENCHMARK(ParseOursByMembers)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Complexity(benchmark::oN)
    ->Unit(kUnit);

}  // namespace
