#pragma once

#include <atomic>

namespace engine {

namespace detail {
using StateSlot = std::atomic<void*>;
void* CreateState(StateSlot& slot, void* (*create)(), void (*destroy)(void*));
}  // namespace detail

/// The running app's one T: made on first use, from any thread, and destroyed at shutdown, newest
/// first. Static facades keep their state here, so that a process can launch, quit and relaunch.
template <class T>
T& AppState() {
  static constinit detail::StateSlot slot{nullptr};
  void* state = slot.load(std::memory_order_acquire);
  if (!state) {
    state = detail::CreateState(
        slot, []() -> void* { return new T(); }, [](void* old) { delete static_cast<T*>(old); });
  }
  return *static_cast<T*>(state);
}

/// Destroys every state. Other threads must have been joined: see App::Stopping.
void DestroyAppState();

}  // namespace engine
