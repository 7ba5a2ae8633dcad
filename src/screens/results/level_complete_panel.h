#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/image.h"
#include "screens/common/screen_panel.h"
#include "screens/results/metter_reward.h"

namespace game {

/// A word of praise.
struct AwesomeClass {
  std::string text_key;
  engine::Color color;
};

/// Follows a classic level: praises the player, pays once, and leads to the next level or, after a
/// stage's last, to the room.
class LevelCompletePanel : public ScreenPanel {
 public:
  static constexpr int kCoins = 50;
  static constexpr int kOfferCoins = 250;

  engine::Handle<engine::GameObject> levelCompletePanel;
  engine::Handle<engine::Button> Next, RvEarningButton;
  engine::Handle<engine::Image> StitchImage;
  engine::Handle<engine::GameObject> MoneyParticle;
  /// One of each for every word of praise.
  std::vector<engine::Sprite> sprites;
  std::vector<AwesomeClass> sprite_text;
  engine::Handle<engine::PlainText> awsome_text;
  /// How much of the stage is done. A finished stage shows the other two in its place.
  engine::Handle<engine::PlainText> percent_text;
  engine::Handle<engine::GameObject> awsome_image, rays;
  /// Optional, and only for show: the offer pays the same wherever its needle stands.
  engine::Handle<MetterReward> metterReward;

  /// The word of praise that was drawn.
  int randomIndex = 0;

  void Init() override;
  void UpdatePanelText() override;
  void LoadNewStage();

 private:
  void ShowStageProgress();
  void Pay(int coins);
};

}  // namespace game
