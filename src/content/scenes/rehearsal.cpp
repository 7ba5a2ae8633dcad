/*
 * Draws samples of the game on a throwaway stage. Each step passes one of the SetUp functions to
 * Rehearse, which builds a stage with it, draws a single frame and destroys the stage. The samples
 * come from the templates that play uses, so what they make ready is what play will draw.
 */
#include "content/scenes/rehearsal.h"

#include "content/data/authored_data.h"
#include "content/play/spool_template.h"
#include "content/spools/backdrop.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/line_renderer.h"
#include "game_services/common/constants.h"
#include "gameplay/levels/level.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

void SetUpSpool(GameObject& stage) {
  AddBackdrop(stage.AddChild("Backdrop"));
  ThreadRoll& roll = Instantiate<ThreadRoll>(SpoolTemplate(), &stage);
  roll.UpdateReelsByIndex(0);
  roll.EnableCage(0);
  // Both are switched on so that this one frame takes them in too.
  roll.outline_effect->SetEnabled(true);
  roll.woolBall->SetEnabled(true);
}

void SetUpCloth(GameObject& stage) {
  const AuthoredData& data = TheAuthoredData();
  const StageData& first = data.claasic_stages.front();
  Level& level = Instantiate<Level>(first._levels.front().levelPrefab, &stage);
  level._miniGame->ChangeMatOfStitchPlane(first.clothTexture.at(StageData::kSewingCloth));
  level._miniGame_Obj->SetActive(true);
  auto& stitch = stage.Add<LineRenderer>();
  stitch.SetMaterial(data.default_lr_ThreadMat);
  // Two points are enough of a line to get the thread's material drawn.
  stitch.SetPositions({Vec3(0), kUp});
}

void SetUpRoom(GameObject& stage) {
  Instantiate(Templates::Load(Generic::Constants::Scene_metaRoom), &stage);
}

/// The frame is never shown, and the stage is gone again before anything on it starts.
void Rehearse(const GameObject::Builder& setUp) {
  if (!Gpu::HasWindow()) return;
  GameObject& stage = GameObject::Create("Rehearsal", nullptr, setUp);
  // A scene's own camera is used if there is one; otherwise this one goes with the stage.
  if (!Camera::Main()) stage.AddChild("Camera", {0, 0, -30}).Add<Camera>();
  Graphics::DrawFrame();
  stage.DestroyImmediate();
}

}  // namespace

std::vector<Action> RehearsalSteps() {
  return {[] { Rehearse(SetUpSpool); }, [] { Rehearse(SetUpCloth); }, [] { Rehearse(SetUpRoom); }};
}

}  // namespace content
