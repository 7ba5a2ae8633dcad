/*
 * Builds the room's scene out of its layout and its stories. RoomAssets reads both once and checks
 * that the names wired up here exist; BuildRoom then makes the objects anew for each room and
 * connects them to a RoomManager. The tables of names below drive both the check and the wiring.
 * The order in BuildRoom matters: the stage details size the lists that Furnish fills, the camera
 * and the speech look up objects that Furnish has made, and the signals remember the materials
 * worn before a story changes them.
 */
#include "content/room/room_template.h"

#include "content/data/stage_file.h"
#include "content/room/behaviours/cast_shadow.h"
#include "content/room/behaviours/close_look.h"
#include "content/room/behaviours/cutaway_wall.h"
#include "content/room/behaviours/face_viewer.h"
#include "content/room/behaviours/speech_layout.h"
#include "content/room/room_layout.h"
#include "content/room/stories.h"
#include "content/spools/backdrop.h"
#include "content/widgets/surfaces.h"
#include "engine/core/asset_error.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/ui/layout/canvas.h"
#include "game_services/common/constants.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/room/room_manager.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// What the camera keeps in view at rest, whatever the screen's shape.
constexpr Vec2 kView{9.5f, 16.4f};
constexpr float kShadowLift = 0.07f;

constexpr Vec2 kBubbleSize{440, 124};
constexpr float kSpeechSize = 26;
/// Keeps the tail on the straight part of the bubble's edge, and the bubble clear of the wallet
/// above and of the prompt to tap below.
constexpr Vec2 kAnchorMargin{70, 280};

using ObjectField = Handle<GameObject> RoomManager::*;
using MaterialField = std::shared_ptr<Material> RoomManager::*;

// The objects and materials of the room's file that are wired up here.
constexpr std::pair<const char*, ObjectField> kObjects[] = {
    {"pivot", &RoomManager::_rotateObject},
    {"camera_rig", &RoomManager::_cam_anim},
    {"camera_rest", &RoomManager::_cam_anim_default}};
// Each entry gets an anchor of its own in AddSpeech, so "mum_voice" is followed by two, one for
// each of her fields.
constexpr std::pair<const char*, ObjectField> kVoices[] = {
    {"everyone_voice", &RoomManager::Default_SpeechBubblePosAndScale},
    {"kid_voice", &RoomManager::KidSpeachBubblePosition},
    {"mum_voice", &RoomManager::FemaleNewSpeechBubblePosAndScale},
    {"mum_voice", &RoomManager::femaleBack_SpeechBubblePosAndScale},
    {"dad_voice", &RoomManager::maleNewSpeechBubblePosAndScale},
    {"dog_voice", &RoomManager::DogSpeechBubblePosAndScale},
    {"cat_voice", &RoomManager::cat_SpeechBubblePosAndScale}};
// These need a mesh and not just a name, because it is their renderer that is stored. PackAway
// also goes through this list to restore what they wore at first.
constexpr std::pair<const char*, Handle<Renderer> RoomManager::*> kRedressed[] = {
    {"carpet", &RoomManager::carpet},
    {"kid_sweater", &RoomManager::Sweater_kid},
    {"kid_trousers", &RoomManager::Pant_kid}};
// The plain pillow's material goes into maleMesh, which PackAway later puts on both pillows.
constexpr std::pair<const char*, MaterialField> kMaterials[] = {
    {"unicorn_pillow", &RoomManager::femaleMesh},
    {"plain_pillow", &RoomManager::maleMesh},
    {"new_carpet", &RoomManager::carpetnewMat},
    {"new_sweater", &RoomManager::kid_SweaterMat},
    {"new_trousers", &RoomManager::kid_PantMat}};
constexpr const char* kPillows[] = {"left_pillow", "right_pillow"};
constexpr char kCamera[] = "camera";
constexpr char kCameraCarrier[] = "camera_carrier";
constexpr char kSparkles[] = "sparkles";

