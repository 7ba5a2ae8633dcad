#pragma once

#include <vector>

#include "gameplay/data/level_data.h"

// Dealing threads onto spools at random, for challenge levels and the level generator.
namespace game {

/// One colour of a deal, and how many of its threads have gone out.
struct ThreadReelData {
  ThreadType type = ThreadType::none;
  int count = 0;
};

/// A pool with all four threads of each colour still to deal.
std::vector<ThreadReelData> NewThreadPool(const std::vector<ThreadType>& colours);

/// One thread of a colour that has some left, each such colour as likely; else `none`.
ThreadType DealThread(std::vector<ThreadReelData>& pool);

/// Four threads, from the bottom up.
ReelData DealSpool(std::vector<ThreadReelData>& pool);

}  // namespace game
