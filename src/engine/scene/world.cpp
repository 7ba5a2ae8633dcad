/*
 * Runs the hooks of a frame and clears away what was destroyed. Components enlist when they go
 * live, get OnStart once, and only then receive updates. The lists hold handles, so an entry whose
 * component is gone reads as null and is passed over. Destruction works through queues until hooks
 * and destructors add nothing more.
 */
#include "engine/scene/world.h"

#include "engine/core/app_state.h"
#include "engine/core/debug.h"

namespace engine {
namespace {

template <class Hook>
void ForEachActiveComponent(Hook hook) {
  // The components are gathered before the first hook runs, so hooks may change the tree; those
  // destroyed on the way are skipped.
  for (Component* component : GameObject::FindComponents<Component>()) {
    if (component->IsAlive()) Guarded([&] { hook(*component); });
  }
}

}  // namespace

World& World::Current() { return AppState<World>(); }

void World::Enlist(Component& component) {
  // A component switched off and on before its start is listed twice here, and RunStarts passes
  // over the second entry.
  if (!component.started_) starting_.push_back(component);
  if (!std::exchange(component.listed_, true)) updating_.push_back(component);
}

void World::RunStarts() {
  // By index, because a start hook may enable more components.
  for (size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].Get();
    // `started_` is set last, so a component that isn't live now keeps its start for the next time
    // it is enabled.
    if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
    Guarded([&] { component->OnStart(); });
  }
  starting_.clear();
}

void World::RunUpdates() { RunHook(&Component::updates_, &Component::OnUpdate); }

void World::RunLateUpdates() {
  RunHook(&Component::lateUpdates_, &Component::OnLateUpdate);
  std::erase_if(updating_, [](const Handle<Component>& entry) {
    if (!entry) return true;
    // Clearing the flag lets Enlist add the component again later. One that overrides neither
    // update hook drops out once both defaults have run.
    entry->listed_ = entry->live_ && (entry->updates_ || entry->lateUpdates_);
    return !entry->listed_;
  });
}

void World::RunHook(bool Component::* wanted, void (Component::*hook)()) {
  // By index, because a hook may enlist more components. Those wait for RunStarts before they are
  // updated.
  for (size_t i = 0; i < updating_.size(); ++i) {
    Component* component = updating_[i].Get();
    if (!component || !component->live_ || !component->started_ || !(component->*wanted)) continue;
    Guarded([&] { (component->*hook)(); });
  }
}

void World::RunDestruction() {
  // Hooks and destructors may mark more.
  while (!doomedObjects_.empty() || !doomedComponents_.empty() || !remains_.empty()) {
    // The queue is swapped for an empty one, so that hooks can add to it during the loop.
    for (const auto& doomed : std::exchange(doomedComponents_, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      component->Dismantle();
      component->RevokeHandles();
      auto& components = component->Owner().components_;
      // Searched for after the hook, which may have added components and moved the array.
      const auto place = std::ranges::find(components, component, &std::unique_ptr<Component>::get);
      FreeAtEndOfFrame(std::move(*place));
      components.erase(place);
    }
    for (const auto& object : std::exchange(doomedObjects_, {})) {
      if (object) object->DestroyImmediate();
    }
    // Destructors run at the end of each round, and what they destroy lands in the emptied queues
    // for the next.
    const auto freed = std::exchange(remains_, {});
  }
}

void World::NotifyPause(bool paused) {
  ForEachActiveComponent([paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
  ForEachActiveComponent([focused](Component& component) { component.OnFocus(focused); });
}

void World::NotifyQuit() {
  ForEachActiveComponent([](Component& component) { component.OnQuit(); });
}

void World::UnloadScene() { DestroyRoots(false); }

void World::DestroyAll() { DestroyRoots(true); }

void World::DestroyRoots(bool evenIfKept) {
  const auto leaves = [evenIfKept](const auto& root) {
    return root->IsAlive() && (evenIfKept || !root->keptAcrossScenes_);
  };
  // Objects that the hooks create on the way out belong to the old scene too.
  do {
    // The search starts afresh each time, since the disable hooks that Destroy runs may change the
    // roots.
    for (auto root = std::ranges::find_if(roots_, leaves); root != roots_.end();
         root = std::ranges::find_if(roots_, leaves)) {
      (*root)->Destroy();
    }
    // Done here and not left to the end of the frame, so the old scene's destroy hooks are over
    // before a new scene is built.
    RunDestruction();
  } while (std::ranges::any_of(roots_, leaves));
}

}  // namespace engine
