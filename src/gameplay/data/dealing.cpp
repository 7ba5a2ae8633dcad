/*
 * Deals threads at random from a pool that counts how many of each colour have gone out. Once
 * every colour has reached four, DealSpool fills the remaining slots with `none`.
 */
#include "gameplay/data/dealing.h"

#include "engine/core/random.h"

namespace game {

std::vector<ThreadReelData> NewThreadPool(const std::vector<ThreadType>& colours) {
  std::vector<ThreadReelData> pool;
  for (const ThreadType colour : colours) pool.push_back({colour});
  return pool;
}

ThreadType DealThread(std::vector<ThreadReelData>& pool) {
  // Pointers, so that the count raised below is the pool's own.
  std::vector<ThreadReelData*> open;
  for (ThreadReelData& colour : pool) {
    if (colour.count < kSlotsPerSpool) open.push_back(&colour);
  }
  if (open.empty()) return ThreadType::none;
  ThreadReelData& drawn = *open[engine::Random::Range(0, static_cast<int>(open.size()))];
  ++drawn.count;
  return drawn.type;
}

ReelData DealSpool(std::vector<ThreadReelData>& pool) {
  ReelData spool;
  for (ThreadDetails& slot : spool._details) slot.type = DealThread(pool);
  return spool;
}

}  // namespace game
