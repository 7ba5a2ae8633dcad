/*
 * Keeps the registered scenes by name and replaces the current one on request. The load calls go
 * through Ask, which leaves a single pending request in the app state. ContinueLoading works
 * through that request: first the preparations, then the unloading of the old scene, then the
 * building of the new one.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/app_state.h"
#include "engine/core/asset_error.h"
#include "engine/core/debug.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Scene {
  std::string name;
  GameObject::Builder build;
  std::vector<Action> preparations;
};

struct Request {
  // Points into the map, whose entries stay in place when other scenes are registered.
  const Scene* scene;
  bool spreadOverFrames;
  size_t prepared = 0;
  std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

struct SceneState {
  std::map<std::string, Scene, std::less<>> scenes;
  std::optional<Request> request;
  std::string activeName;
};

const Request& Ask(std::string_view name, bool spreadOverFrames) {
  SceneState& state = AppState<SceneState>();
  const auto found = state.scenes.find(name);
  if (found == state.scenes.end()) throw AssetError(std::string(name), "no such scene");
  // Replaces a pending request along with its count of preparations. Whoever holds the old status
  // sees no further progress.
  return state.request.emplace(Request{&found->second, spreadOverFrames});
}

}  // namespace

void Scenes::Register(const std::string& name, GameObject::Builder build,
                      std::vector<Action> preparations) {
  AppState<SceneState>().scenes[name] = {name, std::move(build), std::move(preparations)};
}

void Scenes::LoadFirst(std::string_view name) {
  Load(name);
  ContinueLoading();
}

void Scenes::Load(std::string_view name) { Ask(name, false); }

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string_view name) {
  return Ask(name, true).status;
}

const std::string& Scenes::ActiveName() { return AppState<SceneState>().activeName; }

void Scenes::ContinueLoading() {
  SceneState& state = AppState<SceneState>();
  if (!state.request) return;
  const Scene& scene = *state.request->scene;
  const auto status = state.request->status;
  // The count lives in the request, so the next call goes on from there. Spread over frames, 4
  // preparations take 5 calls: the last one builds the scene.
  for (size_t& prepared = state.request->prepared; prepared < scene.preparations.size();) {
    Guarded(scene.preparations[prepared++]);
    status->progress = static_cast<float>(prepared) / static_cast<float>(scene.preparations.size());
    if (state.request->spreadOverFrames) return;
  }

  // Cleared before any hook or builder runs, so that a load they ask for isn't wiped out.
  state.request.reset();
  World::Current().UnloadScene();
  state.activeName = scene.name;
  *status = {.progress = 1, .isDone = true};
  Guarded([&] { GameObject::Create(scene.name, nullptr, scene.build); });
}

}  // namespace engine
