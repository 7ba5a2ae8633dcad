#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace Halvex::Config {
class Config;
}

namespace Halvex {

/// Fetches remote configuration and patches the local one. The "servicesFacade" node names the
/// class, which the container makes before any service. Callbacks may be empty, and are run on the
/// main thread.
class IRemoteConfigHandler {
 public:
  virtual ~IRemoteConfigHandler() = default;

  /// Whether start-up may wait for it.
  virtual bool IsAwaitable() const = 0;
  /// Whether it would apply this patch if it arrived while this configuration is in force. It may
  /// be asked before Initialize.
  virtual bool WouldTakePatch(Config::Config& config, std::string_view patch) const = 0;
  /// Calls back once the remote configuration has been applied.
  virtual void Initialize(engine::Action callback) = 0;
  /// The handler may be destroyed by the callback.
  virtual void Deinitialize(engine::Action callback) = 0;
};

}  // namespace Halvex
