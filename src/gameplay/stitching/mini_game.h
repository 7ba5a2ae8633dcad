#pragma once

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "gameplay/sorting/cloth.h"
#include "gameplay/sorting/thread_roll.h"
#include "gameplay/stitching/level_details.h"
#include "gameplay/stitching/sewing_host.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace game {

/// Sews a solved level's colours into its embroidery, one held wool ball at a time or all at once.
class MiniGame : public engine::Component, public ICloth {
 public:
  void ChangeMatOfStitchPlane(std::shared_ptr<engine::Texture> texture);
  /// Shows what earlier levels sewed, starts this level's lines and lets the player hold the wool.
  /// Empty and destroyed spools are passed over.
  void InitEnable(const ThreadRolls& currentThreadRolls);

  /// Makes the spool's colour the current one and works out its pace.
  void OnFillStart(ThreadRoll& roll);
  /// One frame of sewing.
  void OnFillUpdate();
  /// One stitch.
  void FillCloth();
  /// Shows the current ball as used up, and leaves no colour current.
  void OnFillEnd();
  /// Arms the current colour's line `StitchIndex`.
  void SetupByIndex();
  /// Counts a finished colour. The last one ends the level.
  void CheckForLevelComplete();

  /// Takes the input away and sews all that is left, side by side. Does nothing unless IsSewable.
  void AutoFill();
  /// From InitEnable until the last colour is finished.
  bool IsSewable() const { return host_ && !isLevelComplete; }

  /// Slower ways to sew all that is left, one stitch of each colour at a step. The first fits the
  /// steps to the longest colour; the second waits `fillSpeed` between them.
  engine::Routine AutoFillWithDelay_1();
  engine::Routine AutoFillWithDelay_Backup();
  float FillClothByColor(const ThreadRoll& roll) override;
  /// Makes this level's sewing the earlier levels' sewing.
  void CopyListElement();

  LevelDetails _lvlDetails;
  engine::Handle<engine::MeshRenderer> planeMat;
  float fillSpeed = 0.8f;

  /// How many colours there are to sew, and how many are finished.
  int threadCount = 0;
  int _tempCount = 0;
  bool isLevelComplete = false;
  /// Points into `_lvlDetails`.
  EnableStitchData* _currentStitch = nullptr;
  engine::Handle<ThreadRoll> _currentRoll;
  float _stitchPerFrame = 0;
  float _tempfillSpeed = 0;

 private:
  ISewingHost& Host() const;
  EnableStitchData& StitchOf(const ThreadRoll& roll);
  engine::Vec3 AnchorOf(ThreadType type) const;
  void ShowLinesInUse();
  void StartLines();
  void FinishColour();
  engine::Routine SewSideBySide();
  engine::Routine SewStepByStep(float wait);
  void SewEachUnfinished(void (MiniGame::*sew)());

  engine::Handle<engine::Component> host_;
  /// The spools that hold wool.
  ThreadRolls rolls_;
};

}  // namespace game
