#pragma once

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/timeline/timeline_asset.h"

namespace engine {

/// What a director does at the end of its timeline.
enum class WrapMode {
  /// Stays on the last frame, still playing, so that a jump back goes on from there.
  Hold,
  Loop,
  /// Stops.
  None,
};

/// Plays a timeline, in game time, on the objects below its own. Markers go to every
/// INotificationReceiver on its object, once that frame is posed; a receiver may call any of this.
class Director : public Component {
 public:
  WrapMode wrapMode = WrapMode::None;

  /// Starts from the objects as they are now: poses the first frame and sends its markers at once.
  /// Throws std::invalid_argument when a track's object is missing.
  void Play(std::shared_ptr<const TimelineAsset> timeline);
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  /// Lets go of the timeline and leaves the objects as they are.
  void Stop();
  bool IsPlaying() const { return timeline_ && !paused_; }

  float Time() const { return static_cast<float>(time_); }
  /// Jumps within the timeline and poses that frame, paused or not. The markers jumped over are not
  /// sent; those at the new time are, when it plays on.
  void SetTime(float time);

 protected:
  void OnUpdate() override;

 private:
  /// One property of one object, with all the tracks that move it.
  struct Channel {
    Handle<GameObject> object;
    TrackProperty property;
    Vec3 start;
    std::vector<const AnimationTrack*> tracks;
  };
  struct Switch {
    Handle<GameObject> object;
    std::vector<const ActivationTrack*> tracks;
  };

  void Bind(const TimelineAsset& timeline);
  GameObject& Target(const std::string& name) const;
  /// False when a receiver took over by jumping, pausing, stopping or playing something else.
  bool AdvanceTo(double time);
  void Pose() const;

  std::shared_ptr<const TimelineAsset> timeline_;
  std::vector<Channel> channels_;
  std::vector<Switch> switches_;
  double time_ = 0;
  size_t nextMarker_ = 0;
  int jumps_ = 0;
  bool paused_ = false;
};

}  // namespace engine
