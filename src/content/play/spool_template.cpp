#include "content/play/spool_template.h"

#include "content/play/collection_file.h"
#include "content/spools/flying_thread.h"
#include "content/spools/spool_parts.h"
#include "content/spools/stand_skins.h"
#include "content/spools/yarn.h"
#include "content/widgets/buttons.h"
#include "content/widgets/hand.h"
#include "content/widgets/labels.h"
#include "content/widgets/surfaces.h"
#include "engine/ui/layout/canvas.h"
#include "game_services/effects/extra_spool_notify.h"
#include "gameplay/sorting/mouse_down_detection.h"
#include "gameplay/sorting/thread_loose.h"
#include "gameplay/sorting/thread_roll.h"

namespace content {
namespace {

using namespace engine;
using game::ThreadRoll;

/// The camera looks straight ahead, so the spool leans to be seen from above.
constexpr float kLeanDegrees = 20;
constexpr float kSpinDegreesPerSecond = 540;
/// The size of a reference pixel in the plane of play.
constexpr float kUnitsPerPixel = 1.0f / 90;
constexpr Vec3 kMiddle{0, 0.98f, 0};
constexpr float kHandHeight = 1.15f;
/// A player who has been sorting this long may be glad of the extra spool.
constexpr float kExtraSpoolHintSeconds = 45;
/// How tall a full spool stands on its way to its ball's place, in the ball's widths.
constexpr float kFlightHeightInBalls = 1.25f;

BoxCollider& AddTapBox(GameObject& object) {
  auto& box = object.Add<BoxCollider>();
  box.center = kMiddle;
  box.size = {kSpoolSize.x, 2.4f, kSpoolSize.z};
  return box;
}

/// A pale spool with a button on it, where the extra spool will stand.
void AddExtraSpoolFace(GameObject& root, ThreadRoll& roll) {
  GameObject& face = root.AddChild("extraSpool_ui");
  face.SetActive(false);
  AddTapBox(face);
  face.Add<game::MouseDownDetection>().roll = roll;
  roll.extraSpool_ui = face;

  GameObject& canvas = face.AddChild("ExtraSpool", kMiddle);
  Canvas::AddToWorld(canvas, {100, 220}, kUnitsPerPixel);
  AddImage(canvas, "Ghost", Area::Centered({0, 0}, {100, 220}), "ui/spool_ghost");
  const Area buttonArea = Area::Centered({0, 4}, {66, 66});
  roll.GetbyRv = AddIconButton(canvas, "GetbyRv", buttonArea, tone::kOrange, "plus");
  roll.GetFreeByCountBtn =
      AddIconButton(canvas, "GetFreeByCountBtn", buttonArea, tone::kBlue, "plus");

  GameObject& button = roll.GetFreeByCountBtn->Owner();
  roll.CountObj = AddElement(button, "CountObj");
  roll.freeExtraSpoolCount = AddBadge(*roll.CountObj);
  // Wider than the spool, so that the longest translation of "free" fits it at a readable size.
  roll.freeTextObj = AddTag(button, "freeTextObj", Area::Centered({0, -52}, {116, 34}));
  AddTranslatedLabel(*roll.freeTextObj, "Common_Free", Area::Fill(8, 2, 8, 2), {.size = 18});

  auto& hint = face.Add<game::ExtraSpoolNotify>();
  hint.timeForExtraSpool = kExtraSpoolHintSeconds;
  hint.Hand = AddHand(canvas, "ExtraSpoolHand", anchor::kCenter, {0, 4});
}

void AddWoolDisplay(GameObject& root, ThreadRoll& roll) {
  // No wider than the ball, since six lie side by side.
  roll.woolTapSize = Vec3(2, 2.5f, 2) * kWoolBallRadius;
  roll.flightScale = kFlightHeightInBalls * 2 * kWoolBallRadius / kSpoolSize.y;
  // Above the ball, where the finger that holds it doesn't hide the figure.
  roll.percentObj = root.AddChild("percentObj", kWoolBallCenter + kUp * (kWoolBallRadius + 0.1f));
  Canvas::AddToWorld(*roll.percentObj, {100, 44}, kUnitsPerPixel);
  roll._percentText =
      AddLabel(*roll.percentObj, "_percentText", Area::Fill(), TextStyle::Outlined(22), "100%");
  roll._hand = AddWorldHand(root, "_hand", kWoolBallCenter, kHandHeight, Gesture::Hold);
}

void BuildSpool(GameObject& root) {
  root.SetTag(game::kRollTag);
  auto& roll = root.Add<ThreadRoll>();
  roll.boxCollider = AddTapBox(root);
  roll.speed = kSpinDegreesPerSecond;

  GameObject& body = root.AddChild("Body");
  body.SetLocalEulerAngles({-kLeanDegrees, 0, 0});
  const SpoolParts parts = AddSpoolParts(body);
  roll.reel = parts.reel;
  roll.reelObjects = parts.reelObjects;
  roll.standMat = parts.stand;
  roll.outline_effect = parts.outline;
  roll.total_fill_effect = parts.confetti;
  roll.FullRoll = parts.fullRoll;
  roll.woolBall = parts.woolBall;
  for (int slot = 0; slot < game::kSlotsPerSpool; ++slot) {
    roll.threads[slot] = parts.windings[slot]->Owner().Add<game::Purlmoor_Thread>();
    roll.threads[slot]->targetedMesh = parts.windings[slot];
    roll.CagesToHide[slot] = parts.cages[slot];
  }
  for (const SpoolSkin& skin : TheCollection().skins) {
    roll.standData.push_back({AddStandSkin(*parts.reelObjects, skin.name), skin.standColor});
  }
  AddExtraSpoolFace(root, roll);
  AddWoolDisplay(root, roll);
}

void BuildLooseThread(GameObject& root) {
  const FlyingThreadParts parts = AddFlyingThreadParts(root);
  auto& thread = root.Add<game::ThreadLoose>();
  thread.startPos = parts.start;
  thread.endPos = parts.end;
  thread._mat = parts.strand;
}

}  // namespace

Template SpoolTemplate() { return {"Spool", BuildSpool}; }

Template LooseThreadTemplate() { return {"LooseThread", BuildLooseThread}; }

}  // namespace content
