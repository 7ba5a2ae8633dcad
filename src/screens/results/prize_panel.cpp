#include "screens/results/prize_panel.h"

#include "game_services/audio/audio_manager.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/flow/purlmoor_manager.h"

namespace game {

void PrizePanel::InitPrize() {
  groupIndex_ = PurlmoorManager::GetChallengeIndex();
  FollowLanguage();
  UpdatePanelText();

  // After a win there is nothing beneath the screen to go back to.
  Bind(*close_btn, [this] { Close(); });
  close_btn->Owner().SetActive(!FollowsWin());
  particle->SetActive(FollowsWin());
  if (FollowsWin()) AudioManager::Instance().PlaySFX(EAudio::SFX_LevelComplete);
}

const ChallengeGroup& PrizePanel::Group() const {
  return DataHolder::Instance().challengeLevelData.challengeLevelGroups.at(groupIndex_);
}

bool PrizePanel::FollowsWin() { return PurlmoorManager::IsIn(SceneEnum::Challenge_scene); }

}  // namespace game
