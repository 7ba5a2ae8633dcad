// GameManager while the player sorts: selection, moves, undo and auto-solve.

#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "gameplay/control/game_manager.h"

namespace game {

using namespace engine;

// The first tap selects a spool that has thread, and the second names the target of the move. A
// tap on anything that is not a spool clears the selection, while one that hits nothing leaves it
// alone.
void GameManager::OnMouseClickDetect() {
  if (solved_) return;
  const auto hit = Physics::Pick(Input::PointerPosition());
  if (!hit) return;
  if (hit->object->Tag() != kRollTag) return ResetReelsData();

  ThreadRoll& tapped = *hit->object->Get<ThreadRoll>();
  TutorialCheckMethod();
  PlayHaptic();
  if (isThreadEnable()) {
    InitGameLogic(*roll_one, tapped);
  } else if (!EmptyCheck(tapped)) {
    roll_one = tapped;
    tapped.outline_effect->SetEnabled(true);
  }
}

void GameManager::TutorialCheckMethod() {
  if (!IsTutorialLevel()) return;
  // While a step waits, a tap beside its spool must not undo the selection.
  BG_meshCollider->SetEnabled(!CurrentLevel()->NextTutorialStep());
}

void GameManager::ResetReelsData() {
  if (roll_one) roll_one->outline_effect->SetEnabled(false);
  roll_one = nullptr;
}

void GameManager::InitGameLogic(ThreadRoll& one, ThreadRoll& two) {
  // Clears roll_one but not the spool it pointed to, so `one` stays valid.
  ResetReelsData();
  // Tapping the selected spool again therefore just deselects it.
  if (&one == &two) return;

  auto& move = CurrentLevel()->Owner().AddChild("Move").Add<ReelAnimationScript>();
  move.looseThread = _looseThread;
  move.onFinished.Add(*this, &GameManager::LevelCompleteCheck);
  // A refused move leaves the list and undoCount untouched, so the move before it can still be
  // undone.
  if (!move.InitReelAnimation(one, two)) return move.Owner().Destroy();

  // Only the last move can be undone, so the earlier ones go once they have ended.
  std::erase_if(reelScriptList, [](const auto& record) {
    // A record that is still moving or undoing is kept, since IsAtRest has to see it.
    if (record && !record->isMoveActive && !record->undoEnable) record->Owner().Destroy();
    return !record || !record->IsAlive();
  });
  reelScriptList.push_back(move);
  undoCount = 1;
}

// Zeroing undoCount blocks a second undo until another move sets it to 1. The record stays in the
// list so that CheckForOnGoingUndo can follow it.
void GameManager::Undo() {
  if (solved_ || undoCount <= 0 || reelScriptList.empty() || !IsAtRest()) return;
  undoCount = 0;
  ResetReelsData();
  reelScriptList.back()->UndoCalled();
}

void GameManager::AutoCompleteFunction() {
  if (solved_ || !CurrentLevel() || !IsAtRest()) return;
  const ThreadRolls& rolls = CurrentLevel()->_currentThreadRolls;
  std::vector<Slots> spools;
  for (const auto& roll : rolls) spools.push_back(roll->GetSlots());
  spools = Sorted(spools);
  // Spools and rolls share their order, so index k means the same spool in both.
  for (size_t k = 0; k < rolls.size(); ++k) {
    rolls[k]->SetSlots(spools[k]);
    rolls[k]->DisableAllCages();
    if (!IsEmpty(spools[k])) rolls[k]->ShowConfetii();
  }
  OnAutoComplete_Complete();
}

// ClickEnable has to come first: LevelCompleteCheck turns clicks off for the ending, and the
// reverse order would turn them on again.
void GameManager::OnAutoComplete_Complete() {
  ClickEnable();
  LevelCompleteCheck();
}

void GameManager::CancellAllTweens() {
  // Once the level is solved, cancelling would also drop the delayed steps that lead to its end.
  if (solved_) return;
  ResetReelsData();
  resetUndo();
  Tween::CancelAll();
}

void GameManager::resetUndo() { reelScriptList.clear(); }

bool GameManager::CheckForThreadMovementActive() const {
  return std::ranges::any_of(reelScriptList,
                             [](const auto& move) { return move && move->isMoveActive; });
}

bool GameManager::CheckForOnGoingUndo() const {
  return std::ranges::any_of(reelScriptList,
                             [](const auto& move) { return move && move->undoEnable; });
}

}  // namespace game
