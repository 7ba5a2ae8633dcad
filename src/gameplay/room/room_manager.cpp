/*
 * Works out on start which stage and prizes the room shows, and has Open begin a story, the idle
 * backdrop or the reveal of a newly won prize. A story moves along through LoadNext, which plays
 * the next timeline, and CheckForText, which brings up the spoken lines; past the last step
 * LoadNextLevel opens a screen. _rotate decides whether swipes turn the room, and _showPlayButton
 * changes how lines, jump signals and the closing screen behave.
 */
#include "gameplay/room/room_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "game_services/common/constants.h"
#include "game_services/localisation/localization_manager.h"
#include "gameplay/data/progress.h"

namespace game {

using namespace engine;
namespace Constants = Generic::Constants;

namespace {

constexpr float kInstant = 0.01f;
constexpr float kPopSeconds = 0.2f;

constexpr float kPrizeTurnDelay = 0.5f;
constexpr float kPrizeTurnSeconds = 1;
constexpr float kPrizeRevealDelay = 0.2f;
constexpr float kPrizeHomeDelay = 1.3f;
// With this fallback, prizes 0 to 8 are simply shown and prize 9 is revealed.
constexpr int kRestartFallbackPrize = 9;
constexpr int kNoPrize = -1;
constexpr float kNearClipPlane = 3.5f;

constexpr float kTurnBackDelay = 0.2f;
constexpr float kTurnBackSeconds = 0.5f;
constexpr float kFullBlur = 7;
constexpr float kBlurSeconds = 0.5f;

struct BubblePreset {
  SpeachData::SpeechPositon speaker;
  Handle<GameObject> RoomManager::* anchor;
  float scale;
};

using enum SpeachData::SpeechPositon;
// The kid has no row because PlaceBubble handles it before searching. Any other speaker needs one,
// as the search result is used without a check.
constexpr BubblePreset kBubblePresets[] = {
    {Default, &RoomManager::Default_SpeechBubblePosAndScale, 0.9f},
    {female_new, &RoomManager::FemaleNewSpeechBubblePosAndScale, 0.85f},
    {male_new, &RoomManager::maleNewSpeechBubblePosAndScale, 0.6f},
    {Dog, &RoomManager::DogSpeechBubblePosAndScale, 0.75f},
    {Cat, &RoomManager::cat_SpeechBubblePosAndScale, 0.4f},
    {femaleBack, &RoomManager::femaleBack_SpeechBubblePosAndScale, 0.8f}};

void OpenScreen(const char* name) {
  LoadPanel::Instance().LoadPanelByName(name, LoadPanel::panelParentType::normal);
}

void CloseTapToContinue() {
  LoadPanel::Instance().ClosePrefab(Constants::Panel_taptoContinuePanel);
}

}  // namespace

void RoomManager::OnStart() {
  _touchPanel = GameObject::FindComponent<TouchScript>();
  _touchPanel->OnLeftSwipe.Add(*this, &RoomManager::LeftSwipe);
  _touchPanel->OnRightSwipe.Add(*this, &RoomManager::RightSwipe);
  _touchPanel->OnMouseDown.Add(*this, &RoomManager::MouseDown);

  const SceneEnum state = PurlmoorManager::Instance().currentScene;
  // A prize once won stays, also when the groups have started again from the first.
  int prizeCount = Progress::ChallengeGroupsWon();
  int revealed = kNoPrize;
  if (state == SceneEnum::Challenge_meta_scene) {
    // The stored group is already the next one, which after the last is the first.
    const int next = PurlmoorManager::GetChallengeIndex();
    // With 10 prizes, a next group of 3 reveals prize 2, and a next group of 0 reveals prize 9.
    revealed = (next > 0 ? next : std::ssize(challengeRoomDatas)) - 1;
    prizeCount = std::max(prizeCount, revealed);
    ResetCameraPos();
  }
  Open(state, PurlmoorManager::GetStageNumber() - 1, prizeCount, revealed);
  LocalizationManager::Instance().onLanguageChange.Add(*this, &RoomManager::UpdatePanelText);
}

void RoomManager::OnDisable() {
  if (auto* texts = LocalizationManager::Existing()) texts->onLanguageChange.Remove(*this);
}

// Takes the scene, stage and prize from the fields, not from stored progress. In a reveal,
// challenge_index is both the prize to reveal and the number shown before it: 4 shows prizes 0 to
// 3 and reveals 4.
void RoomManager::ReStart() {
  const bool revealing = scene == SceneEnum::Challenge_meta_scene;
  const int prizeCount = revealing && challenge_index < 0 ? kRestartFallbackPrize : challenge_index;
  Open(scene, stage_index, prizeCount, revealing ? prizeCount : kNoPrize);
}

// Resets swiping, the spoken lines and the visible objects before it starts the new state. A stage
// outside roomDetails falls back to 0, while revealed must be a valid prize index when the state
// is a reveal.
void RoomManager::Open(SceneEnum state, int stage, int prizeCount, int revealed) {
  stageIndex = stage >= 0 && stage < std::ssize(roomData.roomDetails) ? stage : 0;
  _rotate = false;
  _showPlayButton = false;
  textIndex = 0;
  speechBubble->SetActive(false);
  objectManger->DisableAllObjects();
  objectManger->EnableObject(stageIndex);

  switch (state) {
    case SceneEnum::Classic_meta_scene:
      StartDirector();
      break;
    case SceneEnum::Home_scene:
      PlayBackdrop();
      _rotate = true;
      break;
    case SceneEnum::Challenge_meta_scene:
      PlayBackdrop();
      RevealPrize(challengeRoomDatas.at(revealed));
      break;
    default:
      return;
  }
  for (int prize = 0; prize < prizeCount; ++prize) {
    // The revealed prize stays hidden for its animation. kNoPrize is -1 and so matches no index.
    if (prize != revealed) challengeRoomDatas.at(prize).revealObject->OnEnableObject_withoutAnim();
  }
}

void RoomManager::StartDirector() {
  _currentroomDetails = roomData.roomDetails[stageIndex];
  index = 0;
  roomData.SetCurrentRoomIndex(roomData.CurrentRoomIndex() + 1);
  roomData._director->wrapMode = WrapMode::Hold;
  roomData._director->Play(_currentroomDetails.details.at(index)._timeline);
}

void RoomManager::PlayBackdrop() {
  roomData._director->Play(roomData.roomDetails[stageIndex].challenge_timeline);
}

// Both timers start together: the turn runs from 0.5 s to 1.5 s, the home screen opens at 1.3 s,
// and the prize starts to grow at 1.7 s, 0.2 s after the turn ends.
void RoomManager::RevealPrize(const ChallenegeRoomData& prize) {
  Tween::Rotate(*_rotateObject, prize.cameraRotation, kPrizeTurnSeconds)
      .SetDelay(kPrizeTurnDelay)
      .SetEase(Ease::InOutSine)
      .OnComplete([object = prize.revealObject] {
        Tween::DelayedCall(*object, kPrizeRevealDelay,
                           [object] { object->OnEnableObject_withAnim(); });
      });
  Tween::DelayedCall(*this, kPrizeHomeDelay, [this] {
    OpenScreen(Constants::Panel_Home);
    _rotate = true;
  });
}

// The tweens last 0.01 s, so they are over before the turn in RevealPrize begins at 0.5 s.
void RoomManager::ResetCameraPos() {
  Tween::Rotate(*_rotateObject, Vec3(0), kInstant);
  Tween::Move(*_rotateObject, Vec3(0), kInstant);
  _cam_anim->SetRotation(_cam_anim_default->Rotation());
  _cam_anim->SetPosition(_cam_anim_default->Position());
  _cam->nearClipPlane = kNearClipPlane;
}

void RoomManager::SkipTime() { TimeToJump(time_value.at(stageIndex)); }

void RoomManager::LoadNext() {
  const std::vector<Details>& steps = _currentroomDetails.details;
  if (++index < std::ssize(steps)) {
    roomData._director->Play(steps[index]._timeline);
  } else {
    LoadNextLevel();
  }
}

void RoomManager::LoadNextLevel() {
  blur->SetFloat(kBlurSize, 0);
  _rotate = true;
  if (_showPlayButton) return OpenScreen(Constants::Panel_MetaRoom);
  CloseTapToContinue();
  OpenScreen(Constants::Panel_Home);
}

void RoomManager::CheckForText() {
  const Details& speech = _currentroomDetails.details.at(0);
  if (_showPlayButton && textIndex + 1 != std::ssize(speech.speechData)) {
    ++textIndex;
    return;
  }
  if (textIndex != 0) CloseTapToContinue();
  if (!speech.isSpeach) return;

  // Calls beyond the last line repeat it instead of running off the list.
  shownLine_ = std::min<int>(textIndex, std::ssize(speech.speechData) - 1);
  // A bubble that is still on its way out would take the new line with it.
  Tween::Cancel(*speechBubble);
  speechBubble->SetActive(true);
  Tween::Scale(*speechBubble, Vec3(1), kPopSeconds).SetEase(Ease::OutBack);
  PlaceBubble(speech.speechData.at(shownLine_).speechPosEnum);
  // Comes after the activation and the choice of line, because it returns early while the text is
  // inactive and reads shownLine_.
  UpdatePanelText();
  ++textIndex;
}

// speechBubble and speachBubble are two fields. The kid's line moves the first and leaves its
// scale alone; the others move and scale the second.
void RoomManager::PlaceBubble(SpeachData::SpeechPositon speaker) {
  if (speaker == kid) return speechBubble->SetPosition(KidSpeachBubblePosition->Position());
  const BubblePreset& preset = *std::ranges::find(kBubblePresets, speaker, &BubblePreset::speaker);
  speachBubble->SetPosition((this->*preset.anchor)->Position());
  speachBubble->SetLocalScale(preset.scale);
}

// Also runs when the language changes. A failed lookup is logged and the old text stays.
void RoomManager::UpdatePanelText() {
  if (!speechBubbleText->IsActiveAndEnabled()) return;
  try {
    const SpeachData& line = _currentroomDetails.details.at(0).speechData.at(shownLine_);
    speechBubbleText->text = LocalizationManager::Instance().GetText(line.speechCode);
  } catch (const std::exception& failure) {
    Debug::Log(failure.what());
  }
}

void RoomManager::DisableSpeachBubble() { ShrinkBubble(kInstant); }

void RoomManager::ShrinkBubble(float seconds) {
  Tween::Scale(*speechBubble, Vec3(0), seconds).OnComplete([bubble = speechBubble] {
    bubble->SetActive(false);
  });
}

void RoomManager::EnableTapToContinuePanel() {
  LoadPanel::Instance().LoadPanelByName(Constants::Panel_taptoContinuePanel,
                                        LoadPanel::panelParentType::top);
}

void RoomManager::StopTimeLine() { roomData._director->Pause(); }

// A signal takes effect only while _showPlayButton is set; the overload for a plain number jumps
// regardless.
void RoomManager::TimeToJump(const TimeToJumpSignal& value) {
  if (_showPlayButton) TimeToJump(value.timeValue);
}

void RoomManager::TimeToJump(float value) { roomData._director->SetTime(value); }

void RoomManager::ShowSpeachAgain() {
  _rotate = false;
  Tween::Rotate(*_rotateObject, Vec3(0), kTurnBackSeconds).SetDelay(kTurnBackDelay).OnComplete([] {
    OpenScreen(Constants::Panel_MetaRoom);
  });
}

void RoomManager::NextButtonClicked(Button& btn) {
  GameObject& button = btn.Owner();
  Tween::PunchScale(button, Vec3(1), kPopSeconds).OnComplete(*this, [this, &button] {
    button.SetActive(false);
    ContinueClicked();
  });
}

// The scene loads once the blur has reached 7 after 0.5 s; the bubble needs only 0.2 s to shrink
// away.
void RoomManager::ContinueClicked() {
  ShrinkBubble(kPopSeconds);
  Tween::Value(*this, 0, kFullBlur, kBlurSeconds, [this](float size) {
    blur->SetFloat(kBlurSize, size);
  }).OnComplete([] { Scenes::Load(Constants::SceneName_gamePlay); });
}

void RoomManager::ChangePillowMat() {
  for (const auto& pillow : pillowMesh) pillow->SetMaterial(femaleMesh);
}

void RoomManager::SetBuyInData(int typeIndex, int listIndex) {
  const auto& items = typeIndex != 0 ? collectionData.themeData : collectionData.spoolData;
  items.at(listIndex).SetAlreadyBuy(true);
}

void RoomManager::Turn(float direction) {
  // The fingers of a pinch swipe too.
  if (!_rotate || Input::TouchCount() > 1) return;
  // The direction scales the turn and its sign picks the side, and the frame time keeps the speed
  // the same at any frame rate.
  _rotateObject->Rotate(kUp, direction * degreesPerSecond * Time::Delta());
}

void RoomManager::MouseDown() {
  if (_rotate) speechBubble->SetActive(false);
}

}  // namespace game
