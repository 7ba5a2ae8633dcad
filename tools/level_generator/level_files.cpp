#include "level_generator/level_files.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/data/stage_file.h"

using namespace engine;
using namespace game;

namespace level_generator {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 2;

ReelPosType SmallestLayoutFor(int spools) {
  using enum ReelPosType;
  for (const ReelPosType type :
       {two, three, five, seven, Eight, nine, eleven, thirteen, fourteen}) {
    if (GetSpoolCount(type) >= spools) return type;
  }
  throw std::out_of_range(fmt::format("no layout has room for {} spools", spools));
}

Json ToJson(const std::vector<Levels>& levels) {
  Json list = Json::array();
  for (const Levels& level : levels) {
    Json spools = Json::array();
    for (const ReelData& spool : level._reelData) {
      Json& names = spools.emplace_back(Json::array());
      for (const ThreadDetails& thread : spool._details) {
        if (thread.type != ThreadType::none) names.push_back(NameOf(thread.type));
      }
    }
    const ReelPosType layout = SmallestLayoutFor(static_cast<int>(spools.size()));
    list.push_back({{"layout", NameOf(layout)}, {"spools", spools}});
  }
  return list;
}

}  // namespace

GeneratedFile GenerateStageFile(const JsonAsset& model, const LevelPlanner& plan) {
  LevelGenerator generator;
  generator.coloursInStage = content::ReadPalette(model["palette"]);
  generator.levelPlaner = plan;
  generator.GenerateStage();

  Json file{{"picture", model["picture"].AsString()}};
  for (const JsonAsset& cloth : model["cloth"].Items()) file["cloth"].push_back(cloth.AsString());
  for (const auto& [name, shade] : model["palette"].Members()) {
    file["palette"][name] = shade.AsString();
  }
  file["levels"] = ToJson(generator.targetStage._levels);

  const std::string text = file.dump(kIndent) + "\n";
  content::ReadStage(JsonAsset::Parse(text, "the new stage"));
  return {text, generator.targetStage._levels};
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
