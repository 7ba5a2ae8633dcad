/*
 * Answers questions about a spool from its colours alone and changes no spool itself. Top, free
 * slot and fullness all follow from the first `none`, which works because filled slots have no
 * gaps.
 */
#include "gameplay/sorting/spool_rules.h"

#include <algorithm>

namespace game {

Slots SlotsOf(const ReelData& spool) {
  Slots slots;
  std::ranges::transform(spool._details, slots.begin(), &ThreadDetails::type);
  return slots;
}

bool IsEmpty(const Slots& slots) {
  return std::ranges::count(slots, ThreadType::none) == kSlotsPerSpool;
}

bool IsFull(const Slots& slots) { return FirstFreeSlot(slots) == kSlotsPerSpool; }

bool IsUniform(const Slots& slots) { return std::ranges::count(slots, slots[0]) == kSlotsPerSpool; }

TopThread TopOf(const Slots& slots) {
  // An empty spool would give -1, so it is raised to 0 and the type reads `none`.
  const int index = std::max(FirstFreeSlot(slots) - 1, 0);
  return {slots[index], index};
}

int FirstFreeSlot(const Slots& slots) {
  return static_cast<int>(std::ranges::find(slots, ThreadType::none) - slots.begin());
}

Cages CagesFor(const Slots& slots, int hiddenCount) {
  Cages cages{};
  // The count must stay below four, because it is also the index of the lowest visible slot. With
  // red, green, green, blue and a count of 2, slot 1 matches the visible green, so only slot 0 is
  // caged.
  if (hiddenCount <= 0) return cages;
  int slot = hiddenCount - 1;
  while (slot >= 0 && slots[slot] == slots.at(hiddenCount)) --slot;
  for (; slot >= 0; --slot) cages[slot] = slots[slot] != ThreadType::none;
  return cages;
}

Cages CagesAfterUncovering(const Slots& slots, Cages cages, int top) {
  // Cages fill the spool from the bottom, so their number is also the index of the first slot
  // above them. With three caged as red, green, green, a top of 2 frees both greens and leaves red
  // caged.
  const int caged = static_cast<int>(std::ranges::count(cages, true));
  if (top >= caged) return cages;
  for (int slot = caged - 1; slot >= 0 && slots[slot] == slots[caged - 1]; --slot) {
    cages[slot] = false;
  }
  return cages;
}

std::vector<Slots> Sorted(const std::vector<Slots>& spools) {
  std::vector<ThreadType> allThreads;
  for (const Slots& slots : spools) {
    for (const ThreadType type : slots) {
      if (type != ThreadType::none && std::ranges::count(allThreads, type) == 0) {
        allThreads.push_back(type);
      }
    }
  }
  std::vector<Slots> sorted(spools.size(), Slots{});
  for (size_t k = 0; k < std::min(allThreads.size(), sorted.size()); ++k) {
    // Colours found as red, then green put green on spool 0 and red on spool 1.
    sorted[k].fill(allThreads[allThreads.size() - 1 - k]);
  }
  return sorted;
}

}  // namespace game
