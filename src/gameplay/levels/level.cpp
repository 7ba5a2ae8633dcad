#include "gameplay/levels/level.h"

#include "engine/render/view/camera.h"
#include "game_services/common/utility.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/data/progress.h"
#include "gameplay/stitching/mini_game_thread_data_holder.h"

namespace game {
namespace {

using namespace engine;

const Template& NextVariant(ReelPosType type) {
  LevelReelPos& family =
      *std::ranges::find(DataHolder::Instance()._reelPosData, type, &LevelReelPos::posType);
  const int variants = static_cast<int>(family.reelPosPrefab.size());
  family.lastLoadIndex = variants > 1 ? Generic::Utility::GetRandomNumberExcludingPerticualrIndex(
                                            0, variants, family.lastLoadIndex)
                                      : 0;
  return family.reelPosPrefab.at(family.lastLoadIndex);
}

void PointAt(GameObject& hand, const ThreadRoll& roll) {
  hand.SetPosition(roll.TapPoint());
  hand.SetActive(true);
}

}  // namespace

void Level::PlaceSpools(const Template& spool, const std::vector<ReelData>& contents,
                        const ColorData& palette) {
  palette_ = std::make_shared<const ColorData>(palette);
  reelData = Instantiate<ReelPosData>(NextVariant(reelPosType), &Owner());
  for (const auto& marker : reelData->extraReelPos) marker->SetActive(false);
  _currentThreadRolls.clear();
  for (size_t k = 0; k < contents.size(); ++k) {
    AddSpool(spool, *reelData->normalReelPos.at(k), SlotsOf(contents[k]));
  }
}

ThreadRoll& Level::AddExtraReel(const Template& spool) {
  ThreadRoll& roll = AddSpool(spool, *reelData->extraReelPos.at(0), {});
  roll.ActiveExtraSpoolUI();
  roll.AssignButtonFunctions();
  return roll;
}

ThreadRoll& Level::AddSpool(const Template& spool, GameObject& marker, const Slots& slots) {
  ThreadRoll& roll = Instantiate<ThreadRoll>(spool, reelData->reelParentTrans.Get());
  roll.Init_Start(palette_);
  roll.UpdateReelsByIndex(Progress::SpoolSkin());
  roll.Owner().SetLocalScale(marker.LocalScale());
  roll.Owner().SetPosition(marker.Position());
  roll.SetSlots(slots);
  marker.SetActive(false);
  _currentThreadRolls.push_back(roll);
  return roll;
}

void Level::ChangeReelType(int index) {
  for (const auto& roll : _currentThreadRolls) {
    if (roll) roll->UpdateReelsByIndex(index);
  }
}

void Level::DisableCamera() {
  if (Camera* camera = Owner().GetInChildren<Camera>()) camera->Owner().SetActive(false);
}

bool Level::NextTutorialStep() {
  const bool teaching = tutorialIndex < std::ssize(tutorialDatas);
  for (const auto& roll : _currentThreadRolls) roll->SetLock(ThreadRoll::Lock::Tutorial, teaching);
  HideHands();
  if (teaching) {
    const TutorialData& step = tutorialDatas[tutorialIndex++];
    ThreadRoll& roll = *_currentThreadRolls.at(step.reelIndex);
    roll.SetLock(ThreadRoll::Lock::Tutorial, false);
    PointAt(*step.reelHand, roll);
  }
  return teaching;
}

Handle<ThreadRoll> Level::FirstUnsewnRoll() const {
  const auto ball = std::ranges::find_if(
      _currentThreadRolls, [](const auto& roll) { return roll && !roll->fillComplete; });
  return ball == _currentThreadRolls.end() ? nullptr : *ball;
}

void Level::ShowSewingHand() {
  if (const auto ball = FirstUnsewnRoll()) PointAt(*hand3, *ball);
}

void Level::DismissSewingHand() {
  if (isTutorial && hand3->ActiveSelf()) HideHands();
}

void Level::HideHands() {
  for (const auto& hand : {hand1, hand2, hand3, hand4, hand5}) {
    if (hand) hand->SetActive(false);
  }
}

void Level::SetRellPositon() {
  std::vector<ThreadRoll*> full;
  for (const auto& roll : _currentThreadRolls) {
    if (IsEmpty(roll->GetSlots())) {
      roll->MoveToPositionAfterMiniGameStart(true);
    } else {
      full.push_back(roll.Get());
    }
  }
  type = GetIndexByNumber(static_cast<int>(full.size()));
  const auto layout = std::ranges::find(DataHolder::Instance()._miniGameThreadData, type,
                                        &MiniGameThreadPos::threadCountType);
  auto& holder = Instantiate<MiniGameThreadDataHolder>(layout->_MiniGameThreadDataHolder, &Owner());
  for (size_t k = 0; k < full.size(); ++k) {
    full[k]->MoveToPositionAfterMiniGameStart(false, holder.pos.at(k).Get());
  }
}

ThreadPosType Level::GetIndexByNumber(int number) {
  using enum ThreadPosType;
  constexpr ThreadPosType kByCount[] = {three, one,   two,   three, three, five,
                                        three, seven, three, nine,  three, eleven};
  return number >= 0 && number < std::ssize(kByCount) ? kByCount[number] : three;
}

void Level::EnableMiniGame() {
  _miniGame_Obj->SetActive(true);
  _miniGame->InitEnable(_currentThreadRolls);
}

}  // namespace game
