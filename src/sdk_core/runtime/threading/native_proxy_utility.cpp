/*
 * Keeps a table of proxies by type and name, and the parent object they share. Entries are handles
 * that do not prove the object still lives, so each lookup checks that first.
 */
#include "sdk_core/runtime/threading/native_proxy_utility.h"

#include <map>

#include "engine/core/app_state.h"

namespace Halvex::Native {

using engine::Component;
using engine::GameObject;

namespace {

struct ProxyState {
  engine::Handle<GameObject> nativeProxyParent;
  std::map<std::pair<std::type_index, std::string>, engine::Handle<Component>> proxies;
};

ProxyState& State() { return engine::AppState<ProxyState>(); }

}  // namespace

GameObject& NativeProxyUtility::NativeProxyParent() {
  auto& parent = State().nativeProxyParent;
  // Covers both the first call and a parent that has been destroyed since; either way a new one is
  // made.
  if (!parent || !parent->IsAlive()) {
    parent = GameObject::Create(std::string(NativeProxyParentName));
    parent->KeepAcrossScenes();
  }
  return *parent;
}

void NativeProxyUtility::Record(std::type_index type, const std::string& name, Component& proxy) {
  // Assignment, not insertion, so that a new proxy replaces the entry of a dead one.
  State().proxies[{type, name}] = proxy;
}

Component* NativeProxyUtility::Find(std::type_index type, const std::string& name) {
  const auto found = State().proxies.find({type, name});
  Component* proxy = found == State().proxies.end() ? nullptr : found->second.Get();
  return proxy && proxy->IsAlive() ? proxy : nullptr;
}

void NativeProxyUtility::Remove(std::type_index type, const std::string& name) {
  // Looked up before the erase, which drops the handle. A proxy that is already dead only loses
  // its entry.
  Component* proxy = Find(type, name);
  State().proxies.erase({type, name});
  if (proxy) proxy->Owner().Destroy();
}

}  // namespace Halvex::Native
