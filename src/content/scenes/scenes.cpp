/*
 * Ties the scene names to the functions that build them, and registers the templates.
 */
#include "content/scenes/scenes.h"

#include "content/panels/boot_panels.h"
#include "content/panels/main_panels.h"
#include "content/play/play_templates.h"
#include "content/room/room_template.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/rehearsal.h"
#include "engine/scene/scenes.h"
#include "game_services/common/constants.h"

namespace content {

using namespace engine;
using namespace game::Generic::Constants;

void RegisterContent() {
  Scenes::Register(SceneName_init, AddLoadingScreen);
  // RehearsalSteps only makes the list here; nothing is drawn until a step is run.
  Scenes::Register(SceneName_gamePlay, BuildMainScene, RehearsalSteps());
  RegisterPlayTemplates();
  RegisterRoomTemplate();
  RegisterMainPanels();
}

}  // namespace content
