#pragma once

namespace soak {

/// The share of a long run that this build does: the sanitizers are many times slower.
constexpr int Scaled(int count) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__OPTIMIZE__)
  return count / 25;
#else
  return count;
#endif
}

}  // namespace soak
