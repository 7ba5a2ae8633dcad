#pragma once

#include "engine/core/app_state.h"
#include "engine/scene/component.h"

namespace game::Generic {

/// The base of a manager that only a scene can set up. The first to wake is the instance for as
/// long as it lives; later ones are left alone, and none is ever created on demand.
template <class T>
class FirstToWake : public engine::Component {
 public:
  /// Throws engine::NullHandleError when there is none.
  static T& Instance() { return *Slot(); }
  /// The instance, or null.
  static T* Existing() { return Slot() && Slot()->IsAlive() ? Slot().Get() : nullptr; }

 protected:
  void OnWake() override {
    if (!Existing()) Slot() = static_cast<T*>(this);
  }

 private:
  struct Registration {
    engine::Handle<T> instance;
  };

  static engine::Handle<T>& Slot() { return engine::AppState<Registration>().instance; }
};

}  // namespace game::Generic
