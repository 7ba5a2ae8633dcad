#pragma once

#include <memory>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game_services/common/generic_singleton_class.h"
#include "gameplay/data/collection_data.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "gameplay/input/touch_script.h"
#include "gameplay/room/reveal_object.h"
#include "gameplay/room/room_data.h"
#include "gameplay/room/room_meta_object_manger.h"
#include "gameplay/room/time_to_jump_signal.h"

namespace game {

/// Runs the room: as the home screen's backdrop, for a finished stage's story, or to reveal a
/// prize. A story is a series of timelines, whose signals call the operations here.
class RoomManager : public Generic::GenericSingletonClass<RoomManager> {
 public:
  static constexpr char kBlurSize[] = "_Size";

  engine::Handle<RoomMetaObjectManger> objectManger;
  RoomData roomData;
  /// One prize for each challenge group.
  std::vector<ChallenegeRoomData> challengeRoomDatas;
  /// For each stage, the time that a tap jumps to in whichever step is playing.
  std::vector<float> time_value;

  /// The bubble that is shown and hidden, its text, and what the speakers' presets place.
  engine::Handle<engine::GameObject> speechBubble;
  engine::Handle<engine::Text> speechBubbleText;
  engine::Handle<engine::GameObject> speachBubble;
  engine::Handle<engine::GameObject> KidSpeachBubblePosition, Default_SpeechBubblePosAndScale,
      FemaleNewSpeechBubblePosAndScale, maleNewSpeechBubblePosAndScale, DogSpeechBubblePosAndScale,
      cat_SpeechBubblePosAndScale, femaleBack_SpeechBubblePosAndScale;

  std::shared_ptr<engine::Material> blur;
  /// The burst over a revealed prize.
  engine::Template particle;
  /// The pivot that the whole room turns on.
  engine::Handle<engine::GameObject> _rotateObject;
  /// The rig that stories move the camera by, and its pose at rest.
  engine::Handle<engine::GameObject> _cam_anim, _cam_anim_default;
  engine::Handle<engine::Camera> _cam;
  float degreesPerSecond = 90;

  /// What stories re-dress, and what they dress it in.
  std::vector<engine::Handle<engine::Renderer>> pillowMesh;
  engine::Handle<engine::Renderer> carpet, Sweater_kid, Pant_kid;
  std::shared_ptr<engine::Material> femaleMesh, maleMesh, carpetnewMat, kid_SweaterMat, kid_PantMat;

  /// Cleared at the start. When set, a story shows only its last line and ends on the room screen.
  bool _showPlayButton = false;

  /// What ReStart uses in place of the player's progress.
  int stage_index = 0;
  int challenge_index = 0;
  SceneEnum scene = SceneEnum::Classic_scene;
  CollectionData collectionData;

  /// False while a story or a prize has the stage.
  bool AllowsLookingAround() const { return _rotate; }
  /// For a tap on the tap-to-continue overlay.
  void SkipTime();

  /// Plays the next step of the story, or ends the story after the last.
  void LoadNext();
  /// Ends the story.
  void LoadNextLevel();
  /// Shows the next line.
  void CheckForText();
  void DisableSpeachBubble();
  void EnableTapToContinuePanel();
  void StopTimeLine();
  /// Jumps only while `_showPlayButton` is set.
  void TimeToJump(const TimeToJumpSignal& value);
  void TimeToJump(float value);
  /// Turns the room back, then opens the room screen.
  void ShowSpeachAgain();
  void NextButtonClicked(engine::Button& btn);
  /// Blurs the room away and loads the main scene afresh.
  void ContinueClicked();
  void ChangePillowMat();
  void ChangeCarpetMaterial() { carpet->SetMaterial(carpetnewMat); }
  void ChangeKidSweaterMat() { Sweater_kid->SetMaterial(kid_SweaterMat); }
  void ChangeKidPantMat() { Pant_kid->SetMaterial(kid_PantMat); }

  /// For developers: starts again from `scene`, `stage_index` and `challenge_index`.
  void ReStart();
  /// Marks a spool skin (`typeIndex` 0) or a background as owned.
  void SetBuyInData(int typeIndex, int listIndex);

 private:
  void OnStart() override;
  void OnDisable() override;

  /// The first `prizeCount` prizes are shown at once, but for the one that the prize state reveals.
  void Open(SceneEnum state, int stage, int prizeCount, int revealed);
  void StartDirector();
  void PlayBackdrop();
  void RevealPrize(const ChallenegeRoomData& prize);
  void ResetCameraPos();

  void PlaceBubble(SpeachData::SpeechPositon speaker);
  void ShrinkBubble(float seconds);
  void UpdatePanelText();

  void LeftSwipe() { Turn(-1); }
  void RightSwipe() { Turn(1); }
  void Turn(float direction);
  void MouseDown();

  engine::Handle<TouchScript> _touchPanel;
  RoomDetails _currentroomDetails;
  int stageIndex = 0;
  /// Swipes turn the room, and a touch hides the bubble.
  bool _rotate = false;
  /// The step that is playing, and the next line.
  int index = 0;
  int textIndex = 0;
  /// The line in the bubble.
  int shownLine_ = 0;
};

}  // namespace game