// The signals that simply call a method of the manager. An entry here is enough to make the name
// valid in a story and to bind it.
constexpr std::pair<const char*, void (RoomManager::*)()> kOperations[] = {
    {"LoadNext", &RoomManager::LoadNext},
    {"LoadNextLevel", &RoomManager::LoadNextLevel},
    {"CheckForText", &RoomManager::CheckForText},
    {"DisableSpeachBubble", &RoomManager::DisableSpeachBubble},
    {"EnableTapToContinuePanel", &RoomManager::EnableTapToContinuePanel},
    {"StopTimeLine", &RoomManager::StopTimeLine},
    {"ShowSpeachAgain", &RoomManager::ShowSpeachAgain},
    {"ContinueClicked", &RoomManager::ContinueClicked},
    {"ChangePillowMat", &RoomManager::ChangePillowMat},
    {"ChangeCarpetMaterial", &RoomManager::ChangeCarpetMaterial},
    {"ChangeKidSweaterMat", &RoomManager::ChangeKidSweaterMat},
    {"ChangeKidPantMat", &RoomManager::ChangeKidPantMat}};
// Valid in a story but absent from the reactions, because a jump carries a time and goes through a
// receiver of its own.
constexpr char kTimeToJump[] = "TimeToJump";
constexpr char kCloseTapToContinue[] = "CloseTapToContinue";
// The last story plays when progress has already started again, and so the room is bare. These two
// let it begin in the full room and clear it.
constexpr char kShowEverything[] = "ShowEverything";
constexpr char kPackAway[] = "PackAway";

// The vocabulary against which stories are checked. A signal bound in BindSignals but missing here
// would be refused when the stories are read.
std::set<std::string> SignalNames() {
  std::set<std::string> names{kTimeToJump, kCloseTapToContinue, kShowEverything, kPackAway};
  for (const auto& [name, operation] : kOperations) names.insert(name);
  return names;
}

// Fails while loading, so that Furnish and the functions after it can use what FindChild returns
// without testing it.
void CheckWiring(const RoomLayout& layout) {
  const auto require = [](const auto& known, const std::string& name) {
    // Works for the sets of names and for the map of materials alike, as both have `contains`.
    if (!known.contains(name)) throw AssetError(kRoomFile, "\"" + name + "\" is missing");
  };
  for (const auto& [name, field] : kObjects) require(layout.names, name);
  for (const auto& [name, field] : kVoices) require(layout.names, name);
  for (const auto& [name, field] : kRedressed) require(layout.meshNames, name);
  for (const auto& [name, field] : kMaterials) require(layout.materials, name);
  for (const char* name : kPillows) require(layout.meshNames, name);
  for (const char* name : {kCamera, kCameraCarrier, kSparkles}) require(layout.names, name);
}

// Made by the first AppState<RoomAssets>() and shared from then on. The number of story files is
// the number of stages, and so the highest "stage" that an object may have. The layout comes
// before the stories, whose timelines may only mention objects that it names.
struct RoomAssets {
  RoomAssets() {
    std::vector<std::string> files;
    for (const std::string& stage : StageFiles()) files.push_back(StoryFile(stage));
    layout = ReadRoomLayout(static_cast<int>(files.size()));
    CheckWiring(layout);
    stories = ReadStories(files, layout.names, SignalNames());
  }

  RoomLayout layout;
  Stories stories;
};

// Serves twice: as the recipe the manager holds in `particle`, and for the "sparkles" object
// placed in the room.
void BuildBurst(GameObject& object) {
  auto& burst = object.AddChild("Burst", {0, 0.3f, -0.2f}).Add<ParticleSystem>();
  burst.shape = SoftShape::Sparkle;
  burst.colors = {theme::kFestive.begin(), theme::kFestive.end()};
  burst.colors.insert(burst.colors.end(), {theme::kGold, theme::kGold, kWhite, kWhite});
  burst.burst = 40;
  burst.startRadius = 0.35f;
  burst.speed = {1.2f, 3};
  burst.lifetime = {0.8f, 1.5f};
  burst.size = {0.18f, 0.36f};
  burst.gravity = 0.4f;
  burst.drag = 2.2f;
}

// The place in the list of prizes decides the slot in challengeRoomDatas: the second prize fills
// slot 1. A prize that the list does not mention still gets its RevealObject, but no slot. The
// caller has made sure that revealTurn is set.
void MakePrize(const RoomObject& source, GameObject& object, RoomManager& room) {
  const std::vector<std::string>& prizes = AppState<RoomAssets>().layout.prizes;
  const size_t group = std::ranges::find(prizes, source.name) - prizes.begin();
  RevealObject& prize = object.Add<RevealObject>();
  if (group < prizes.size()) room.challengeRoomDatas[group] = {prize, {0, *source.revealTurn, 0}};
}

