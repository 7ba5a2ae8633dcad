#pragma once

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/renderers/blend_shape_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/sorting/purlmoor_thread.h"
#include "gameplay/sorting/spool_rules.h"

namespace game {

/// The tag of the object that carries a spool's tap collider.
inline constexpr char kRollTag[] = "Roll";

/// One spool skin.
struct ReelStandData {
  engine::Handle<engine::GameObject> standGameObj;
  engine::Color standColor;
};

/// A spool: four slots while sorting, a ball of wool while sewing.
class ThreadRoll : public engine::Component {
 public:
  /// What the locked extra spool asks for.
  enum class ReelUIStatus { none, RV, count };

  /// The reasons why a spool takes no taps. Each is lifted by whoever set it.
  enum class Lock { Moving, Tutorial, ExtraSpool, Sewn };

  /// The part that spins; hidden while the extra spool is locked.
  engine::Handle<engine::GameObject> reel;
  std::array<engine::Handle<Purlmoor_Thread>, kSlotsPerSpool> threads;
  std::array<engine::Handle<engine::GameObject>, kSlotsPerSpool> CagesToHide;
  engine::Handle<engine::BoxCollider> boxCollider;
  engine::Handle<engine::Component> outline_effect;
  /// The confetti.
  engine::Handle<engine::GameObject> total_fill_effect;
  /// In the order of the collection.
  std::vector<ReelStandData> standData;
  /// The peg, which takes the colour of the skin.
  engine::Handle<engine::Renderer> standMat;
  /// Degrees a second.
  float speed = 5;
  bool startRotation = false;

  // The face of the locked extra spool.
  engine::Handle<engine::GameObject> extraSpool_ui;
  engine::Handle<engine::Button> GetbyRv;
  engine::Handle<engine::Button> GetFreeByCountBtn;
  engine::Handle<engine::Text> freeExtraSpoolCount;
  engine::Handle<engine::GameObject> CountObj;
  engine::Handle<engine::GameObject> freeTextObj;
  ReelUIStatus currentReelUIStatus = ReelUIStatus::none;

  // The mini game's parts.
  /// Morphs from four windings into the ball.
  engine::Handle<engine::BlendShapeRenderer> FullRoll;
  engine::Handle<engine::Renderer> woolBall;
  /// What `boxCollider` shrinks to around the ball.
  engine::Vec3 woolTapSize{1};
  /// The scale at which a full spool comes to its ball's place: about as tall as the ball and
  /// narrower, so that it stays clear of the balls beside it and of the hoop, and rolling up into
  /// the ball (which is drawn at one) changes its shape more than its size.
  float flightScale = 1;
  engine::Handle<engine::GameObject> percentObj;
  engine::Handle<engine::Text> _percentText;
  /// Optional.
  engine::Handle<engine::GameObject> _hand;
  /// All that goes away once the ball shows.
  engine::Handle<engine::GameObject> reelObjects;
  /// Finished or sent away: it gets no hint.
  bool fillComplete = false;
  /// Its colour is sewn.
  bool isFillComplete = false;

  /// Readies a new spool, whose threads take their colours from the palette.
  void Init_Start(std::shared_ptr<const ColorData> palette);
  void UpdateReelsByIndex(int index);

  Slots GetSlots() const;
  /// Without animation.
  void SetSlots(const Slots& slots);
  ThreadType RetunThreadType() const { return threads[0]->type; }
  engine::Color GetColor(ThreadType type) const { return palette_->GetColor(type); }

  void SetLock(Lock lock, bool locked);
  bool IsTappable() const { return locks_.empty(); }
  /// The middle of the spool or the ball, in the world.
  engine::Vec3 TapPoint() const { return Owner().TransformPoint(boxCollider->center); }

  bool IsClockWise() const { return rotationDir < 0; }
  void SetIsClockWise(bool isClockWise) { rotationDir = isClockWise ? -1 : 1; }
  void ShowConfetii();

  Cages GetCages() const;
  void EnableCage(int i) { CagesToHide.at(i)->SetActive(true); }
  void DisableCage_withoutAnim(int i) { CagesToHide.at(i)->SetActive(false); }
  void DisableCage_withAnim(int i);
  void DisableAllCages();
  /// Hides the lowest `hiddenCount` slots, from 0 to 3.
  void InitCageing(int hiddenCount);
  /// Threads have left, and `top` is the top slot now.
  void RevealTopThreadReel(int top);

  /// Locks the spool behind its offer.
  void ActiveExtraSpoolUI();
  void AssignButtonFunctions();
  /// Takes the offer away and leaves the spool locked.
  void WithdrawExtraSpoolOffer();
  void OnCountButtonClicked();
  void OnRvButtonClicked();
  void OnClickDetection();

  /// An empty spool leaves; any other flies to `pos` and turns into a ball.
  void MoveToPositionAfterMiniGameStart(bool isEmpty, const engine::GameObject* pos = nullptr);
  void SwitchRollAfterMinigamePosSet();
  void SwitchRoll();
  /// The share that a new ball starts with, which is none. Throws when the open mini game doesn't
  /// sew its colour.
  float InitFill() const;
  /// Has no effect: only stitches use a ball up.
  void SetFillPercent(float /*progress*/) {}
  /// `progress` is the share of the ball that is used up.
  void OnFillStart(float progress);
  void OnFillUpdate(float progress);
  void OnFillEnd(float progress);
  void MoveDown();
  void EnableAndDisAbleHand(bool value);

 private:
  void OnUpdate() override;
  void UnlockExtraSpool();
  void ShowWoolLeft(float progress, int percent);

  std::shared_ptr<const ColorData> palette_;
  std::set<Lock> locks_;
  float rotationDir = 1;
  std::shared_ptr<engine::Material> _fullRollMat;
  std::shared_ptr<engine::Material> woolMat_1;
};

/// The spools of a level. In the mini game the empty ones are destroyed, and read as null.
using ThreadRolls = std::vector<engine::Handle<ThreadRoll>>;

}  // namespace game
