/*
 * Reads stage files into the data the game plays, refusing levels that break its rules. ReadStage
 * drives the work: the palette comes first, since the spools are checked against it, then the
 * spools of all levels, then the picture, which needs both, and last the level templates, which
 * share that picture. StageFiles and StoryFile pair stages with stories by file name. ReadSpools,
 * ReadPalette and ReadLayoutName can also be used on their own for levels kept elsewhere.
 */
#include "content/data/stage_file.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "content/play/level_template.h"
#include "engine/core/asset_error.h"
#include "engine/storage/paths.h"
#include "engine/storage/resources.h"
#include "gameplay/sorting/spool_rules.h"

namespace content {
namespace {

using namespace engine;
using namespace game;
namespace fs = std::filesystem;

constexpr std::string_view kStageFolder = "stages";
constexpr std::string_view kStoryFolder = "stories";
constexpr std::string_view kExtension = ".json";

/// The mini game has places for this many balls.
constexpr size_t kMostColours = 11;

ReelData ReadSpool(const JsonAsset& spool, const ColorData& palette) {
  const std::vector<JsonAsset> threads = spool.Items();
  if (threads.size() > kSlotsPerSpool) spool.Fail("a spool holds at most 4 threads");
  ReelData data;
  for (size_t slot = 0; slot < threads.size(); ++slot) {
    const std::string name = threads[slot].AsString();
    const ThreadType type = ParseThreadType(name).value_or(ThreadType::none);
    // ReadPalette puts `none` in every palette, so it is tested separately: an unknown name, or
    // the word for `none` itself, must not pass as a colour. Slots beyond the listed threads keep
    // their default type.
    if (type == ThreadType::none || !palette.Contains(type)) {
      threads[slot].Fail(name + " is not a colour of the stage's palette");
    }
    data._details[slot].type = type;
  }
  return data;
}

LevelDesign ReadDesign(const JsonAsset& level, int spoolCount) {
  LevelDesign design{ReadLayoutName(level["layout"])};
  // A layout may have more places than the level has spools, but not fewer.
  if (GetSpoolCount(design.layout) < spoolCount) {
    level["layout"].Fail(fmt::format("too few places for {} spools", spoolCount));
  }
  if (level.Has("tutorial")) {
    for (const JsonAsset& step : level["tutorial"].Items()) {
      // Steps are spool indices counted from 0: with 6 spools, 0 to 5 are accepted.
      design.tutorial.push_back(step.AsInt(0, spoolCount - 1));
    }
  }
  return design;
}

}  // namespace

std::vector<ReelData> ReadSpools(const JsonAsset& list, const ColorData& palette) {
  std::vector<ReelData> spools;
  std::map<ThreadType, int> threads;
  for (const JsonAsset& spool : list.Items()) {
    spools.push_back(ReadSpool(spool, palette));
    for (const ThreadType type : SlotsOf(spools.back())) ++threads[type];
  }
  // Erasing does two jobs. A result of 0 means that no slot was free, and afterwards the map holds
  // real colours alone, so that the two checks below don't count free slots as a colour.
  if (threads.erase(ThreadType::none) == 0) list.Fail("no slot is free, so no move can be made");
  for (const auto& [type, count] : threads) {
    // Exactly one spoolful of each colour is required: 3 threads or 8 are refused as well as 5.
    if (count != kSlotsPerSpool)
      list.Fail(fmt::format("{} has {} threads, not 4", NameOf(type), count));
  }
  if (threads.size() > kMostColours) list.Fail(fmt::format("more than {} colours", kMostColours));
  if (std::ranges::all_of(spools, IsUniform, SlotsOf)) list.Fail("the level starts solved");
  return spools;
}

std::vector<std::string> StageFiles() {
  std::vector<std::string> stages = Resources::List(kStageFolder, kExtension);
  for (const std::string& story : Resources::List(kStoryFolder, kExtension)) {
    const std::string stage =
        fmt::format("{}/{}", kStageFolder, fs::path(story).filename().string());
    // The binary search relies on Resources::List giving names in ascending order. Only a story
    // without its stage is an error here; a stage without a story passes.
    if (!std::ranges::binary_search(stages, stage)) {
      throw AssetError(stage, fmt::format("can't be read from {}, though its story {} is there",
                                          Paths::Assets().string(), story));
    }
  }
  return stages;
}

std::string StoryFile(std::string_view stageFile) {
  return fmt::format("{}/{}", kStoryFolder, fs::path(stageFile).filename().string());
}

StageData ReadStage(const JsonAsset& file) {
  StageData stage{.stageColours = ReadPalette(file["palette"])};
  for (const JsonAsset& cloth : file["cloth"].Items()) {
    stage.clothTexture.push_back(Texture::Load(cloth.AsResourceName()));
  }
  // kSewingCloth is an index into this list, so the list must be longer than its value.
  if (stage.clothTexture.size() <= StageData::kSewingCloth)
    file["cloth"].Fail("expected two textures");

  const std::vector<JsonAsset> levels = file["levels"].Items(kLevelsPerStage);
  for (const JsonAsset& level : levels) {
    stage._levels.push_back({._reelData = ReadSpools(level["spools"], stage.stageColours)});
  }
  // Built after the loop above because the constructor looks through the spools of every level to
  // learn which of them sew each colour. It keeps no reference to `stage`, so returning the stage
  // by value is fine.
  const auto embroidery =
      std::make_shared<const Embroidery>(file["picture"].AsResourceName(), stage);
  for (int i = 0; i < kLevelsPerStage; ++i) {
    Levels& level = stage._levels[i];
    const int spoolCount = static_cast<int>(level._reelData.size());
    level.levelPrefab = ClassicLevelTemplate(ReadDesign(levels[i], spoolCount), embroidery, i);
  }
  return stage;
}

ColorData ReadPalette(const JsonAsset& palette) {
  ColorData data{{{ThreadType::none, kWhite}}};
  for (const auto& [name, shade] : palette.Members()) {
    const ThreadType type = ParseThreadType(name).value_or(ThreadType::none);
    // A misspelt colour stops the load here; let through, it would add a second entry for `none`.
    if (type == ThreadType::none) shade.Fail("there is no colour of this name");
    data._colours.push_back({type, shade.AsColor()});
  }
  return data;
}

ReelPosType ReadLayoutName(const JsonAsset& name) {
  const std::optional<ReelPosType> type = ParseReelPosType(name.AsString());
  if (!type) name.Fail("there is no layout family " + name.AsString());
  return *type;
}

}  // namespace content