// Adds the object to the list of each count of finished stages from `stage` on. Of five stages, a
// decoration of stage 2 goes into lists 2, 3 and 4. One of stage 5 goes into none, because
// finishing the last stage starts again at 0; the subspan is then empty, which is still valid. A
// larger number would not be, and ReadObject rules it out.
void MakeDecoration(GameObject& object, int stage, RoomMetaObjectManger& decorations) {
  decorations.allDisableObjects.push_back(object);
  for (auto& later : std::span(decorations.enableObjects_Stage).subspan(stage)) {
    later.enableObjects.push_back(object);
  }
}

void AddObject(GameObject& parent, const RoomObject& source, RoomManager& room) {
  GameObject& place = parent.AddChild(source.name, source.position);
  place.SetLocalRotation(source.rotation);
  // What folds or turns of its own accord does so inside the place that stories move.
  GameObject& object = source.cutaway || source.watchful ? place.AddChild("Inner") : place;
  if (source.watchful) object.Add<FaceViewer>().room = parent;
  // The component sits on the outer object, which stays put, and is given the inner one as its
  // wall.
  if (source.cutaway) place.Add<CutawayWall>().wall = object;
  if (source.mesh) AddMesh(object, source.mesh, source.material);
  if (source.shadow) {
    auto& shadow = object.Add<CastShadow>();
    shadow.radius = *source.shadow;
    shadow.center.y = kShadowLift;
    // Found only because AddMesh has run already, so the shadow must stay below it.
    shadow.caster = object.Get<MeshRenderer>();
  }
  if (source.revealTurn) MakePrize(source, object, room);
  // Takes the outer object, so that switching a decoration off hides its inner one and its
  // children too.
  if (source.stage) MakeDecoration(place, *source.stage, *room.objectManger);
  // Children hang from the inner object, and so fold or turn along with it.
  for (const RoomObject& child : source.children) AddObject(object, child, room);
}

void Furnish(GameObject& root, const RoomLayout& layout, RoomManager& room) {
  room.objectManger = root.Add<RoomMetaObjectManger>();
  // Both lists get their full size before any object is added, since MakeDecoration and MakePrize
  // reach into them by index.
  room.objectManger->enableObjects_Stage.resize(room.roomData.roomDetails.size());
  room.challengeRoomDatas.resize(layout.prizes.size());
  for (const RoomObject& object : layout.objects) AddObject(root, object, room);
  AddBackdrop(root.AddChild("Backdrop")).SharedMaterial()->SetTexture(layout.backdrop);

  const auto rendererOf = [&](const char* name) { return root.FindChild(name)->Get<Renderer>(); };
  for (const auto& [name, field] : kObjects) room.*field = root.FindChild(name);
  for (const auto& [name, field] : kRedressed) room.*field = rendererOf(name);
  // `at` cannot miss here, because CheckWiring has asked for the same names.
  for (const auto& [name, field] : kMaterials) room.*field = layout.materials.at(name);
  for (const char* name : kPillows) room.pillowMesh.push_back(rendererOf(name));

  room.particle = {"Sparkles", BuildBurst};
  GameObject& sparkles = *root.FindChild(kSparkles);
  BuildBurst(sparkles);
  // The burst waits, switched off, until something turns the object on.
  sparkles.SetActive(false);
}

void AddCamera(GameObject& object, RoomManager& room) {
  room.blur = Material::Create("blur", kOverwrite);
  room._cam = object.Add<Camera>();
  // The view is fitted at the camera's distance from its parent's origin, so moving the camera in
  // the file still keeps kView in sight there.
  room._cam->KeepInView(kView, glm::length(object.LocalPosition()));
  room._cam->nearClipPlane = 1;
  // Uses the material made above, so the manager and the camera hold the same one.
  room._cam->screenEffect = {room.blur, RoomManager::kBlurSize};
}

