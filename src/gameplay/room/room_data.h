#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/director.h"

namespace game {

/// One spoken line.
struct SpeachData {
  enum class SpeechPositon { Default, kid, female_new, male_new, Dog, Cat, femaleBack };

  SpeechPositon speechPosEnum = SpeechPositon::Default;
  /// For a designer to read; the bubble shows the translation of `speechCode`.
  std::string speechText;
  std::string speechCode;
};

/// One step of a story. The first step holds the lines of them all.
struct Details {
  std::shared_ptr<const engine::TimelineAsset> _timeline;
  bool isSpeach = false;
  std::vector<SpeachData> speechData;
};

/// What the room plays at one stage.
struct RoomDetails {
  /// Plays behind the home screen and while a prize is revealed.
  std::shared_ptr<const engine::TimelineAsset> challenge_timeline;
  /// The steps of the story.
  std::vector<Details> details;
};

struct RoomData {
  engine::Handle<engine::Director> _director;
  /// The stored value, as it was last read or written.
  int currentRoomIndex = 0;
  /// By the number of stages that are finished.
  std::vector<RoomDetails> roomDetails;

  int CurrentRoomIndex();
  void SetCurrentRoomIndex(int index);
};

}  // namespace game
