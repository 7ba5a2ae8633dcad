#pragma once

#include <string>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace game {

/// The boot scene's screen: loads the main scene, or shows the notice when there is no network.
class LoadScene : public engine::Component {
 public:
  engine::Handle<engine::Image> fillImage;
  engine::Handle<engine::Text> loding;
  engine::Handle<engine::GameObject> noInternetCheckPanel;

  void LoadSceneByName(const std::string& name);

 private:
  void OnStart() override;
  engine::Routine LoadMainScene();
};

}  // namespace game
