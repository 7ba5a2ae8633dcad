#pragma once

#include <mutex>
#include <optional>
#include <string_view>

#include "platform/java/java.h"

namespace Halvex::Firebase::Android {

/// A Java class that a bridge holds from its initialisation to its deinitialisation. Any thread.
class ClassHandle {
 public:
  /// `name` must be a constant.
  explicit ClassHandle(std::string_view name) : name_(name) {}

  platform::JavaClass Open();
  void Release();

  /// Dropped, with a warning, while the class is not held.
  template <class... Args>
  void CallStatic(std::string_view method, const Args&... arguments) const {
    if (const auto javaClass = HeldFor(method)) javaClass->CallStatic(method, arguments...);
  }

 private:
  std::optional<platform::JavaClass> HeldFor(std::string_view method) const;

  const std::string_view name_;
  mutable std::mutex mutex_;
  std::optional<platform::JavaClass> class_;
};

}  // namespace Halvex::Firebase::Android
