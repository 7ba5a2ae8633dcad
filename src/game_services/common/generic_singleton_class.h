#pragma once

#include "engine/core/app_state.h"
#include "engine/core/type_name.h"
#include "engine/scene/game_object.h"

namespace game::Generic {

/// The base of a manager of which there is one: `class X : public GenericSingletonClass<X>`.
/// An instance that is marked for destruction counts as gone.
template <class T>
class GenericSingletonClass : public engine::Component {
 public:
  /// The existing one, or else a new one on an object of its own, which ends with the scene.
  static T& Instance() {
    if (T* existing = Existing()) return *existing;
    engine::GameObject::Create(engine::ShortTypeName(typeid(T)), nullptr,
                               [](engine::GameObject& object) { Slot() = object.Add<T>(); });
    return *Slot();
  }

  /// The registered one, or else the first on an active object, or else null.
  static T* Existing() {
    if (!Registered()) Slot() = engine::GameObject::FindComponent<T>();
    return Slot().Get();
  }

 protected:
  /// Registers this one, or destroys its object when another is registered. An override calls it
  /// first, and can tell from IsAlive which of the two happened.
  void OnWake() override {
    if (!Registered()) Slot() = static_cast<T*>(this);
    if (Registered() != this) Owner().Destroy();
  }

 private:
  struct Registration {
    engine::Handle<T> instance;
  };

  static engine::Handle<T>& Slot() { return engine::AppState<Registration>().instance; }
  static T* Registered() { return Slot() && Slot()->IsAlive() ? Slot().Get() : nullptr; }
};

}  // namespace game::Generic
