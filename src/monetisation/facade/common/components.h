#pragma once

#include <utility>

#include "engine/core/main_thread.h"
#include "engine/core/routine.h"
#include "engine/core/type_name.h"
#include "engine/scene/game_object.h"

// What the ad layer's components have in common.
namespace Tenvora::Brevio {

/// Adds a T below `parent`, on a new object that is named after the class.
template <class T, class... Args>
T& AddChildWith(const engine::Component& parent, Args&&... args) {
  engine::GameObject& child = parent.Owner().AddChild(engine::ShortTypeName(typeid(T)));
  return child.Add<T>(std::forward<Args>(args)...);
}

/// Subscribes to an event that another thread may raise; the action runs on the main thread.
inline void AddOnMainThread(engine::Event<>& event, const engine::Lifetime& owner,
                            engine::Action action) {
  event.Add(owner, [&owner, action] { engine::MainThread::Run(owner, action); });
}

/// Raises `target` whenever `source` is raised.
template <class... Args>
void Relay(engine::Event<Args...>& source, const engine::Lifetime& owner,
           const engine::Event<Args...>& target) {
  source.Add(owner, [&target](Args... args) { target.Raise(args...); });
}

/// A routine that waits, then acts.
inline engine::Routine After(engine::Wait wait, engine::Action action) {
  co_await wait;
  action();
}

}  // namespace Tenvora::Brevio
