#include "sdk_core/firebase/bridges/firebase_bridges.h"

#include "engine/core/app_state.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::Firebase {
namespace {

template <class Bridge>
std::shared_ptr<Bridge> TheBridge(const char* noneFoundMessage) {
  auto& bridge = engine::AppState<std::shared_ptr<Bridge>>();
  if (bridge) return bridge;
  const auto types = ReflectionUtility::GetInheritingTypes(typeid(Bridge));
  if (!types.empty())
    bridge = ReflectionUtility::CreateInstance(types.front()).template As<Bridge>();
  if (!bridge) throw InvalidOperationException(noneFoundMessage);
  Log::InfoFormat("Created: {0}", *types.front());
  return bridge;
}

}  // namespace

std::shared_ptr<IFirebase> FirebaseWrapper::Firebase() {
  return TheBridge<IFirebase>("No Firebase implementation found.");
}

std::shared_ptr<IFirebaseRemoteConfig> FirebaseRemoteConfigWrapper::FirebaseRemoteConfig() {
  return TheBridge<IFirebaseRemoteConfig>("No Firebase Remote Config implementation found.");
}

}  // namespace Halvex::Firebase
