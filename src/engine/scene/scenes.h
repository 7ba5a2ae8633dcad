#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

/// How far a scene that loads in the background has come.
struct SceneLoad {
  /// From 0 to 1.
  float progress = 0;
  bool isDone = false;
};

/// One scene is loaded at a time. Loading another, or the same again, destroys every object that is
/// not kept across scenes. That happens at the end of a frame, so a load may be asked for from any
/// callback; the last request wins.
class Scenes {
 public:
  /// `preparations` is slow work, such as filling caches, to be done before the scene is built.
  static void Register(const std::string& name, GameObject::Builder build,
                       std::vector<Action> preparations = {});

  /// For the launch: loads at once, so that the first frame has something to show.
  static void LoadFirst(std::string_view name);
  /// Loads at the end of this frame. All three throw AssetError for an unknown name.
  static void Load(std::string_view name);
  /// Loads over several frames, with one preparation in each.
  static std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);

  /// Empty before the first load.
  static const std::string& ActiveName();

  /// For the engine.
  static void ContinueLoading();
};

}  // namespace engine
