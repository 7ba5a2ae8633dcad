#include "content/scenes/scenes.h"

#include "content/data/authored_data.h"
#include "content/panels/boot_panels.h"
#include "content/panels/main_panels.h"
#include "content/panels/popups.h"
#include "content/play/play_templates.h"
#include "content/room/room_template.h"
#include "content/scenes/main_scene.h"
#include "content/services/audio.h"
#include "content/services/localisation.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game_services/common/constants.h"

namespace content {

using namespace engine;
using namespace game::Generic::Constants;

void RegisterContent() {
  Scenes::Register(SceneName_init, AddLoadingScreen);
  Scenes::Register(SceneName_gamePlay, BuildMainScene);
  RegisterPlayTemplates();
  RegisterRoomTemplate();
  RegisterMainPanels();
}

void CheckContent() {
  TheAuthoredData();
  LoadRoomAssets();
  Translations();
  Sounds();
  StoreAddress();
}

}  // namespace content
