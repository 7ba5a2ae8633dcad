/*
 * Gathers the authored content into one AuthoredData object, which AppState holds for the callers
 * of TheAuthoredData. The LoadedData constructor does the loading, going through the stages, the
 * layout families and the challenge with its prizes, then adding the collection, the mini game's
 * layouts and the thread materials. The readers check values as they go, and a fault stops the
 * load, so callers don't get a half-filled object.
 */
#include "content/data/authored_data.h"

#include "content/data/stage_file.h"
#include "content/embroidery/mini_game_template.h"
#include "content/play/collection_file.h"
#include "content/play/level_template.h"
#include "content/services/localisation.h"
#include "content/spools/yarn.h"
#include "engine/core/app_state.h"
#include "engine/storage/resources.h"
#include "gameplay/challenge/challenge_rules.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

float ReadScale(const JsonAsset& scale) {
  if (scale.AsFloat() <= 0) scale.Fail("a scale must be above 0");
  return scale.AsFloat();
}

Template ReadLayout(const JsonAsset& variant, ReelPosType type) {
  const float scale = ReadScale(variant["scale"]);
  std::vector<SpoolPlace> places;
  for (const JsonAsset& place : variant["places"].Items(GetSpoolCount(type))) {
    places.push_back({place.AsVec2(), scale});
  }
  // The extra spool takes the scale of the others unless the variant sets its own: with "scale"
  // 0.8 and no "extraScale", both are 0.8.
  const float extraScale = variant.Has("extraScale") ? ReadScale(variant["extraScale"]) : scale;
  return LayoutTemplate(std::move(places), {variant["extra"].AsVec2(), extraScale});
}

std::vector<LevelReelPos> ReadLayoutFamilies(const JsonAsset& file) {
  std::vector<LevelReelPos> families;
  // Counts through the enum by value, so ReelPosType must run without gaps from 0 to fourteen, and
  // a type added after fourteen needs a new bound here. Each family ends up at the index equal to
  // its type, and the file needs an entry under each type's name.
  for (int index = 0; index <= static_cast<int>(ReelPosType::fourteen); ++index) {
    LevelReelPos& family = families.emplace_back(LevelReelPos{static_cast<ReelPosType>(index)});
    const JsonAsset variants = file[NameOf(family.posType)];
    for (const JsonAsset& variant : variants.Items()) {
      family.reelPosPrefab.push_back(ReadLayout(variant, family.posType));
    }
    if (family.reelPosPrefab.empty()) variants.Fail("a family needs a variant");
  }
  return families;
}

ChallengeGroup ReadGroup(const JsonAsset& levels, const JsonAsset& prize,
                         const ColorData& palette) {
  ChallengeGroup group{
      .priceProgressPrefixTextCode = ReadTextKey(prize["priceProgressPrefixTextCode"]),
      .priceCompletePrefixTextCode = ReadTextKey(prize["priceCompletePrefixTextCode"]),
      .priceCode = ReadTextKey(prize["priceCode"]),
      .prizeImage = ReadSprite(prize["image"])};
  for (const JsonAsset& level : levels.Items(kLevelsPerStage)) {
    group.levels.push_back({ReadLayoutName(level["layout"]),
                            level["emptySpools"].AsInt(0, kMostSpools),
                            level["cagedThreads"].AsInt()});
    // The level is checked after it has been added because FindFault takes the finished value. A
    // fault abandons the whole load, so the bad entry is never used.
    if (const auto fault = FindFault(group.levels.back(), palette)) level.Fail(*fault);
  }
  return group;
}

ChallengeLevelData ReadChallenge(const JsonAsset& file, const ColorData& palette) {
  const std::vector<JsonAsset> groups = file["groups"].Items();
  if (groups.empty()) file["groups"].Fail("the challenge needs a group");
  // Prizes belong to groups by position, prizes[i] to groups[i], so the two files must be kept in
  // the same order. The number of groups is passed on because the loop below indexes both lists
  // with it.
  const std::vector<JsonAsset> prizes = JsonAsset::Load("prizes.json").Items(groups.size());
  ChallengeLevelData data;
  for (size_t i = 0; i < groups.size(); ++i) {
    data.challengeLevelGroups.push_back(ReadGroup(groups[i], prizes[i], palette));
  }
  return data;
}

struct LoadedData : AuthoredData {
  LoadedData() {
    for (const std::string& name : StageFiles()) {
      claasic_stages.push_back(ReadStage(JsonAsset::Load(name)));
    }
    _reelPosData = ReadLayoutFamilies(JsonAsset::Load("layouts.json"));
    const JsonAsset challenge = JsonAsset::Load("challenge.json");
    // The palette must be read before the groups, as ReadChallenge checks each level against it.
    colorData = ReadPalette(challenge["palette"]);
    challengeLevelData = ReadChallenge(challenge, colorData);
    clasic_collectionData = TheCollection().classic;
    challenge_collectionData = TheCollection().challenge;
    _miniGameThreadData = WoolBallLayouts();
    defaultThreadMat = YarnMaterial()->Copy();
    default_lr_ThreadMat = StitchLineMaterial();
  }
};

}  // namespace

const AuthoredData& TheAuthoredData() { return AppState<LoadedData>(); }

}  // namespace content
