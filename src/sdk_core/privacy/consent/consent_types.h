#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk_core/runtime/base/enum_description.h"

namespace Halvex::Privacy {

/// Flags. A "single type" is one of the five one-bit values.
enum class ConsentType {
  None = 0,
  PrivacyPolicy = 1,
  Analytics = 2,
  Profiling = 4,
  AdvertisingIdentifier = 8,
  Over16YearsOld = 16,
  All = 31,
};

enum class ConsentStatus { Unknown, Granted, Denied };

EnumDescription Describe(ConsentType);
EnumDescription Describe(ConsentStatus);

constexpr ConsentType operator|(ConsentType a, ConsentType b) {
  return static_cast<ConsentType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ConsentType& operator|=(ConsentType& a, ConsentType b) { return a = a | b; }

constexpr ConsentType Without(ConsentType mask, ConsentType removed) {
  return static_cast<ConsentType>(static_cast<int>(mask) & ~static_cast<int>(removed));
}
/// Whether the two masks share a type.
constexpr bool Meets(ConsentType a, ConsentType b) { return Without(a, b) != a; }

/// The single types in the mask, in ascending order.
std::vector<ConsentType> SingleTypesIn(ConsentType mask);

struct ConsentState {
  ConsentType type = ConsentType::None;
  ConsentStatus status = ConsentStatus::Unknown;

  bool operator==(const ConsentState&) const = default;
};

/// What a consent screen answers: the new states, or an error and no states.
struct ConsentViewResult {
  explicit ConsentViewResult(std::vector<ConsentState> states)
      : ConsentsStates(std::move(states)) {}
  explicit ConsentViewResult(std::string error) : Error(std::move(error)) {}

  std::optional<std::string> Error;
  std::vector<ConsentState> ConsentsStates;
};

}  // namespace Halvex::Privacy
