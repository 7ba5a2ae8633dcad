#pragma once

#include <string>

#include "game_services/common/generic_singleton_class.h"
#include "game_services/panels/load_panel.h"

namespace game {

/// Runs the main scene: picks the first state, swaps the template when the state changes, and
/// answers the screens' questions about progress.
class PurlmoorManager : public Generic::GenericSingletonClass<PurlmoorManager> {
 public:
  enum class SceneEnum {
    Home_scene,
    Classic_scene,
    /// The room, playing a finished stage's story.
    Classic_meta_scene,
    Challenge_scene,
    /// The room, revealing a prize.
    Challenge_meta_scene,
  };

  /// Analytics report the start and the leaving of this many stages and groups.
  static constexpr int kTrackedStages = 7;

  SceneEnum currentScene = SceneEnum::Home_scene;
  /// The instance of the current state's template.
  engine::Handle<engine::GameObject> currentLoadScene;
  engine::Handle<LoadPanel> loadPanel;
  /// The wallet and the settings, which stand over every state.
  engine::Handle<engine::GameObject> defaultPanel;

  static bool IsIn(SceneEnum state) { return Instance().currentScene == state; }
  void SwitchScene(SceneEnum state);
  /// Replaces the current template by the one of that name.
  void LoadPrfabFormResources(const std::string& name);
  void LoadHome();

  /// The classic level, counted from 1.
  static int GetClassicLevelProgress();
  /// The stage, counted from 1.
  static int GetStageNumber();
  /// The level within its stage, from 1 to 5.
  static int GetStageProgress();
  /// The challenge group, counted from 0.
  static int GetChallengeIndex();
  /// How many levels of the group are won.
  static int GetChallengeProgress();
  /// The challenge level, counted from 1 over all groups.
  static int GetChallengeLevelNumber();

  /// Shows the notice when offline. True when online.
  bool CheckForInternetCheck();
  /// Opens the rate prompt in the stages that ask for it, until the player has rated.
  void CheckForRatePopUP();

 private:
  void OnStart() override;
  void CallFirebaseAndGA_Events(SceneEnum state);
};

using SceneEnum = PurlmoorManager::SceneEnum;

}  // namespace game
