#include "level_generator/level_files.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/data/stage_file.h"
#include "engine/core/asset_error.h"

using namespace engine;
using namespace game;

namespace level_generator {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 2;
/// A level that the game refuses in this many deals is taken to be refused however it is dealt.
constexpr int kMostDeals = 100;

ReelPosType SmallestLayoutFor(int spools) {
  using enum ReelPosType;
  for (const ReelPosType type :
       {two, three, five, seven, Eight, nine, eleven, thirteen, fourteen}) {
    if (GetSpoolCount(type) >= spools) return type;
  }
  throw std::out_of_range(fmt::format("no layout has room for {} spools", spools));
}

Json ToJson(const Levels& level) {
  Json spools = Json::array();
  for (const ReelData& spool : level._reelData) {
    Json& names = spools.emplace_back(Json::array());
    for (const ThreadDetails& thread : spool._details) {
      if (thread.type != ThreadType::none) names.push_back(NameOf(thread.type));
    }
  }
  const ReelPosType layout = SmallestLayoutFor(static_cast<int>(spools.size()));
  return {{"layout", NameOf(layout)}, {"spools", spools}};
}

Json ToJson(const std::vector<Levels>& levels) {
  Json list = Json::array();
  for (const Levels& level : levels) list.push_back(ToJson(level));
  return list;
}

/// Deals the planned level again until the game would play it, as one that starts solved it won't.
Levels DealPlayable(const ColorData& palette, const PlannedLevelData& plan, int number) {
  const std::string name = fmt::format("level {}", number);
  std::string refusal;
  for (int deal = 0; deal < kMostDeals; ++deal) {
    LevelGenerator generator;
    generator.coloursInStage = palette;
    generator.levelPlaner.plannedLevelDatas = {plan};
    generator.GenerateStage();
    Levels& level = generator.targetStage._levels.front();
    try {
      content::ReadSpools(JsonAsset::Parse(ToJson(level)["spools"].dump(), name), palette);
      return std::move(level);
    } catch (const AssetError& refused) {
      refusal = refused.what();
    }
  }
  throw AssetError("the new stage", fmt::format("{}, in each of {} deals", refusal, kMostDeals));
}

}  // namespace

GeneratedFile GenerateStageFile(const JsonAsset& model, const LevelPlanner& plan) {
  StageData stage{.stageColours = content::ReadPalette(model["palette"])};
  for (const PlannedLevelData& level : plan.plannedLevelDatas) {
    const int number = static_cast<int>(stage._levels.size()) + 1;
    stage._levels.push_back(DealPlayable(stage.stageColours, level, number));
  }

  Json file{{"picture", model["picture"].AsString()}};
  for (const JsonAsset& cloth : model["cloth"].Items()) file["cloth"].push_back(cloth.AsString());
  for (const auto& [name, shade] : model["palette"].Members()) {
    file["palette"][name] = shade.AsString();
  }
  file["levels"] = ToJson(stage._levels);

  const std::string text = file.dump(kIndent) + "\n";
  content::ReadStage(JsonAsset::Parse(text, "the new stage"));
  return {text, stage._levels};
}

GeneratedFile GenerateGroupFile(const std::vector<ThreadType>& colours,
                                const std::vector<int>& spoolCounts) {
  LevelGenerator generator;
  generator.type = colours;
  generator._totalLevelsWithThreadCount = spoolCounts;
  generator.GenarateGroupOfLevles();
  const std::vector<Levels>& levels = generator.target_LevelData.levels;
  return {Json{{"levels", ToJson(levels)}}.dump(kIndent) + "\n", levels};
}

}  // namespace level_generator
