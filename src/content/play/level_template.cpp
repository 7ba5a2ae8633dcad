/*
 * Makes the templates for levels and for the layouts their spools stand in. Each function returns
 * a name with a callback that furnishes a root object, so nothing is built until the callback
 * runs. By then the arguments are gone, which is why the callbacks hold the design, the picture
 * and the places themselves.
 */
#include "content/play/level_template.h"

#include "content/embroidery/mini_game_template.h"
#include "content/widgets/hand.h"
#include "gameplay/levels/level.h"

namespace content {
namespace {

using namespace engine;

constexpr float kHandHeight = 1.4f;

void AddTutorial(game::Level& level, const std::vector<int>& steps) {
  const auto addHand = [&](const char* name, Gesture gesture) -> GameObject& {
    return AddWorldHand(level.Owner(), name, Vec3(0), kHandHeight, gesture);
  };
  level.isTutorial = true;
  level.hand1 = addHand("hand1", Gesture::Tap);
  level.hand2 = addHand("hand2", Gesture::Tap);
  level.hand3 = addHand("hand3", Gesture::Hold);
  // One hand picks spools up and the other puts them down, so each tap starts a fresh gesture.
  for (size_t step = 0; step < steps.size(); ++step) {
    // Steps {4, 1, 4} become 4 with hand1, 1 with hand2, and 4 with hand1 again.
    level.tutorialDatas.push_back({steps[step], step % 2 == 0 ? level.hand1 : level.hand2});
  }
}

GameObject& AddMarker(GameObject& layout, const SpoolPlace& place) {
  GameObject& marker = layout.AddChild("Place", {place.position, 0});
  marker.SetLocalScale(place.scale);
  return marker;
}

}  // namespace

Template ClassicLevelTemplate(LevelDesign design, std::shared_ptr<const Embroidery> embroidery,
                              int level) {
  // Copies of this callback share one embroidery through the pointer, while each has its own
  // design.
  return {"Level", [design = std::move(design), embroidery = std::move(embroidery),
                    level](GameObject& root) {
            auto& component = root.Add<game::Level>();
            component.reelPosType = design.layout;
            component._miniGame_Obj = root.AddChild("MiniGame");
            // Switched off before it is filled, so the mini game is built under an inactive
            // object.
            component._miniGame_Obj->SetActive(false);
            component._miniGame = BuildMiniGame(*component._miniGame_Obj, *embroidery, level);
            // Without steps, isTutorial keeps its default and no hands are made.
            if (!design.tutorial.empty()) AddTutorial(component, design.tutorial);
          }};
}

Template ChallengeLevelTemplate() {
  return {"Level", [](GameObject& root) { root.Add<game::Level>(); }};
}

Template LayoutTemplate(std::vector<SpoolPlace> places, SpoolPlace extra) {
  return {"Layout", [places = std::move(places), extra](GameObject& root) {
            auto& layout = root.Add<game::ReelPosData>();
            layout.reelParentTrans = root.AddChild("Spools");
            for (const SpoolPlace& place : places)
              layout.normalReelPos.push_back(AddMarker(root, place));
            // Kept out of normalReelPos, which so matches `places` entry for entry.
            layout.extraReelPos.push_back(AddMarker(root, extra));
          }};
}

}  // namespace content
