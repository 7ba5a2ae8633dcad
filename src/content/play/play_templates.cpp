/*
 * Builds the scenes of classic and challenge play and registers each builder under its scene's
 * name. Both builders start with BuildPlay, which sets up the camera, the backdrop and a
 * GameManager on the root, and then complete the manager it returns with the parts of their own
 * mode.
 */
#include "content/play/play_templates.h"

#include "content/panels/debug_tools.h"
#include "content/play/collection_file.h"
#include "content/play/level_template.h"
#include "content/play/spool_template.h"
#include "content/services/audio.h"
#include "content/spools/backdrop.h"
#include "content/widgets/theme.h"
#include "engine/render/view/camera.h"
#include "game_services/common/constants.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/input/debug_script.h"

namespace content {
namespace {

using namespace engine;
using game::GameManager;

/// Play happens in the plane z = 0. This much of it shows on a screen of any shape.
constexpr Vec2 kPlayArea{6, 32.0f / 3};
constexpr float kCameraDistance = 30;

// Returns the manager half filled: backgrounds and the mode's own manager are left to the caller.
GameManager& BuildPlay(GameObject& root) {
  auto& camera = root.AddChild("Main Camera", {0, 0, -kCameraDistance}).Add<Camera>();
  // The distance must be the one the camera was placed at, or the area would be fitted to a plane
  // other than z = 0.
  camera.KeepInView(kPlayArea, kCameraDistance);
  // Depths count from the camera at z = -30: play lies at 30 and the background at 50, both
  // between the clip planes at 10 and 60.
  camera.nearClipPlane = 10;
  camera.farClipPlane = 60;
  camera.backgroundColor = theme::kCream;

  GameObject& background = root.AddChild("Background", {0, 0, 20});
  auto& behindEverything = background.Add<BoxCollider>();
  // Reaches 100 units each way from the middle, far past the play area, and lies behind the
  // spools' plane.
  behindEverything.size = {200, 200, 1};

  auto& manager = root.Add<GameManager>();
  manager._BGmat = AddBackdrop(background);
  manager.BG_meshCollider = behindEverything;
  manager._looseThread = LooseThreadTemplate();
  manager._sweingSound = AddSewingSound(root);
  return manager;
}

void BuildClassicPlay(GameObject& root) {
  GameManager& manager = BuildPlay(root);
  manager.textures = TheCollection().classicBackgrounds;
  manager._levelManager = root.Add<game::LevelManager>();
  manager._levelManager->levelHolder = root.AddChild("levelHolder");
  manager._levelManager->threadPrefabObject = SpoolTemplate();
  root.Add<game::DebugScript>().objects = {AddLevelPopup(root)};
}

void BuildChallengePlay(GameObject& root) {
  GameManager& manager = BuildPlay(root);
  // Set only here; classic play relies on the manager's default mode.
  manager.currentMode = GameManager::GameMode::Challenge;
  manager.textures = TheCollection().challengeBackgrounds;
  manager.challengeManager = root.Add<game::ChallengeManager>();
  manager.challengeManager->levelObj = ChallengeLevelTemplate();
  manager.challengeManager->levelObjParent = root.AddChild("levelObjParent");
  manager.challengeManager->threadRoll = SpoolTemplate();
}

}  // namespace

void RegisterPlayTemplates() {
  Templates::Register(game::Generic::Constants::Scene_stitch, BuildClassicPlay);
  Templates::Register(game::Generic::Constants::Scene_Challenge, BuildChallengePlay);
}

}  // namespace content
