#pragma once

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

/// Owns every object of the running app and calls their hooks. For the engine.
class World {
 public:
  static World& Current();

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  /// Destroys what was marked, and frees it.
  void RunDestruction();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  /// Destroys every object that is not kept across scenes.
  void UnloadScene();
  void DestroyAll();

 private:
  friend class Component;
  friend class GameObject;

  void Enlist(Component& component);
  void DestroyAtEndOfFrame(GameObject& object) { doomedObjects_.push_back(object); }
  void DestroyAtEndOfFrame(Component& component) { doomedComponents_.push_back(component); }
  void FreeAtEndOfFrame(std::unique_ptr<Object> object) { remains_.push_back(std::move(object)); }

  void RunHook(bool Component::* wanted, void (Component::*hook)());
  void DestroyRoots(bool evenIfKept);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Handle<Component>> starting_;
  std::vector<Handle<Component>> updating_;
  std::vector<Handle<GameObject>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<std::unique_ptr<Object>> remains_;
};

}  // namespace engine
