#pragma once

#include <string>

#include "game_services/common/generic_singleton_class.h"

namespace game {

/// Opens and closes screens: the templates that are registered as "Panel/<name>".
class LoadPanel : public Generic::GenericSingletonClass<LoadPanel> {
 public:
  enum class panelParentType { normal, underDef, top };

  /// The layers: for normal screens, for those beneath them, and for popups above everything.
  engine::Handle<engine::GameObject> popup_parent;
  engine::Handle<engine::GameObject> underDefPanel;
  engine::Handle<engine::GameObject> top_popupParent;

  /// What the screen's template is registered as.
  static std::string ResourceName(const std::string& name) { return "Panel/" + name; }

  /// Opens the screen in place of an active one of that name, and calls its Init.
  engine::GameObject& LoadPrfabFormResources(const std::string& name, panelParentType parent);
  engine::GameObject& LoadPanelByName(const std::string& name, panelParentType parent) {
    return LoadPrfabFormResources(name, parent);
  }

  void ClosePrefab(engine::GameObject& screen) { screen.Destroy(); }
  /// Does nothing when no active object has that name.
  void ClosePrefab(const std::string& name);

  /// Shows a short toast, beside any that are still showing.
  void NotifyMsg(const std::string& text);
  /// Opens the rate prompt.
  void NotifyPanelCalled();

 private:
  engine::GameObject& Layer(panelParentType parent) const;
};

}  // namespace game
