#pragma once

#include <array>
#include <vector>

#include "gameplay/data/level_data.h"

// The rules of the puzzle, on plain values.
namespace game {

/// A spool's colours, bottom first. The filled slots have no gap between them.
using Slots = std::array<ThreadType, kSlotsPerSpool>;
/// Which slots are hidden by a cage.
using Cages = std::array<bool, kSlotsPerSpool>;

struct TopThread {
  ThreadType type = ThreadType::none;
  /// 0 for an empty spool.
  int index = 0;

  bool operator==(const TopThread&) const = default;
};

Slots SlotsOf(const ReelData& spool);

bool IsEmpty(const Slots& slots);
bool IsFull(const Slots& slots);
/// All four slots are alike, so it is empty or full of one colour: a sorted spool.
bool IsUniform(const Slots& slots);
TopThread TopOf(const Slots& slots);
/// The slot that the next thread goes to; one past the top when it is full.
int FirstFreeSlot(const Slots& slots);

/// The cages of a spool that hides its lowest `hiddenCount` slots. Threads that continue the colour
/// of the lowest visible slot stay visible.
Cages CagesFor(const Slots& slots, int hiddenCount);
/// The cages that remain when `top` has become the spool's top slot: once a caged thread is on top,
/// its whole run of one colour comes free.
Cages CagesAfterUncovering(const Slots& slots, Cages cages, int top);

/// The same spools sorted: the colour that is found last goes on the first spool.
std::vector<Slots> Sorted(const std::vector<Slots>& spools);

}  // namespace game
