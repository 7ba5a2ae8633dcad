#include "engine/core/fingerprint.h"

#include <atomic>
#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15;

/// Each step is a bijection of the state, so two sequences that differ in a single word never
/// meet.
std::uint64_t Step(std::uint64_t state, std::uint64_t word) {
  return std::rotl((state ^ word) * kOdd, 29);
}

}  // namespace

void Fingerprint::AddBytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::byte*>(data);
  std::uint64_t word;
  for (; size >= sizeof word; size -= sizeof word, bytes += sizeof word) {
    std::memcpy(&word, bytes, sizeof word);
    state_ = Step(state_, word);
  }
  if (size == 0) return;
  word = 0;
  std::memcpy(&word, bytes, size);
  state_ = Step(state_, word);
}

std::uint64_t Fingerprint::Value() const {
  std::uint64_t value = state_;
  value ^= value >> 33;
  value *= 0xff51afd7ed558ccd;
  value ^= value >> 33;
  return value;
}

std::uint64_t ContentVersion::Next() {
  // Never reset, not even by a relaunch in the same process: that is what makes numbers unique.
  static constinit std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace engine
