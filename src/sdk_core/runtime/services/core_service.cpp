/*
 * Checks a flag before a derived class's hook may run, and logs a warning when it refuses. The
 * synchronous base changes the flag once the hook returns. The asynchronous one does so in the
 * callback that it hands to the hook, and raises events before and after.
 */
#include "sdk_core/runtime/services/core_service.h"

#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex {
namespace {

bool MayInitialize(const ICoreService& service) {
  if (!service.IsInitialized()) return true;
  Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.",
                     ReflectionUtility::FullNameOf(typeid(service)));
  return false;
}

bool MayDeinitialize(const ICoreService& service) {
  if (service.IsInitialized()) return true;
  Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.",
                     ReflectionUtility::FullNameOf(typeid(service)));
  return false;
}

}  // namespace

void CoreService::Initialize() {
  if (!MayInitialize(*this)) return;
  // The flag follows the hook, so a hook that throws leaves the service marked as stopped.
  OnInitialize();
  isInitialized_ = true;
}

void CoreService::Deinitialize() {
  if (!MayDeinitialize(*this)) return;
  OnDeinitialize();
  isInitialized_ = false;
}

void AsyncCoreService::Initialize() {
  if (!MayInitialize(*this)) return;
  WillInitialize.Raise();
  // The callback may come after the service is destroyed; the token is tested before any member is
  // touched.
  OnInitialize([this, self = Watch()](bool succeeded) {
    if (!self.IsAlive()) return;
    // A failed start leaves this false, so a later Deinitialize skips OnDeinitialize and only
    // raises Deinitialized.
    isInitialized_ = succeeded;
    (succeeded ? InitializationSucceeded : InitializationFailed).Raise();
  });
}

void AsyncCoreService::Deinitialize() {
  const auto finish = [this, self = Watch()] {
    if (!self.IsAlive()) return;
    // Cleared before the event, so that listeners already find the service stopped.
    isInitialized_ = false;
    Deinitialized.Raise();
  };
  // Even a refusal is announced, so that a container that waits for it goes on.
  if (!MayDeinitialize(*this)) return finish();
  WillDeinitialize.Raise();
  OnDeinitialize(finish);
}

}  // namespace Halvex
