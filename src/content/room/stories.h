#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gameplay/room/room_data.h"

namespace content {

/// What the room plays. Both lists are by the number of finished stages, which starts again after
/// the last: so the last stage's story comes first, beside the bare room's backdrop.
struct Stories {
  std::vector<game::RoomDetails> roomDetails;
  std::vector<float> skipTimes;
  /// Breathing, blinking and wagging, which go on whatever else plays.
  std::shared_ptr<const engine::TimelineAsset> idle;
};

/// Reads one story for each stage, in order, and the clips of assets/room/clips.json. A story is:
///
///     "lines"    [{"speaker", "key"}], one for each signal "CheckForText" in its steps
///     "steps"    timelines (see ReadTimeline); each ends with the signal "LoadNext" of itself
///     "skipTo"   the time in a step that a tap jumps to
///     "lasting"  signals that are sent again at the start of whatever plays from then on
///
/// A signal with a "jumpTo" is a TimeToJumpSignal. Throws AssetError.
Stories ReadStories(const std::vector<std::string>& files, std::set<std::string> objects,
                    std::set<std::string> signals);

}  // namespace content
