#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game_services/common/generic_singleton_class.h"
#include "gameplay/challenge/challenge_manager.h"
#include "gameplay/flow/gameplay_hud.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/sorting/reel_animation_script.h"
#include "gameplay/stitching/sewing_host.h"

namespace game {

/// The controller of classic or challenge play. It starts the level, turns taps into moves and
/// holds into stitches, and runs the level to its end: sorting, solved, sewing (in classic play),
/// result screen.
class GameManager : public Generic::GenericSingletonClass<GameManager>,
                    public ILevelHost,
                    public ISewingHost {
 public:
  /// `Boss` plays as `normal` does.
  enum class GameMode { normal, Challenge, Boss };

  GameMode currentMode = GameMode::normal;
  /// The loader of the mode; the other is null.
  engine::Handle<LevelManager> _levelManager;
  engine::Handle<ChallengeManager> challengeManager;
  /// Builds an object that carries a ThreadLoose.
  engine::Template _looseThread;
  engine::Handle<engine::AudioSource> _sweingSound;
  /// The background, and its pictures in the order of the collection.
  engine::Handle<engine::Renderer> _BGmat;
  engine::Handle<engine::Collider> BG_meshCollider;
  std::vector<std::shared_ptr<engine::Texture>> textures;
  /// The idle seconds before the mini game shows a hint.
  float _timeToWait = 4;

  /// The per-frame work and the mini game's input are off.
  bool clickDisable = false;
  bool isMiniGameEnable = false;
  /// A wool ball is being held.
  bool isFillUpdate = false;
  /// A hint is showing, or the countdown to one is suspended.
  bool isHandEnable = false;
  engine::Handle<ThreadRoll> _currentHandEnableRoll;

  /// Null until the first level is loaded.
  engine::Handle<Level> CurrentLevel() const { return Loader()._currentLevel; }
  bool IsSolved() const override { return solved_; }

  /// The stored charges of the two helps.
  int CurrentAutoFillCount() const;
  void SetCurrentAutoFillCount(int count);
  int CurrentExtraSpoolCount() const;
  void SetCurrentExtraSpoolCount(int count);

  /// Starts the level of the mode and opens the HUD.
  void InitCall();
  void LoadLevel();
  void LoadGameplayPanel() override;
  /// Shows the stored background.
  void BackgroundChanger();
  /// Ignored during the mini game.
  void ChangeReelType(int index);
  void ClickEnable() { clickDisable = false; }
  void PlayHaptic() override;

  /// All three use the palette of the mode.
  engine::Color GetColor(ThreadType type) const { return Loader().GetColor(type); }
  std::shared_ptr<engine::Material> Create_lr_Mat(ThreadType type) override;
  std::shared_ptr<engine::Material> CreateMat(ThreadType type);

  // Sorting.

  static bool EmptyCheck(const ThreadRoll& spool) { return IsEmpty(spool.GetSlots()); }
  static bool FullCheck(const ThreadRoll& spool) { return IsFull(spool.GetSlots()); }
  static bool CheckForSameThreadsInReel(const ThreadRoll& spool) {
    return IsUniform(spool.GetSlots());
  }
  static TopThread GetTopThreadType(const ThreadRoll& spool) { return TopOf(spool.GetSlots()); }

  /// Whether a spool is selected.
  bool isThreadEnable() const { return static_cast<bool>(roll_one); }
  /// Clears the selection.
  void ResetReelsData();
  /// Starts a move if the two differ, and clears the selection.
  void InitGameLogic(ThreadRoll& one, ThreadRoll& two);
  /// Takes back the last move, once. Does nothing while threads move or the level is solved.
  void Undo();
  /// Sorts the level at once. Does nothing while threads move or the level is solved.
  void AutoCompleteFunction();
  void OnAutoComplete_Complete();
  /// Starts the end of the level when every spool is sorted.
  void LevelCompleteCheck();
  /// Stops every move and tween ahead of a restart. Does nothing once the level is solved.
  void CancellAllTweens();
  /// Forgets the moves made so far.
  void resetUndo();
  bool CheckForThreadMovementActive() const;
  bool CheckForOnGoingUndo() const;

  // Sewing.

  float ThreadStichSpeedValue() const override;
  /// Takes the tutorial's sewing hand and the idle hint away.
  void HideSewingHands();
  /// The last colour is sewn.
  void LevelCompleteCalled() override;

 private:
  /// Only caps the frame rate: this manager is found through Instance, and tolerates a second.
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  engine::Routine StartLevelSoon();

  void OnLevelLoaded() override;
  void ShowGamePanel() override;
  IGameplayHud* Hud() const;
  LevelLoader& Loader() const;
  void After(float seconds, engine::Action step);
  void EndClassicSorting();
  void EndChallengeLevel();
  void LoadLevelCompletePanel();

  void OnMouseClickDetect();
  void TutorialCheckMethod();
  bool IsAtRest() const { return !CheckForThreadMovementActive() && !CheckForOnGoingUndo(); }

  void OnMouseDownDetect();
  void OnMouseUpDetect();
  void StitchingMouseClickDetectionOnUpdate();
  void FunctionToEnableTutorialHand();
  int CurrentLevelIndex() const override { return _levelManager->CurrentLevel(); }
  bool IsTutorialLevel() const override { return CurrentLevel()->isTutorial; }
  void ShowMiniGamePanel() override;
  void ShowSewingTutorialHand() override;
  void ResumeIdleCountdown() override { isHandEnable = false; }
  void SetClickDisable(bool disabled) override { clickDisable = disabled; }
  void EndFillUpdate() override { isFillUpdate = false; }
  void PlaySewingSound() override;
  void StopSewingSound() override { _sweingSound->Stop(); }

  /// The root of the HUD.
  engine::Handle<engine::GameObject> gameplayPanel;
  /// The selected spool.
  engine::Handle<ThreadRoll> roll_one;
  /// The moves that are running, and the last one, oldest first.
  std::vector<engine::Handle<ReelAnimationScript>> reelScriptList;
  int undoCount = 0;
  /// The idle seconds left.
  float _tempTime = _timeToWait;
  bool solved_ = false;
};

}  // namespace game
