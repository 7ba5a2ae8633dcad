/*
 * Sets up a level's spools, leads the player through the tutorial and hands the spools over to the
 * sewing game. PlaceSpools comes first, since it creates the marker layout, the palette and the
 * list of rolls that the other steps use. AddExtraReel appends to the same list. For the sewing,
 * SetRellPositon splits the rolls into empty and filled ones and sends the filled ones to the
 * places of a layout chosen by their number, and EnableMiniGame passes the list on.
 */
#include "gameplay/levels/level.h"

#include "engine/render/view/camera.h"
#include "game_services/common/utility.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/data/progress.h"
#include "gameplay/stitching/mini_game_thread_data_holder.h"

namespace game {
namespace {

using namespace engine;

// The data holder must have an entry for the type. The index picked is remembered in that shared
// entry, so it carries over from one level to the next.
const Template& NextVariant(ReelPosType type) {
  LevelReelPos& family =
      *std::ranges::find(DataHolder::Instance()._reelPosData, type, &LevelReelPos::posType);
  const int variants = static_cast<int>(family.reelPosPrefab.size());
  // Passes the last index as the one to leave out, so that a layout doesn't come twice in a row. A
  // single variant leaves nothing else to choose, hence the fixed 0.
  family.lastLoadIndex = variants > 1 ? Generic::Utility::GetRandomNumberExcludingPerticualrIndex(
                                            0, variants, family.lastLoadIndex)
                                      : 0;
  return family.reelPosPrefab.at(family.lastLoadIndex);
}

/// Which place each spool goes to, such that the squares of their ways add up to the least. Spools
/// that set off together and arrive together on such ways never cross each other's.
std::vector<size_t> ClosestPlaces(const std::vector<Vec3>& from, const std::vector<Vec3>& to) {
  // The assignment method of potentials: u and v are the spools' and the places' potentials, and
  // taker[j] is the spool at place j. Both are counted from 1, with 0 for none.
  const size_t n = from.size();
  // There must be at least as many places as spools, or the search below finds no free place to
  // end at. SetRellPositon passes equal numbers.
  const size_t m = to.size();
  constexpr float kFar = std::numeric_limits<float>::max();
  std::vector<float> u(n + 1), v(m + 1), least(m + 1);
  std::vector<size_t> taker(m + 1), way(m + 1);
  std::vector<bool> used(m + 1);
  // Seats one spool at a time, moving earlier ones if that is cheaper. With spools at 0 and 1 and
  // places at 1 and 2, the first spool takes place 1. The second would reach it at cost 0, but
  // moving the first to 2 costs 4, so the second goes to 2 for a total of 2.
  for (size_t i = 1; i <= n; ++i) {
    taker[0] = i;
    size_t free = 0;
    std::fill(least.begin(), least.end(), kFar);
    std::fill(used.begin(), used.end(), false);
    do {
      used[free] = true;
      const size_t spool = taker[free];
      float delta = kFar;
      size_t next = 0;
      for (size_t j = 1; j <= m; ++j) {
        if (used[j]) continue;
        const Vec3 offset = from[spool - 1] - to[j - 1];
        const float cost = glm::dot(offset, offset) - u[spool] - v[j];
        // way[j] remembers the place from which j is reached most cheaply, for the walk back
        // below.
        if (cost < least[j]) least[j] = cost, way[j] = free;
        if (least[j] < delta) delta = least[j], next = j;
      }
      // Shifting the potentials by delta brings the cost of the nearest place to 0 and lets none
      // fall below it. The costs in least shrink by the same amount, which saves computing them
      // again.
      for (size_t j = 0; j <= m; ++j) {
        if (used[j]) {
          u[taker[j]] += delta;
          v[j] -= delta;
        } else {
          least[j] -= delta;
        }
      }
      free = next;
    } while (taker[free] != 0);
    // Walks back from the free place, giving each place on the path the spool of the one before
    // it, until the new spool is seated too.
    do {
      const size_t previous = way[free];
      taker[free] = taker[previous];
      free = previous;
    } while (free != 0);
  }
  std::vector<size_t> place(n);
  for (size_t j = 1; j <= m; ++j) {
    if (taker[j] != 0) place[taker[j] - 1] = j - 1;
  }
  return place;
}

void PointAt(GameObject& hand, const ThreadRoll& roll) {
  hand.SetPosition(roll.TapPoint());
  hand.SetActive(true);
}

}  // namespace

void Level::PlaceSpools(const Template& spool, const std::vector<ReelData>& contents,
                        const ColorData& palette) {
  // One copy of the palette is shared by all rolls, including an extra one added later.
  palette_ = std::make_shared<const ColorData>(palette);
  reelData = Instantiate<ReelPosData>(NextVariant(reelPosType), &Owner());
  for (const auto& marker : reelData->extraReelPos) marker->SetActive(false);
  _currentThreadRolls.clear();
  for (size_t k = 0; k < contents.size(); ++k) {
    AddSpool(spool, *reelData->normalReelPos.at(k), SlotsOf(contents[k]));
  }
}

// Needs PlaceSpools to have run, for the marker and the palette. The spool starts with no threads.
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
  // While a step is left, all rolls are locked and then only the step's own is released. After the
  // last step the same loop unlocks them all. With two steps, three calls return true, true and
  // false.
  const bool teaching = tutorialIndex < std::ssize(tutorialDatas);
  for (const auto& roll : _currentThreadRolls) roll->SetLock(ThreadRoll::Lock::Tutorial, teaching);
  // Must come before PointAt, which would otherwise have its hand hidden again.
  HideHands();
  if (teaching) {
    const TutorialData& step = tutorialDatas[tutorialIndex++];
    ThreadRoll& roll = *_currentThreadRolls.at(step.reelIndex);
    roll.SetLock(ThreadRoll::Lock::Tutorial, false);
    PointAt(*step.reelHand, roll);
  }
  return teaching;
}

// Goes by the order in which the spools were placed, and gives null once all are complete.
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
  // Only filled rolls need a place in the sewing layout. Empty ones get the same call with true
  // and no target.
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
  std::vector<Vec3> from;
  std::vector<Vec3> to;
  // Pairs by index only to collect equally many positions on both sides. Which roll goes where is
  // decided by ClosestPlaces.
  for (size_t k = 0; k < full.size(); ++k) {
    from.push_back(full[k]->Owner().Position());
    to.push_back(holder.pos.at(k)->Position());
  }
  const std::vector<size_t> places = ClosestPlaces(from, to);
  for (size_t k = 0; k < full.size(); ++k) {
    full[k]->MoveToPositionAfterMiniGameStart(false, holder.pos.at(places[k]).Get());
  }
}

ThreadPosType Level::GetIndexByNumber(int number) {
  using enum ThreadPosType;
  // Indexed by the number of filled rolls: 5 gives five, while 4, 6 and anything outside 0 to 11
  // give three.
  constexpr ThreadPosType kByCount[] = {three, one,   two,   three, three, five,
                                        three, seven, three, nine,  three, eleven};
  return number >= 0 && number < std::ssize(kByCount) ? kByCount[number] : three;
}

void Level::EnableMiniGame() {
  _miniGame_Obj->SetActive(true);
  // The list holds the empty rolls and an added extra one as well, in the order they were placed.
  _miniGame->InitEnable(_currentThreadRolls);
}

}  // namespace game
