#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/controls/button.h"
#include "screens/common/screen_panel.h"

namespace game {

struct StarButton {
  engine::Handle<engine::Button> btn;
  engine::Handle<engine::GameObject> on;
  engine::Handle<engine::GameObject> off;
  int indexToPass = 0;
};

/// The rate prompt. Its stars are only for show: the rating is given in the store.
class RateUsScript : public ScreenPanel {
 public:
  std::vector<StarButton> stars;
  engine::Handle<engine::Button> later;
  engine::Handle<engine::Button> rate;
  /// How many stars are lit at first.
  int initRating = 0;
  /// The store's web address, without a path.
  std::string storeAddress;

  void Init() override;
  /// Lights the stars from the first through `index`; -1 lights none.
  void EnableAndDisableStar(int index);
  /// Opens the game's store page, and ends the prompts for good.
  void ReviewGame();
  void LaterClicked();

 private:
  void Dismiss();
};

}  // namespace game
