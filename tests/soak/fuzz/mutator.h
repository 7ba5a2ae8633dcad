#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace soak {

/// Spoils sound samples, the same way on every run. `--gtest_random_seed=N` gives other ways.
class Mutator {
 public:
  /// A spoilt address may name any host, so from now on this process reaches only loopback.
  explicit Mutator(int seed = 0);

  /// From 0 up to but not including `count`.
  size_t Below(size_t count) { return chance_.Next() % count; }
  bool OneIn(size_t count) { return Below(count) == 0; }
  auto& AnyOf(auto& list) { return *std::next(std::begin(list), Below(std::size(list))); }

  /// An extreme number, a path trick, broken UTF-8, a very long text or the like.
  std::string Hostile();
  /// Flips, cuts, repeats and inserts bytes.
  std::string Bytes(std::string sample);
  /// Replaces about one value in `rarity`, and at least one. JSON stays well-formed.
  std::string Values(std::string_view json, size_t rarity = 12);
  /// Mostly Values, since text that no longer parses doesn't get far.
  std::string Json(std::string_view json, size_t rarity = 12);
  /// For a single value: a hostile one in its place, or its bytes spoilt.
  std::string Text(std::string sample) { return OneIn(3) ? Bytes(std::move(sample)) : Hostile(); }

 private:
  std::string HostileJson();

  engine::RandomSource chance_;
};

/// The text as a failure shows it: escaped, and with long repeats left out.
std::string Shown(std::string_view text);

}  // namespace soak
