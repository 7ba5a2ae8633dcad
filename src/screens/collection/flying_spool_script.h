#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "gameplay/data/collection_data.h"
#include "screens/common/screen_panel.h"

namespace game {

/// Floats a spool that the player doesn't own across the level, and offers it when it is caught.
class FlyingSpoolScript : public ScreenPanel {
 public:
  engine::Handle<engine::Button> Flying_btn;
  engine::Handle<engine::Image> spoolImage;
  /// The offer itself.
  engine::Handle<engine::GameObject> selection_panel;
  engine::Handle<engine::Image> SpoolImage_inPanel;
  engine::Handle<engine::Button> unlock_button;
  engine::Handle<engine::Button> nnoThanks_button;
  /// Bezier paths, four points to a segment. The flight takes one of the two.
  std::vector<engine::Handle<engine::GameObject>> path1;
  std::vector<engine::Handle<engine::GameObject>> path2;
  float moveTime = 20;

  /// The spool on offer, and its place in the list.
  ItemDefaultData item;
  int index_ = 0;

  /// With no spool left to offer, nothing ever shows.
  void Init() override;

 private:
  engine::Routine Fly();
  void Catch();
  void Unlock();
};

}  // namespace game
