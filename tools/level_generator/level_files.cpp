/*
 * Turns dealt levels into the JSON text of a stage or group file. Both entry points hand
 * DealPlayable a lambda that runs a fresh LevelGenerator for one level. Refusal writes that level
 * as JSON and has the game's own reader take it back, and a refused level is dealt anew. Accepted
 * levels are gathered in order and serialised together at the end, so the returned text and level
 * list describe the same levels.
 */
#include "level_generator/level_files.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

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

// The first layout that fits is returned, so the list must stay in ascending order of room.
ReelPosType SmallestLayoutFor(int spools) {
  using enum ReelPosType;
  for (const ReelPosType type :
       {two, three, five, seven, Eight, nine, eleven, thirteen, fourteen}) {
    if (GetSpoolCount(type) >= spools) return type;
  }
  throw std::out_of_range(fmt::format("no layout has room for {} spools", spools));
}

// Empty slots are left out, so an empty spool becomes [] and a part-filled one a shorter list.
Json ToJson(const Levels& level) {
  Json spools = Json::array();
  for (const ReelData& spool : level._reelData) {
    // The reference is good only until the next emplace_back on `spools`, so each spool is filled
    // before another is added.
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

/// Nothing when the game would play the level, else why it wouldn't, as the game says it.
std::optional<std::string> Refusal(const Levels& level, const ColorData& palette, int number) {
  // Only AssetError counts as a refusal. The std::out_of_range of SmallestLayoutFor passes through
  // and ends the run, as another deal would have just as many spools.
  try {
    const Json spools = ToJson(level)["spools"];
    content::ReadSpools(JsonAsset::Parse(spools.dump(), fmt::format("level {}", number)), palette);
    return std::nullopt;
  } catch (const AssetError& refused) {
    return refused.what();
  }
}

/// Deals level `number` of `file` with `deal` again until the game would play it, as one that
/// starts solved it won't.
Levels DealPlayable(const std::function<Levels()>& deal, const ColorData& palette,
                    std::string_view file, int number) {
  std::string refusal;
  for (int attempt = 0; attempt < kMostDeals; ++attempt) {
    Levels level = deal();
    const std::optional<std::string> why = Refusal(level, palette, number);
    if (!why) return level;
    // Only the last deal's reason is kept for the message below.
    refusal = *why;
  }
  throw AssetError(std::string(file), fmt::format("{}, in each of {} deals", refusal, kMostDeals));
}

}  // namespace

GeneratedFile GenerateStageFile(const JsonAsset& model, const LevelPlanner& plan) {
  StageData stage{.stageColours = content::ReadPalette(model["palette"])};
  for (const PlannedLevelData& level : plan.plannedLevelDatas) {
    const auto deal = [&] {
      // A new generator starts with an empty `targetStage`, and a plan of one level adds just one,
      // so front() is the level of this deal.
      LevelGenerator generator;
      generator.coloursInStage = stage.stageColours;
      generator.levelPlaner.plannedLevelDatas = {level};
      generator.GenerateStage();
      return std::move(generator.targetStage._levels.front());
    };
    const int number = static_cast<int>(stage._levels.size()) + 1;
    stage._levels.push_back(DealPlayable(deal, stage.stageColours, "the new stage", number));
  }

  // ordered_json keeps the order of insertion, so the members appear in the text in the order they
  // are set here.
  Json file{{"picture", model["picture"].AsString()}};
  for (const JsonAsset& cloth : model["cloth"].Items()) file["cloth"].push_back(cloth.AsString());
  for (const auto& [name, shade] : model["palette"].Members()) {
    file["palette"][name] = shade.AsString();
  }
  file["levels"] = ToJson(stage._levels);

  const std::string text = file.dump(kIndent) + "\n";
  // Called for its exception alone: Refusal saw only the spools of one level at a time, and here
  // the finished text is read as a whole.
  content::ReadStage(JsonAsset::Parse(text, "the new stage"));
  return {text, stage._levels};
}

GeneratedFile GenerateGroupFile(const std::vector<ThreadType>& colours,
                                const std::vector<int>& spoolCounts) {
  // The group's levels go into a stage whose palette has these colours at least.
  ColorData palette{{{ThreadType::none, {}}}};
  // The shades stay empty, as this palette only serves the check in Refusal and isn't written.
  for (const ThreadType colour : colours) palette._colours.push_back({colour, {}});

  std::vector<Levels> levels;
  for (const int spools : spoolCounts) {
    const auto deal = [&] {
      LevelGenerator generator;
      generator.type = colours;
      generator._totalLevelsWithThreadCount = {spools};
      generator.GenarateGroupOfLevles();
      return std::move(generator.target_LevelData.levels.front());
    };
    const int number = static_cast<int>(levels.size()) + 1;
    levels.push_back(DealPlayable(deal, palette, "the new levels", number));
  }
  return {Json{{"levels", ToJson(levels)}}.dump(kIndent) + "\n", levels};
}

}  // namespace level_generator
