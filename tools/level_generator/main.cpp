/*
 * Deals levels from the command line, writes them to a file and reports how many moves a solution
 * of each takes. Run seeds the random numbers, then Stage or Group turns the operands into a plan
 * or into colours and counts, and the file is written only once every level has been dealt.
 * Solving comes last and doesn't change the file. Failures travel as exceptions to main, which
 * prints them and sets the exit status.
 */
#include <charconv>
#include <random>
#include <ranges>
#include <span>

#include <fmt/format.h>

#include "engine/core/app_state.h"
#include "engine/core/asset_error.h"
#include "engine/core/command_line.h"
#include "engine/core/parse_number.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "gameplay/challenge/challenge_rules.h"
#include "level_generator/level_files.h"
#include "solver/level_spools.h"

using namespace engine;
using namespace level_generator;

namespace {

using Arguments = std::span<const std::string>;

constexpr char kUsage[] =
    R"(Usage: skeinora-levels [--seed N] stage OUTPUT STAGE_FILE SPOOLS:EMPTY...
       skeinora-levels [--seed N] group OUTPUT COLOUR,COLOUR... SPOOLS...

Deals random levels, and says in how many moves each can be solved, and all of them together.

stage  Writes STAGE_FILE's stage with five new levels, each in the first SPOOLS - EMPTY colours of
       the palette. One of them must take every colour of the picture.
group  Writes one level of those colours for each spool count, to be copied into a stage.

Both deal a level again while the game would refuse it, as it refuses one that starts solved, and
write nothing when 100 deals of a level are all refused.
)";

int ReadNumber(std::string_view text, int most) {
  // Text that doesn't parse becomes -1, so it fails the same range check as a number that is too
  // small.
  const int value = ParseNumber<int>(text).value_or(-1);
  if (value < 0 || value > most) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number from 0 to {}", text, most));
  }
  return value;
}

// Empty pieces between separators are kept: "7:2" gives two pieces but "7::2" gives three, which
// Stage refuses.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  for (const auto piece : std::views::split(text, separator)) {
    pieces.emplace_back(piece.begin(), piece.end());
  }
  return pieces;
}

GeneratedFile Stage(const std::string& stageFile, Arguments levels) {
  LevelPlanner plan;
  for (const std::string& level : levels) {
    const std::vector<std::string> counts = Split(level, ':');
    if (counts.size() != 2) throw std::runtime_error("expected SPOOLS:EMPTY, not " + level);
    const int spools = ReadNumber(counts[0], game::kMostSpools);
    // The empty spools are capped by the spools just read, so SPOOLS - EMPTY can't be negative:
    // "7:2" is taken and "2:3" is refused.
    plan.plannedLevelDatas.push_back({spools, ReadNumber(counts[1], spools)});
  }
  const std::optional<std::string> text = ReadFile(stageFile);
  if (!text) throw AssetError(stageFile, "can't be read");
  return GenerateStageFile(JsonAsset::Parse(*text, stageFile), plan);
}

GeneratedFile Group(const std::string& colourNames, Arguments levels) {
  std::vector<game::ThreadType> colours;
  for (const std::string& name : Split(colourNames, ',')) {
    // An unknown name becomes `none`, so it meets the same refusal as a name that stands for
    // `none` itself.
    colours.push_back(game::ParseThreadType(name).value_or(game::ThreadType::none));
    if (colours.back() == game::ThreadType::none) throw std::runtime_error("no colour is " + name);
  }
  std::vector<int> spoolCounts;
  for (const std::string& level : levels)
    spoolCounts.push_back(ReadNumber(level, game::kMostSpools));
  return GenerateGroupFile(colours, spoolCounts);
}

int Run(const CommandLine& line) {
  Random::Seed(std::random_device()());
  // The given seed replaces the random one, and must do so before anything is dealt.
  if (const auto seed = line.Value("--seed")) {
    Random::Seed(ReadNumber(*seed, std::numeric_limits<int>::max()));
  }
  const Arguments arguments = line.Operands();
  // Indexing the operands here and below relies on the minimum of 4 that main gives to
  // CommandLine.
  if (arguments[0] != "stage" && arguments[0] != "group") {
    throw std::runtime_error(fmt::format("no command is {}; see --help", arguments[0]));
  }

  // Stage and Group must keep the same signature, as one function pointer stands for either.
  const auto generate = arguments[0] == "stage" ? Stage : Group;
  const GeneratedFile file = generate(arguments[2], arguments.subspan(3));
  // Written before the solving starts, so a level that can't be solved is reported below but is in
  // the file all the same.
  if (const std::error_code error = WriteFileAtomically(arguments[1], file.text)) {
    throw AssetError(arguments[1], error.message());
  }
  // One level without a solution empties the total, and it stays empty for the levels after it.
  // Levels of 12 and 15 moves give 27 in all; with an unsolvable one among them the last line
  // isn't printed.
  std::optional<size_t> total = 0;
  for (int number = 1; const game::Levels& level : file.levels) {
    // Solve doesn't promise the shortest way, so the count is one that is enough, not the least
    // possible.
    const auto moves = solver::Solve(solver::SpoolsOf(level));
    fmt::print("Level {}: {}\n", number++,
               moves ? fmt::format("{} moves", moves->size()) : "can't be solved");
    total = moves && total ? std::optional(*total + moves->size()) : std::nullopt;
  }
  // A stage takes at least as many moves in all as the one before it.
  if (total) fmt::print("In all: {} moves\n", *total);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line(argc, argv, kUsage, {"--seed"}, 4, CommandLine::kAnyNumber);
  if (const auto status = line.ExitStatus()) return *status;
  // Only a normal return from Run replaces this, so an exception leaves the failure status in
  // place.
  int status = CommandLine::kBadUsage;
  try {
    // Inside the try because temp_directory_path can throw, and ahead of Run so that the paths are
    // set before any level is read or checked.
    Paths::Set(Paths::DefaultAssets(), std::filesystem::temp_directory_path());
    status = Run(line);
  } catch (const std::exception& error) {
    fmt::print(stderr, "skeinora-levels: {}\n", error.what());
  }
  // Outside the try, so it runs after a failure as well.
  DestroyAppState();
  return status;
}
