/*
 * Judges whether a challenge shape can be dealt from a palette, draws its colours at random and
 * spots a deal with a spool already sorted. FindFault has to pass first, because DrawColours
 * repeats its picks until it has enough different colours and would loop forever on a palette with
 * too few.
 */
#include "gameplay/challenge/challenge_rules.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "gameplay/sorting/spool_rules.h"

namespace game {

std::optional<std::string> FindFault(const ChallengeLevel& shape, const ColorData& palette) {
  std::set<ThreadType> available;
  for (const ColorPicker& entry : palette._colours) available.insert(entry.type);
  available.erase(ThreadType::none);

  if (shape.emptySpoolCount < 1) return "a level with no empty spool can never be solved";
  // Each spool that starts full stands for one colour: five spools with 1 empty need 4 colours.
  const int colours = GetSpoolCount(shape.levelType) - shape.emptySpoolCount;
  if (colours < 2) return "a level needs at least 2 colours, or every deal would be sorted already";
  if (colours > std::ssize(available)) {
    return fmt::format("the level needs {} colours and the palette has {}", colours,
                       available.size());
  }
  // At least one slot of a spool stays uncaged, so with four slots the highest count is 3.
  if (shape.HiddenThreadCount < 0 || shape.HiddenThreadCount >= kSlotsPerSpool) {
    return fmt::format("from 0 to {} threads of a spool can be caged", kSlotsPerSpool - 1);
  }
  return std::nullopt;
}

std::vector<ThreadType> DrawColours(const ColorData& palette, int count) {
  const int entries = static_cast<int>(palette._colours.size());
  std::vector<ThreadType> colours;
  while (std::ssize(colours) < count) {
    const ThreadType type = palette._colours[engine::Random::Range(0, entries)].type;
    if (type != ThreadType::none && std::ranges::count(colours, type) == 0) colours.push_back(type);
  }
  return colours;
}

bool HasFinishedSpool(const Levels& deal) {
  return std::ranges::any_of(deal._reelData, [](const ReelData& spool) {
    return IsFull(SlotsOf(spool)) && IsUniform(SlotsOf(spool));
  });
}

}  // namespace game
