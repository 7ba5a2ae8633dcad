/*
 * Sews the level's colours by stepping their lines through the follow handlers and reporting
 * progress to the wool ball of the same colour. InitEnable finds the host, keeps the usable rolls
 * and starts the lines, so it has to run before any sewing. OnFillStart then picks the current
 * stitch data and roll, and OnFillUpdate or FillCloth works on that pair. The automatic routines
 * take the same path, but switch the current colour from roll to roll within each step. Finishing
 * the last colour sets isLevelComplete, which ends their loops.
 */
#include "gameplay/stitching/mini_game.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game_services/display/hud_fps.h"
#include "gameplay/stitching/sewing_pace.h"

using namespace engine;

namespace game {
namespace {

constexpr float kTutorialHandDelay = 1;
constexpr float kSoundTail = 0.2f;
// The first level with two colours: the hint must lead on to the second, lifted finger or not.
constexpr int kSecondLevel = 1;

void AddLinesOf(const std::vector<EnableStitchData>& stitches, std::set<const GameObject*>& lines) {
  for (const EnableStitchData& stitch : stitches) {
    for (const StitchFillData& share : stitch.stitchList) lines.insert(&share._targetObj->Owner());
  }
}

void StartLine(FollowHandler& line, const std::shared_ptr<Material>& material, Vec3 anchor) {
  line.InitEnable(anchor);
  line.lr->SetMaterial(material);
}

}  // namespace

void MiniGame::ChangeMatOfStitchPlane(std::shared_ptr<Texture> texture) {
  planeMat->OwnMaterial()->SetTexture(std::move(texture));
}

void MiniGame::InitEnable(const ThreadRolls& currentThreadRolls) {
  host_ = dynamic_cast<Component*>(GameObject::FindComponent<ISewingHost>());
  rolls_ = currentThreadRolls;
  // With null and colourless rolls gone, AnchorOf can use each entry without a check, and the
  // automatic sewing doesn't ask StitchOf for a colour of none, which could throw.
  std::erase_if(rolls_, [](const Handle<ThreadRoll>& roll) {
    return !roll || roll->RetunThreadType() == ThreadType::none;
  });

  Host().ShowMiniGamePanel();
  if (Host().IsTutorialLevel()) {
    Tween::DelayedCall(*this, kTutorialHandDelay, [this] { Host().ShowSewingTutorialHand(); });
  }
  ShowLinesInUse();
  StartLines();
  threadCount = static_cast<int>(_lvlDetails.CurrentLevelStitch.size());
  Host().SetClickDisable(false);
}

// Lines are drawn in the order in which they are shown. That has to be the cloth's order, not the
// colours', or a face would cover its eyes.
void MiniGame::ShowLinesInUse() {
  std::set<const GameObject*> inUse;
  AddLinesOf(_lvlDetails._previousPreFillStitchesData, inUse);
  AddLinesOf(_lvlDetails.CurrentLevelStitch, inUse);
  for (const Handle<GameObject>& line : _lvlDetails._totalStitches) {
    // Switching a line off first makes one that was already active come on afresh, in its turn.
    line->SetActive(false);
    line->SetActive(inUse.contains(line.Get()));
  }
}

void MiniGame::StartLines() {
  for (const EnableStitchData& stitch : _lvlDetails._previousPreFillStitchesData) {
    const auto material = Host().Create_lr_Mat(stitch.type);
    for (const StitchFillData& share : stitch.stitchList) {
      StartLine(*share._targetObj, material, AnchorOf(stitch.type));
      // Has to follow StartLine, because InitEnable clears the flag. The pre-fill reads both
      // fields a frame later.
      share._targetObj->preFillEnable = true;
      share._targetObj->percentToPreFill = share.percentToFill.y;
    }
  }
  for (const EnableStitchData& stitch : _lvlDetails.CurrentLevelStitch) {
    const auto material = Host().Create_lr_Mat(stitch.type);
    for (const StitchFillData& share : stitch.stitchList) {
      // A line that an earlier level began carries on from its pre-fill.
      if (share._targetObj->preFillEnable) continue;
      StartLine(*share._targetObj, material, AnchorOf(stitch.type));
    }
  }
}

void MiniGame::OnFillStart(ThreadRoll& roll) {
  _currentStitch = &StitchOf(roll);
  _currentRoll = roll;
  roll.OnFillStart(_currentStitch->Progress());
  // Index 0 means a first start or a return before the first line is done. Arming that line again
  // keeps what is sewn. Later lines are armed by FillCloth as it reaches them.
  if (_currentStitch->StitchIndex <= 0) {
    _currentStitch->StitchIndex = 0;
    SetupByIndex();
  }
  // Worked out at each start, so SewSideBySide, which starts every unfinished colour again each
  // frame, follows the current frame rate.
  _stitchPerFrame = StitchesPerFrame(_currentStitch->GetTotalStitchs(),
                                     Host().ThreadStichSpeedValue(), HUDFPS::Instance().fps);
}

void MiniGame::OnFillUpdate() {
  // Rounding up turns a pace of 1.2 into 2 stitches, which shortens the sewing rather than
  // stretching it.
  const int stitches = static_cast<int>(std::ceil(_stitchPerFrame));
  for (int stitch = 0; stitch < stitches; ++stitch) FillCloth();
}

void MiniGame::FillCloth() {
  Host().PlayHaptic();
  _tempfillSpeed = fillSpeed;
  if (!_currentStitch) return;

  EnableStitchData& stitch = *_currentStitch;
  const int lineCount = static_cast<int>(stitch.stitchList.size());
  // Stays 0 when no line is left, so stitches remaining in the frame after the last line can't
  // finish the colour a second time.
  float filled = 0;
  if (stitch.StitchIndex < lineCount) {
    StitchFillData& share = stitch.stitchList[stitch.StitchIndex];
    filled = share.currentFillPercent = share._targetObj->FillCloth();
  }
  _currentRoll->OnFillUpdate(stitch.Progress());

  if (filled >= 1) {
    if (++stitch.StitchIndex < lineCount) {
      SetupByIndex();
    } else {
      FinishColour();
    }
  }
}

void MiniGame::SetupByIndex() {
  const StitchFillData& share = _currentStitch->stitchList.at(_currentStitch->StitchIndex);
  share._targetObj->totalPercentFill = share.percentToFill.y;
  share._targetObj->UpdateLastIndex();
}

void MiniGame::FinishColour() {
  Host().EndFillUpdate();
  _currentRoll->SetLock(ThreadRoll::Lock::Sewn, true);
  _currentRoll->MoveDown();
  // From here on SewEachUnfinished passes over this roll.
  _currentRoll->isFillComplete = true;
  CheckForLevelComplete();
  Host().StopSewingSound();
  if (Host().CurrentLevelIndex() == kSecondLevel) Host().ResumeIdleCountdown();
}

void MiniGame::CheckForLevelComplete() {
  // With a threadCount of 3, the first two calls return here and the third completes the level.
  if (++_tempCount < threadCount) return;
  Host().LevelCompleteCalled();
  isLevelComplete = true;
}

void MiniGame::OnFillEnd() {
  if (_currentRoll) _currentRoll->OnFillEnd(1);
  // FillCloth sews nothing after this until OnFillStart picks a colour again.
  _currentStitch = nullptr;
  _currentRoll = nullptr;
}

void MiniGame::AutoFill() {
  if (!IsSewable()) return;
  Host().SetClickDisable(true);
  StartRoutine(SewSideBySide());
}

Routine MiniGame::SewSideBySide() {
  Host().PlaySewingSound();
  while (!isLevelComplete) {
    SewEachUnfinished(&MiniGame::OnFillUpdate);
    co_await NextFrame();
  }
  Host().StopSewingSound();
}

Routine MiniGame::AutoFillWithDelay_1() {
  // Starting at 1 keeps the division below from meeting zero. For 3 seconds and a longest colour
  // of 150 points, the wait is 0.02 seconds.
  float longest = 1;
  for (const EnableStitchData& stitch : _lvlDetails.CurrentLevelStitch) {
    longest = std::max(longest, stitch.GetTotalStitchs());
  }
  return SewStepByStep(SewingSeconds(Host().ThreadStichSpeedValue()) / longest);
}

Routine MiniGame::AutoFillWithDelay_Backup() { return SewStepByStep(fillSpeed); }

Routine MiniGame::SewStepByStep(float wait) {
  Host().PlaySewingSound();
  while (!isLevelComplete) {
    SewEachUnfinished(&MiniGame::FillCloth);
    co_await Seconds(wait);
  }
  co_await Seconds(kSoundTail);
  Host().StopSewingSound();
}

void MiniGame::SewEachUnfinished(void (MiniGame::*sew)()) {
  for (const Handle<ThreadRoll>& roll : rolls_) {
    // The level is checked again for each roll, because sewing the one before may have completed
    // it in mid-loop.
    if (isLevelComplete || !roll || roll->isFillComplete) continue;
    OnFillStart(*roll);
    (this->*sew)();
  }
}

float MiniGame::FillClothByColor(const ThreadRoll& roll) {
  // The result is dropped: the call is there to throw when the level doesn't sew this colour.
  StitchOf(roll);
  return 0;
}

void MiniGame::CopyListElement() {
  _lvlDetails._previousPreFillStitchesData = _lvlDetails.CurrentLevelStitch;
}

// Needs the host that InitEnable found. The handle holds it as a Component, so each call casts
// across to the interface.
ISewingHost& MiniGame::Host() const { return dynamic_cast<ISewingHost&>(*host_); }

EnableStitchData& MiniGame::StitchOf(const ThreadRoll& roll) {
  auto& stitches = _lvlDetails.CurrentLevelStitch;
  const auto found = std::ranges::find(stitches, roll.RetunThreadType(), &EnableStitchData::type);
  if (found == stitches.end()) throw std::logic_error("The level sews nothing in this colour");
  return *found;
}

Vec3 MiniGame::AnchorOf(ThreadType type) const {
  for (const Handle<ThreadRoll>& roll : rolls_) {
    if (roll->RetunThreadType() == type) return roll->Owner().Position();
  }
  // A colour from an earlier level may have no ball in this one. Its line then waits at the origin
  // until the pre-fill puts its points in place.
  return Vec3(0);
}

}  // namespace game
