#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/game_object.h"

namespace Halvex::Native {

/// Keeps the scene objects to which the platform side sends messages by name. Main thread only.
class NativeProxyUtility {
 public:
  static constexpr std::string_view NativeProxyParentName = "NativeProxyParent";

  /// The persistent object that all proxies hang under.
  static engine::GameObject& NativeProxyParent();

  /// The proxy of that type and name. A new one gets the extra components too, and `configure`
  /// sees its object before it becomes active.
  template <class T, class... ExtraComponents>
  static T& GetOrAddNativeProxy(const std::string& name,
                                const engine::GameObject::Builder& configure = nullptr) {
    if (T* existing = GetNativeProxy<T>(name)) return *existing;
    T* proxy = nullptr;
    engine::GameObject::Create(name, &NativeProxyParent(), [&](engine::GameObject& object) {
      (object.Add<ExtraComponents>(), ...);
      proxy = &object.Add<T>();
      Record(typeid(T), name, *proxy);
      if (configure) configure(object);
    });
    return *proxy;
  }

  /// Null when there is none.
  template <class T>
  static T* GetNativeProxy(const std::string& name) {
    return static_cast<T*>(Find(typeid(T), name));
  }

  /// Forgets the proxy and destroys its object.
  template <class T>
  static void RemoveNativeProxy(const std::string& name) {
    Remove(typeid(T), name);
  }

 private:
  static void Record(std::type_index type, const std::string& name, engine::Component& proxy);
  static engine::Component* Find(std::type_index type, const std::string& name);
  static void Remove(std::type_index type, const std::string& name);
};

}  // namespace Halvex::Native
