#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/analytics/event_parameters.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::Firebase {

/// A parameter's value, of the type that the caller gave: the analytics bridge passes on none,
/// bool, 32- and 64-bit signed integers, float, double and text, and leaves the others out.
using AnalyticsValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, char,
                 signed char, unsigned char, wchar_t, char8_t, char16_t, char32_t, short,
                 unsigned short, std::uint32_t, std::uint64_t, long double>;

/// An event's named parameters, in the order in which they were given.
class AnalyticsParameters : public std::vector<std::pair<std::string, AnalyticsValue>> {
 public:
  using vector::vector;
  /// Each value keeps its kind.
  AnalyticsParameters(const platform::EventParameters& parameters) {
    reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
      emplace_back(key, std::visit([](const auto& v) { return AnalyticsValue(v); }, value));
    }
  }
};

/// What the analytics service and its bridge have in common. Any thread, unless said otherwise.
/// A call before initialisation, or after deinitialisation, is dropped with a warning.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
  /// Logs the event only if this installation never has through this call. Main thread only.
  virtual void LogEventOnce(const std::string& eventName) = 0;
  virtual void SetConsent(bool hasConsent) = 0;
  virtual void SetUserId(const std::string& userID) = 0;
  virtual void SetUserPropertyString(const std::string& name,
                                     const std::string& propertyString) = 0;

  /// Empty until the platform has told it.
  virtual std::string AppInstanceId() const = 0;
  virtual void SetAppInstanceId(const std::string& id) = 0;
};

class IFirebaseService : public virtual ICoreService, public IAnalytics {};

}  // namespace Halvex::Firebase
