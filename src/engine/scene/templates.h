#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"

namespace engine {

/// A recipe for an object and all below it.
struct Template {
  /// What its instances are called.
  std::string name;
  GameObject::Builder build;

  explicit operator bool() const { return build != nullptr; }
};

/// The templates that are known by a resource name, such as "Panel/HomePanel".
class Templates {
 public:
  static void Register(const std::string& resourceName, GameObject::Builder build);
  /// Throws AssetError for a name that was never registered.
  static const Template& Load(std::string_view resourceName);
  /// The names that begin like this.
  static std::vector<std::string> Names(std::string_view prefix);
};

/// Builds the template, then wakes it.
GameObject& Instantiate(const Template& source, GameObject* parent = nullptr);

/// The same, giving the T on the new object.
template <class T>
T& Instantiate(const Template& source, GameObject* parent = nullptr) {
  return *Handle<T>(Instantiate(source, parent).Get<T>());
}

}  // namespace engine
