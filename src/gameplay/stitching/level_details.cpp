/*
 * Sums up one colour's shares: by points for the pace, and as an average for the progress.
 */
#include "gameplay/stitching/level_details.h"

namespace game {

float EnableStitchData::GetTotalStitchs() const {
  float total = 0;
  for (const StitchFillData& share : stitchList) {
    // A share from 0.25 to 0.75 of an 80-point line adds 40.
    total += share.GetSubtractValue() * static_cast<float>(share._targetObj->allPose.size());
  }
  return total;
}

float EnableStitchData::Progress() const {
  if (stitchList.empty()) return 0;
  float sum = 0;
  for (const StitchFillData& share : stitchList) sum += share.currentFillPercent;
  return engine::Clamp01(sum / static_cast<float>(stitchList.size()));
}

}  // namespace game
