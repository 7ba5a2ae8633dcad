/*
 * Checks the network once at start, then either runs the loading routine or shows the notice.
 */
#include "screens/boot/load_scene.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "game_services/common/constants.h"
#include "game_services/common/general_manager.h"

namespace game {

using namespace engine;

void LoadScene::LoadSceneByName(const std::string& name) { Scenes::Load(name); }

void LoadScene::OnStart() {
  if (GeneralManager::CheckInternetConnection()) {
    StartRoutine(LoadMainScene());
  } else {
    noInternetCheckPanel->SetActive(true);
  }
}

Routine LoadScene::LoadMainScene() {
  const auto load = Scenes::LoadAsync(Generic::Constants::SceneName_gamePlay);
  // Each pass waits for a frame, so the bar and the text follow the load. The cast cuts off the
  // fraction: a progress of 0.456 shows as "45 %".
  while (!load->isDone) {
    fillImage->fillAmount = load->progress;
    loding->text = fmt::format("{} %", static_cast<int>(load->progress * 100));
    co_await NextFrame();
  }
}

}  // namespace game
