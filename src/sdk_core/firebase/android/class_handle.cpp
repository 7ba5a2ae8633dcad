#include "sdk_core/firebase/android/class_handle.h"

#include "sdk_core/runtime/logging/log.h"

namespace Halvex::Firebase::Android {

platform::JavaClass ClassHandle::Open() {
  const std::lock_guard lock(mutex_);
  return class_.emplace(name_);
}

void ClassHandle::Release() {
  const std::lock_guard lock(mutex_);
  class_.reset();
}

std::optional<platform::JavaClass> ClassHandle::HeldFor(std::string_view method) const {
  std::unique_lock lock(mutex_);
  if (class_) return class_;
  lock.unlock();
  Log::WarningFormat("Dropped the call {0} to {1}, which is not initialized.", method, name_);
  return std::nullopt;
}

}  // namespace Halvex::Firebase::Android
