/*
 * Takes a snapshot of the running game as a player would see it. View::Take gathers the open
 * screens first, because each button is then labelled with the nearest one that holds it, and adds
 * spools only while there is a level. The managers may be absent, so each is tested before use,
 * and the fields it would fill keep their defaults. The result holds copies, so it doesn't change
 * as the game runs on.
 */
#include "driver/view.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/view/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout/canvas.h"
#include "game_services/common/constants.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/flow/purlmoor_manager.h"

namespace driver {
namespace {

using namespace engine;
using namespace game;

/// In the order of SceneEnum.
constexpr const char* kStates[] = {"Home_scene", "Classic_scene", "Classic_meta_scene",
                                   "Challenge_scene", "Challenge_meta_scene"};

// Screen points count y from the bottom, so it is flipped: at a height of 1920, 1900.4 becomes
// 19.6 and rounds to 20.
Point FromScreen(Vec2 point) { return glm::round(Point(point.x, Screen::Size().y - point.y)); }

std::vector<const GameObject*> OpenScreens() {
  std::vector<const GameObject*> screens;
  if (const LoadPanel* panels = LoadPanel::Existing()) {
    for (const auto& layer :
         {panels->underDefPanel, panels->popup_parent, panels->top_popupParent}) {
      for (const auto& screen : layer->Children()) {
        if (screen->ActiveInHierarchy()) screens.push_back(screen.get());
      }
    }
  } else if (const GameObject* notice = GameObject::Find(Generic::Constants::Panel_noInternet)) {
    screens.push_back(notice);
  }
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->ignoresEventSystem && canvas->sortOrder < canvas_order::kOverlay) {
      screens.push_back(&canvas->Owner());
    }
  }
  return screens;
}

std::string ScreenOf(const GameObject& element, const std::vector<const GameObject*>& screens) {
  const PurlmoorManager* flow = PurlmoorManager::Existing();
  // Starts at the element itself and stops at the nearest match, so a button in an open popup gets
  // the popup's name and not that of a canvas around it.
  for (const GameObject* object = &element; object; object = object->Parent()) {
    const bool isDefaultPanel = flow && object == flow->defaultPanel.Get();
    if (isDefaultPanel || std::ranges::count(screens, object) || object->Get<Canvas>()) {
      return object->Name();
    }
  }
  return "";
}

SpoolView ViewOf(const ThreadRoll& roll) {
  SpoolView view{.caged = static_cast<int>(std::ranges::count(roll.GetCages(), true)),
                 .tappable = roll.IsTappable(),
                 .selected = roll.outline_effect->Enabled(),
                 .locked = !roll.reel->ActiveSelf(),
                 .at = FromScreen(Camera::Main()->WorldToScreenPoint(roll.TapPoint()))};
  const Slots slots = roll.GetSlots();
  // An empty slot still gets its value in slots, but its colour stays an empty string. There must
  // be at most four slots, the size of both arrays.
  for (size_t i = 0; i < slots.size(); ++i) {
    view.slots[i] = static_cast<int>(slots[i]);
    if (slots[i] != ThreadType::none) view.colours[i] = roll.GetColor(slots[i]).ToHex();
  }
  return view;
}

}  // namespace

View View::Take() {
  View view{.scene = Scenes::ActiveName(), .texts = VisibleTexts()};
  if (const PurlmoorManager* flow = PurlmoorManager::Existing(); flow && flow->currentLoadScene) {
    view.state = kStates[static_cast<size_t>(flow->currentScene)];
  }
  const std::vector<const GameObject*> screens = OpenScreens();
  for (const GameObject* screen : screens) view.screens.push_back(screen->Name());
  for (const ReachableButton& button : ReachableButtons()) {
    view.buttons.push_back(
        {button.object->Name(), ScreenOf(*button.object, screens), FromScreen(button.point)});
  }
  if (const GameManager* manager = GameManager::Existing(); manager && manager->CurrentLevel()) {
    view.sewing = manager->isMiniGameEnable;
    // An undo under way counts as movement, so whoever waits for the spools to rest waits for it
    // too.
    view.moving = manager->CheckForThreadMovementActive() || manager->CheckForOnGoingUndo();
    for (const auto& roll : manager->CurrentLevel()->_currentThreadRolls) {
      // Skipping a roll moves up those behind it, so an index into spools isn't always one into
      // _currentThreadRolls.
      if (roll && !(view.sewing && GameManager::EmptyCheck(*roll)))
        view.spools.push_back(ViewOf(*roll));
    }
  }
  return view;
}

bool View::HasScreen(std::string_view name) const { return std::ranges::count(screens, name) > 0; }

bool View::HasText(std::string_view text) const { return std::ranges::count(texts, text) > 0; }

// Searches from the back, so the last of several buttons with one name wins. The pointer leads
// into this view's own list and is good only as long as the view lives.
const ButtonView* View::Button(std::string_view name) const {
  const auto found = std::ranges::find(buttons.rbegin(), buttons.rend(), name, &ButtonView::name);
  return found == buttons.rend() ? nullptr : &*found;
}

}  // namespace driver