// The manager is given the anchors on the canvas, not the voices in the room. An anchor has no
// size of its own and follows its speaker, held in by the margin.
void AddSpeech(GameObject& root, RoomManager& room) {
  GameObject& canvas = root.AddChild("Speech");
  Canvas::AddToScreen(canvas, canvas_order::kWorld);
  const Area point = Area::Centered({0, 0}, {0, 0});
  for (const auto& [voice, field] : kVoices) {
    auto& anchor = AddElement(canvas, "Anchor", point).Add<SpeakerAnchor>();
    anchor.speaker = root.FindChild(voice);
    anchor.margin = kAnchorMargin;
    room.*field = anchor.Owner();
  }

  GameObject& tip = AddElement(canvas, "speechBubble", point);
  const SpeechBubble bubble = AddSpeechBubble(tip, "Bubble", Area::Centered({0, 0}, kBubbleSize));
  bubble.text.fontSize = kSpeechSize;
  auto& layout = tip.Add<BubbleLayout>();
  layout.bubble = bubble.object;
  layout.tail = bubble.tail;
  // Hidden by its scale and not switched off, so the object stays active.
  tip.SetLocalScale(0);
  // The manager has two fields for the bubble, and both must point to this one.
  room.speechBubble = room.speachBubble = tip;
  room.speechBubbleText = bubble.text;
}

/// Takes every decoration away, and puts back the plain things that are worn now.
Action PackAway(RoomManager& room) {
  // Filled when the action is made, not when it runs: by then a story may have changed the
  // materials, and the new ones would be taken for the plain ones. The pillows do not depend on
  // this, as they get maleMesh whatever they wear.
  std::vector<std::pair<Handle<Renderer>, std::shared_ptr<Material>>> plain;
  for (const auto& [name, field] : kRedressed) {
    plain.emplace_back(room.*field, (room.*field)->SharedMaterial());
  }
  for (const auto& pillow : room.pillowMesh) plain.emplace_back(pillow, room.maleMesh);
  // The list is copied into the action, which outlives this call. The manager is only referred to,
  // and sits on the same object as the receiver that keeps the action.
  return [&room, plain] {
    room.objectManger->DisableAllObjects();
    for (const auto& [renderer, material] : plain) renderer->SetMaterial(material);
  };
}

void BindSignals(GameObject& object, RoomManager& room) {
  auto& reactions = object.Add<SignalReceiver>().reactions;
  for (const auto& entry : kOperations) {
    // Calls through a pointer to the method, copied out of the table.
    reactions[entry.first] = [&room, operation = entry.second] { (room.*operation)(); };
  }
  reactions[kCloseTapToContinue] = [] {
    LoadPanel::Instance().ClosePrefab(Generic::Constants::Panel_taptoContinuePanel);
  };
  reactions[kShowEverything] = [&room] {
    for (const auto& decoration : room.objectManger->allDisableObjects) decoration->SetActive(true);
  };
  // Runs PackAway now, to note the present materials, and stores the action that it returns.
  reactions[kPackAway] = PackAway(room);
  object.Add<TimeToJumpSignalEventReceiver>().onTriggered.Add(
      room, [&room](const TimeToJumpSignal& signal) { room.TimeToJump(signal); });
}

Director& AddLoopingDirector(GameObject& object) {
  auto& director = object.Add<Director>();
  director.wrapMode = WrapMode::Loop;
  return director;
}

// Runs for each new room. If LoadRoomAssets has not been called, the slow reading happens here.
void BuildRoom(GameObject& root) {
  const auto& [layout, stories] = AppState<RoomAssets>();
  auto& room = root.Add<RoomManager>();
  room.roomData._director = AddLoopingDirector(root);
  room.roomData.roomDetails = stories.roomDetails;
  room.time_value = stories.skipTimes;
  // With no DataHolder yet, the manager keeps the collection data it started with.
  if (const auto* data = DataHolder::Existing()) room.collectionData = data->clasic_collectionData;

  Furnish(root, layout, room);
  AddCamera(*root.FindChild(kCamera), room);
  CloseLook::AddTo(*root.FindChild(kCameraCarrier), room);
  AddSpeech(root, room);
  BindSignals(root, room);
  // A second director, apart from the one given to the manager, so the idle movements run beside
  // the stories' timelines.
  AddLoopingDirector(root).Play(stories.idle);
}

}  // namespace

void RegisterRoomTemplate() { Templates::Register(Generic::Constants::Scene_metaRoom, BuildRoom); }

// Only the construction matters, so the result is dropped.
void LoadRoomAssets() { AppState<RoomAssets>(); }

}  // namespace content
