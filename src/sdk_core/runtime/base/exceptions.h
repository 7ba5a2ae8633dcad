#pragma once

#include <concepts>
#include <exception>

#include "engine/core/event.h"
#include "sdk_core/runtime/base/errors.h"

namespace Halvex {

class IPropertyContainer;

/// How the SDK reports misuse: thrown while developing, logged in a build that must carry on.
class Exceptions {
 public:
  /// Follows the "throwExceptions" property of the diagnostics section. Without one, errors throw.
  static void Initialize(const IPropertyContainer* diagnostics);
  static void Deinitialize();

  /// Throws the error, or raises WouldThrow, logs it and returns. Any thread.
  template <std::derived_from<std::exception> Error>
  static void Throw(const Error& error) {
    if (ThrowExceptions()) throw error;
    ReportUnthrown(error);
  }

  static engine::Event<const std::exception&>& WouldThrow();

 private:
  static bool ThrowExceptions();
  static void ReportUnthrown(const std::exception& error);
};

}  // namespace Halvex
