/*
 * Creates screens from registered templates under one of the scene's layers. An open screen is
 * tracked by its object's name alone, which is how a later open or close finds it.
 */
#include "game_services/panels/load_panel.h"

#include "engine/scene/templates.h"
#include "game_services/common/constants.h"
#include "game_services/panels/notify.h"
#include "game_services/panels/user_interface.h"

namespace game {

using namespace engine;
using namespace Generic;

GameObject& LoadPanel::LoadPrfabFormResources(const std::string& name, panelParentType parent) {
  ClosePrefab(name);
  GameObject& screen = Instantiate(Templates::Load(ResourceName(name)), &Layer(parent));
  // ClosePrefab searches for this bare name, so the object must carry it to be found again.
  screen.SetName(name);
  if (auto* userInterface = screen.Get<IUserInterface>()) userInterface->Init();
  return screen;
}

void LoadPanel::ClosePrefab(const std::string& name) {
  if (GameObject* screen = GameObject::Find(name)) ClosePrefab(*screen);
}

void LoadPanel::NotifyMsg(const std::string& text) {
  const Template& toast = Templates::Load(ResourceName(Constants::Panel_notifyPanel));
  // The toast is not renamed and nothing is closed first, so several can show together.
  Instantiate<Notify>(toast, &*top_popupParent).EnableText(text);
}

void LoadPanel::NotifyPanelCalled() {
  LoadPrfabFormResources(Constants::Panel_RateUs, panelParentType::top);
}

GameObject& LoadPanel::Layer(panelParentType parent) const {
  switch (parent) {
    case panelParentType::normal:
      return *popup_parent;
    case panelParentType::underDef:
      return *underDefPanel;
    case panelParentType::top:
      return *top_popupParent;
  }
  // Reached only by a value outside the three named ones.
  return *Handle(GameObject::Find("Panel_holder"));
}

}  // namespace game
