#pragma once

#include <string>

#include "platform/analytics/event_parameters.h"

namespace platform {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

/// The play-analytics SDK. Main thread only.
class PlayAnalytics {
 public:
  virtual ~PlayAnalytics() = default;

  virtual void Initialize() = 0;
  virtual void SendProgressionEvent(ProgressionStatus status, const std::string& identifier) = 0;
  virtual void SendDesignEvent(const std::string& name) = 0;
  virtual void SendDesignEvent(const std::string& name, float value) = 0;
  /// With `mergeFields`, the SDK adds its global custom fields to the given ones.
  virtual void SendDesignEvent(const std::string& name, const EventParameters& fields,
                               bool mergeFields) = 0;
};

}  // namespace platform
