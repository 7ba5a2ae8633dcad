#pragma once

#include <string>

#include "game_services/common/generic_singleton_class.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Measures the frame rate, which also paces the stitching.
class HUDFPS : public Generic::GenericSingletonClass<HUDFPS> {
 public:
  /// Seconds between readings. The first comes with the first frame.
  float updateInterval = 0.5f;
  /// Optional. Shows `text`.
  engine::Handle<engine::Text> textViw;

  /// The mean rate of the last interval's frames, times the time scale. 0 before the first frame.
  float fps = 0;
  std::string text;

  float ReturnCurrentFPS() const { return fps; }

 protected:
  void OnUpdate() override;

 private:
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
};

}  // namespace game
