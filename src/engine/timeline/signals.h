#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class Director;

/// A marker that is sent to the receivers when a director plays across its time. Derive from it
/// for a marker that carries data.
struct SignalEmitter {
  virtual ~SignalEmitter() = default;

  float time = 0;
  std::string signal;
};

/// For a component that hears the markers of a director on the same object.
class INotificationReceiver {
 public:
  /// `context` is the object that the timeline plays on.
  virtual void OnNotify(Director& origin, const SignalEmitter& notification,
                        GameObject& context) = 0;

 protected:
  ~INotificationReceiver() = default;
};

/// Runs an action for each signal that it knows by name, and ignores the others.
class SignalReceiver : public Component, public INotificationReceiver {
 public:
  std::map<std::string, Action> reactions;

  void OnNotify(Director&, const SignalEmitter& notification, GameObject&) override {
    const auto reaction = reactions.find(notification.signal);
    if (reaction != reactions.end()) reaction->second();
  }
};

}  // namespace engine
